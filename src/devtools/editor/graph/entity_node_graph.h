#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/node_graph.h"

namespace waystone {

/// A behaviour graph of an entity, as designers draw it, and its export into a Lua file of numbered
/// nodes that the game's scripts read. Nodes are numbered depth first from the one root; each is
/// written after its children, so the root comes last. Nodes the root does not reach are left out,
/// and a cycle only adds links. The same graph exports the same bytes. Main thread only.
///
///     const auto graph = EntityNodeGraph::Read("behaviours/guard.graph");
///     graph->fileName = "behaviours/guard.graph";
///     graph->ExportLua();  // game/config/other/bt/guard.lua in the script folder
class EntityNodeGraph {
 public:
  static std::shared_ptr<EntityNodeGraph> Read(const std::filesystem::path& path);
  static std::shared_ptr<EntityNodeGraph> Parse(std::string_view text, std::string_view fileName = "graph");
  void Write(const std::filesystem::path& path) const { graph.Write(path); }

  /// A node of a known kind with its members at their initial values and both ports.
  int AddNode(std::string_view kind);
  /// Makes `parent` a parent of `child`.
  void Connect(int parent, int child);

  /// Numbers the nodes and writes the file; false, with the reason on the log, when the graph has no
  /// root or two.
  bool ExportLua();
  /// The last step of `fileName` less its last extension, stored back; "unknow" without nodes.
  std::string FileName();
  /// The script folder's "game/config/other/bt/".
  static std::string Outpath();
  std::string GetGenRootPath() const { return Outpath(); }
  /// The next number of the export under way.
  int GUID() { return ++guid; }

  /// A node's block of the file, as the last export numbered it.
  std::string NodeText(int node) const;
  /// The file's text, or nothing with the reason on the log.
  std::optional<std::string> ExportText();

  NodeGraph graph;
  std::string fileName;
  int guid = 0;

 private:
  struct Numbering {
    int index = 0;
    std::vector<int> parentIdxs;
    std::vector<int> childIdxs;
  };

  /// The root's place, or nothing with the reason on the log.
  std::optional<int> FindRoot() const;
  /// Visits the root and all it reaches, appending each new node's block after its children's.
  void NodePort2String(int root, std::string& text);
  /// Gives a node met for the first time its number; links it to its numbered parents either way.
  bool Number(int node);
  void LinkNumberedParents(int node);
  std::vector<int> Neighbours(int node, std::string_view port) const;

  std::vector<Numbering> m_Numbers;
};

}  // namespace waystone
