/*
 * Turns a designer's behaviour graph into the text of a Lua table and writes it to a file.
 * ExportLua takes the text from ExportText, which resets the numbering, looks for the root, checks
 * the node kinds and then walks down from the root. On the way down the walk numbers nodes and
 * records their links in m_Numbers; on the way up it appends their blocks. NodeText reads those
 * numbers back, so it shows useful indexes once an export has run.
 */
#include "devtools/editor/graph/entity_node_graph.h"

#include <algorithm>

#include "devtools/editor/graph/node_data_format.h"
#include "devtools/editor/graph/node_kinds.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/device.h"

namespace waystone {
namespace {

constexpr const char* c_TwoRoots = "不能有两个root";
constexpr const char* c_NoRoot = "EntityNodeGraph: the graph has no RootNode, so nothing is exported";
constexpr const char* c_Unnamed = "unknow";
// Appended to the package folder and followed directly by the file name, so it needs both its
// leading and its closing slash.
constexpr const char* c_OutFolder = "/../A_Scripts/Lua/game/config/other/bt/";

std::string JoinNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  return text;
}

}  // namespace

// Fills the graph but not the fileName member, from which FileName() derives the name of the Lua
// file; the caller sets that one.
std::shared_ptr<EntityNodeGraph> EntityNodeGraph::Read(const std::filesystem::path& path) {
  auto graph = std::make_shared<EntityNodeGraph>();
  graph->graph = NodeGraph::Read(path);
  return graph;
}

std::shared_ptr<EntityNodeGraph> EntityNodeGraph::Parse(std::string_view text, std::string_view fileName) {
  auto graph = std::make_shared<EntityNodeGraph>();
  graph->graph = NodeGraph::Parse(text, fileName);
  return graph;
}

int EntityNodeGraph::AddNode(std::string_view kind) {
  const NodeKind* found = FindNodeKind(kind);
  // The kind is looked up before the graph is touched, so an unknown name throws and leaves no
  // half-made node behind.
  if (!found) throw Error("EntityNodeGraph: there is no node kind \"{0}\"", kind);
  const int node = graph.AddNode(std::string(kind),
                                 {{std::string(c_ParentPort), false}, {std::string(c_ChildPort), true}});
  for (const NodeFieldSpec& field : found->fields) graph.node(node).SetMember(field.name, field.initial);
  return node;
}

void EntityNodeGraph::Connect(int parent, int child) {
  graph.Connect(parent, c_ChildPort, child, c_ParentPort);
}

std::string EntityNodeGraph::FileName() {
  if (graph.nodeCount() == 0) return fileName = c_Unnamed;
  // The result replaces the member: "behaviours/guard.graph" becomes "guard", and a second call
  // then leaves "guard" as it is.
  return fileName = std::filesystem::path(fileName).filename().stem().string();
}

std::string EntityNodeGraph::Outpath() { return Device::packageFolder + c_OutFolder; }

bool EntityNodeGraph::ExportLua() {
  const std::optional<std::string> text = ExportText();
  if (!text) return false;
  // The whole text exists before the file is replaced, so an export that is refused or throws
  // leaves the previous file as it was.
  ReplaceFile(Outpath() + FileName() + ".lua", *text);
  return true;
}

std::optional<int> EntityNodeGraph::FindRoot() const {
  std::optional<int> root;
  for (int node = 0; node < graph.nodeCount(); ++node) {
    if (graph.node(node).kind != "RootNode") continue;
    // The scan goes on after the first root, because a second one makes the graph ambiguous and
    // has to stop the export.
    if (root) {
      Log::Error(c_TwoRoots);
      return std::nullopt;
    }
    root = node;
  }
  if (!root) Log::Error(c_NoRoot);
  return root;
}

std::optional<std::string> EntityNodeGraph::ExportText() {
  // Numbering starts afresh for each export, so the first node gets 1 again and repeated exports
  // agree. An index of 0 in m_Numbers means "not met yet".
  guid = 0;
  m_Numbers.assign(static_cast<size_t>(graph.nodeCount()), {});
  const std::optional<int> root = FindRoot();
  if (!root) return std::nullopt;
  // Covers nodes the root does not reach as well. NodeText leaves out the members of an unknown
  // kind, so without this check such a node would be written incomplete.
  for (int node = 0; node < graph.nodeCount(); ++node) {
    if (!FindNodeKind(graph.node(node).kind))
      throw Error("EntityNodeGraph: node {0} is of the unknown kind \"{1}\"", node, graph.node(node).kind);
  }
  std::string text;
  NodeDataFormat::StringAppend(text, "local tab = ", 0);
  NodeDataFormat::StringAppend(text, "{", 0);
  NodeDataFormat::StringAppend(text, "nodes = ", 1);
  NodeDataFormat::StringAppend(text, "{", 1);
  NodePort2String(*root, text);
  NodeDataFormat::StringAppend(text, "}", 1);
  NodeDataFormat::StringAppend(text, "}", 0);
  NodeDataFormat::StringAppend(text, "return tab", 0);
  return text;
}

std::vector<int> EntityNodeGraph::Neighbours(int node, std::string_view port) const {
  std::vector<int> nodes;
  if (const NodePort* found = graph.node(node).FindPort(port)) {
    for (const NodeConnection& connection : found->connections) nodes.push_back(connection.node);
  }
  return nodes;
}

void EntityNodeGraph::LinkNumberedParents(int node) {
  Numbering& self = m_Numbers[static_cast<size_t>(node)];
  for (const int parentNode : Neighbours(node, c_ParentPort)) {
    Numbering& parent = m_Numbers[static_cast<size_t>(parentNode)];
    // A parent without a number is skipped and linked later, when the walk comes from it to this
    // node again. Take root 1, A 2 and B 3, with A also a child of B: at A's first visit B still
    // has 0, and the link from 3 to 2 is added when B reaches A. The search keeps doubled
    // connections from being listed twice.
    if (parent.index == 0 || std::ranges::find(parent.childIdxs, self.index) != parent.childIdxs.end())
      continue;
    parent.childIdxs.push_back(self.index);
    self.parentIdxs.push_back(parent.index);
  }
}

bool EntityNodeGraph::Number(int node) {
  Numbering& numbering = m_Numbers[static_cast<size_t>(node)];
  const bool isNew = numbering.index == 0;
  // The number has to be set before the links are made, since LinkNumberedParents copies it into
  // the parents' lists.
  if (isNew) numbering.index = GUID();
  LinkNumberedParents(node);
  return isNew;
}

// Depth first with a stack of its own, so that a long chain cannot exhaust the thread's.
void EntityNodeGraph::NodePort2String(int root, std::string& text) {
  struct Visit {
    int node;
    std::vector<int> children;
    size_t next = 0;
  };
  std::vector<Visit> path;
  if (Number(root)) path.push_back({root, Neighbours(root, c_ChildPort)});
  while (!path.empty()) {
    Visit& top = path.back();
    // With its children finished, the node's own block follows theirs: a root 1 with the one child
    // 2 gives [2] and then [1].
    if (top.next == top.children.size()) {
      text += NodeText(top.node);
      path.pop_back();
      continue;
    }
    // The child is copied and the position advanced before push_back, which may move the visits in
    // memory and leave `top` dangling.
    const int child = top.children[top.next++];
    if (Number(child)) path.push_back({child, Neighbours(child, c_ChildPort)});
  }
}

std::string EntityNodeGraph::NodeText(int node) const {
  const GraphNode& data = graph.node(node);
  // A node added since the last export has no entry yet and is shown with index 0 and empty link
  // lists.
  const Numbering numbering =
      static_cast<size_t>(node) < m_Numbers.size() ? m_Numbers[static_cast<size_t>(node)] : Numbering{};
  std::string text;
  NodeDataFormat::StringAppend(text, "[" + std::to_string(numbering.index) + "] = ", 2);
  NodeDataFormat::StringAppend(text, "{", 2);
  NodeDataFormat::StringAppend(text, "nodeType = \"" + data.kind + "\",", 3);
  if (const NodeKind* kind = FindNodeKind(data.kind)) {
    for (const NodeFieldSpec& field : kind->fields) {
      // A member the node does not hold, as a loaded graph may lack it, is written with the kind's
      // initial value.
      const NodeValue* value = data.FindMember(field.name);
      const std::string written = NodeDataFormat::stringFormat(value ? *value : field.initial);
      NodeDataFormat::StringAppend(text, std::string(field.name) + " = " + written + ",", 3);
    }
  }
  NodeDataFormat::StringAppend(text, "input = {" + JoinNumbers(numbering.parentIdxs) + "},", 3);
  NodeDataFormat::StringAppend(text, "output = {" + JoinNumbers(numbering.childIdxs) + "},", 3);
  NodeDataFormat::StringAppend(text, "},", 2);
  return text;
}

}  // namespace waystone
