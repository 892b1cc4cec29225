/*
 * Turns graphs into JSON and back, and edits them while keeping one rule: each connection is
 * listed at both its output and its input port. Parsing descends from the nodes to their members,
 * ports and connections, passing along a `place` text that errors quote. Connect, Disconnect and
 * RemoveNode change both ends together; since a file may break the rule, Parse ends with
 * CheckMirrors. Printing walks the same structure the other way, so the two halves must agree on
 * the keys and the value forms.
 */
#include "engine/graph/node_graph.h"

#include <nlohmann/json.hpp>

#include "engine/base/checked.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"

namespace waystone {
namespace {

// The file's keys.
constexpr const char *c_Description = "description", *c_Nodes = "nodes", *c_Kind = "kind",
                     *c_Position = "position", *c_Members = "members", *c_Ports = "ports", *c_Name = "name",
                     *c_Output = "output", *c_Connections = "connections", *c_Node = "node", *c_Port = "port";

// Gives a pointer to the first pair of that name, or null; it is const when the list is const. It
// must not be kept while the list grows.
template <class T>
auto FindNamed(T& list, std::string_view name) {
  const auto found = std::ranges::find_if(list, [&](const auto& each) { return each.first == name; });
  return found == list.end() ? nullptr : &*found;
}

Json VectorJson(std::initializer_list<float> components) { return Json(components); }

// Writes each kind of value in a form from which ValueOf can tell it again: Vector2(1, 2) becomes
// an array of two numbers, a list of records an array of objects, and an empty list [].
Json ValueJson(const NodeValue& value) {
  return std::visit(
      [](const auto& held) -> Json {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, Vector2>)
          return VectorJson({held.x, held.y});
        else if constexpr (std::is_same_v<T, Vector3>)
          return VectorJson({held.x, held.y, held.z});
        else if constexpr (std::is_same_v<T, std::vector<NodeRecord>>) {
          Json list = Json::array();
          for (const NodeRecord& record : held) {
            Json object = Json::object();
            for (const auto& [name, text] : record) object[name] = text;
            list.push_back(std::move(object));
          }
          return list;
        } else {
          return held;
        }
      },
      value);
}

float NumberAt(const Json& json, const std::string& place) {
  if (!json.is_number()) throw Error("{0}: expected a number", place);
  return json.get<float>();
}

NodeRecord RecordOf(const Json& json, const std::string& place) {
  // A null item is kept as a record of nothing, so that the items after it keep their places.
  if (json.is_null()) return {};
  if (!json.is_object()) throw Error("{0}: expected an object of texts", place);
  NodeRecord record;
  for (const auto& [name, text] : json.items()) {
    if (!text.is_string()) throw Error("{0}.{1}: expected a text", place, name);
    record.emplace_back(name, text.get<std::string>());
  }
  return record;
}

// The first item decides: a number makes it a vector, anything else a list of records. So [1, 2]
// is a Vector2, [1, 2, 3, 4] is refused, [1, "a"] fails at [1], and [] is an empty list of
// records.
NodeValue ListValue(const Json& json, const std::string& place) {
  const bool isVector = !json.empty() && json.front().is_number();
  if (isVector && json.size() == 2)
    return Vector2(NumberAt(json[0], place + "[0]"), NumberAt(json[1], place + "[1]"));
  if (isVector && json.size() == 3) {
    return Vector3(NumberAt(json[0], place + "[0]"), NumberAt(json[1], place + "[1]"),
                   NumberAt(json[2], place + "[2]"));
  }
  if (isVector) throw Error("{0}: a vector has 2 or 3 numbers, not {1}", place, json.size());
  std::vector<NodeRecord> records;
  ForEachAt(json, place,
            [&](const Json& item, const std::string& at) { records.push_back(RecordOf(item, at)); });
  return records;
}

NodeValue ValueOf(const Json& json, const std::string& place) {
  switch (json.type()) {
    case Json::value_t::boolean:
      return json.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      // Positive numbers parse as unsigned; past the 64-bit range they would wrap.
      const bool isHuge = json.is_number_unsigned() && json.get<uint64_t>() > INT32_MAX;
      // 3000000000 is huge, and the 0 put in its place is never returned; -3000000000 parses as
      // signed and fails the range test below.
      const auto number = isHuge ? int64_t{0} : json.get<int64_t>();
      if (isHuge || number < INT32_MIN || number > INT32_MAX)
        throw Error("{0}: {1} does not fit in 32 bits", place, json.dump());
      return static_cast<int>(number);
    }
    case Json::value_t::number_float:
      return json.get<float>();
    case Json::value_t::string:
      return json.get<std::string>();
    case Json::value_t::array:
      return ListValue(json, place);
    default:
      throw Error("{0}: expected a truth value, number, text, vector or list of records", place);
  }
}

// A key with a null value counts as present here, so the callers' type checks report it.
const Json& Required(const Json& object, const char* key, const std::string& place) {
  const auto found = object.find(key);
  if (found == object.end()) throw Error("{0}: \"{1}\" is missing", place, key);
  return *found;
}

std::string TextAt(const Json& object, const char* key, const std::string& place) {
  const Json& text = Required(object, key, place);
  if (!text.is_string()) throw Error("{0}.{1}: expected a text", place, key);
  return text.get<std::string>();
}

NodeConnection ConnectionOf(const Json& json, const std::string& place, int nodeCount) {
  if (!json.is_object()) throw Error("{0}: expected an object", place);
  const Json& node = Required(json, c_Node, place);
  // Checked in 64 bits before the cast: as an int, 4294967296 would turn into 0 and name the first
  // node. The limit is the whole file's count, because a connection may point to a node that is
  // read later.
  if (!node.is_number_integer() || node.get<int64_t>() < 0 || node.get<int64_t>() >= nodeCount)
    throw Error("{0}.node: {1} names no node of the {2}", place, node.dump(), nodeCount);
  return {static_cast<int>(node.get<int64_t>()), TextAt(json, c_Port, place)};
}

NodePort PortOf(const Json& json, const std::string& place, int nodeCount) {
  if (!json.is_object()) throw Error("{0}: expected an object", place);
  NodePort port{.name = TextAt(json, c_Name, place)};
  const Json& output = Required(json, c_Output, place);
  if (!output.is_boolean()) throw Error("{0}.output: expected true or false", place);
  port.isOutput = output.get<bool>();
  // A port without the key has no connections.
  if (json.contains(c_Connections)) {
    ForEachAt(json[c_Connections], place + ".connections", [&](const Json& item, const std::string& at) {
      port.connections.push_back(ConnectionOf(item, at, nodeCount));
    });
  }
  return port;
}

GraphNode NodeOf(const Json& json, const std::string& place, int nodeCount) {
  if (!json.is_object()) throw Error("{0}: expected an object", place);
  GraphNode node{.kind = TextAt(json, c_Kind, place)};
  if (json.contains(c_Position)) {
    const NodeValue position = ValueOf(json[c_Position], place + ".position");
    // [1, 2] is accepted and [1, 2, 3] is not; unlike a null member, a null position is an error,
    // thrown by ValueOf.
    if (!std::holds_alternative<Vector2>(position)) throw Error("{0}.position: expected two numbers", place);
    node.position = std::get<Vector2>(position);
  }
  if (json.contains(c_Members)) {
    const Json& members = json[c_Members];
    if (!members.is_object()) throw Error("{0}.members: expected an object", place);
    for (const auto& [name, value] : members.items()) {
      // A null member is an absent one: its kind's initial value stands.
      if (!value.is_null()) node.members.emplace_back(name, ValueOf(value, place + ".members." + name));
    }
  }
  if (json.contains(c_Ports)) {
    ForEachAt(json[c_Ports], place + ".ports", [&](const Json& item, const std::string& at) {
      NodePort port = PortOf(item, at, nodeCount);
      // FindPort gives the first match, so a second port of that name could not be reached.
      if (node.FindPort(port.name)) throw Error("{0}: a second port \"{1}\"", at, port.name);
      node.ports.push_back(std::move(port));
    });
  }
  return node;
}

}  // namespace

const NodePort* GraphNode::FindPort(std::string_view name) const {
  const auto found = std::ranges::find(ports, name, &NodePort::name);
  return found == ports.end() ? nullptr : &*found;
}

// The cast is sound because this overload runs only on a non-const node.
NodePort* GraphNode::FindPort(std::string_view name) {
  return const_cast<NodePort*>(std::as_const(*this).FindPort(name));
}

const NodeValue* GraphNode::FindMember(std::string_view name) const {
  const auto* found = FindNamed(members, name);
  return found ? &found->second : nullptr;
}

void GraphNode::SetMember(std::string_view name, NodeValue value) {
  if (auto* found = FindNamed(members, name))
    found->second = std::move(value);
  else
    members.emplace_back(std::string(name), std::move(value));
}

// The node joins the graph only after its ports have been checked, so a refused one leaves the
// graph as it was. Growing the list may end references that node() gave out.
int NodeGraph::AddNode(std::string kind, const std::vector<NewPort>& ports) {
  GraphNode node{.kind = std::move(kind)};
  for (const NewPort& port : ports) {
    if (node.FindPort(port.name))
      throw Error("a node of kind \"{0}\" has two ports \"{1}\"", node.kind, port.name);
    node.ports.push_back({.name = port.name, .isOutput = port.isOutput});
  }
  m_Nodes.push_back(std::move(node));
  return nodeCount() - 1;
}

GraphNode& NodeGraph::node(int node) { return At(m_Nodes, node); }
const GraphNode& NodeGraph::node(int node) const { return At(m_Nodes, node); }

void NodeGraph::RemoveNode(int node) {
  CheckIndex(node, nodeCount());
  m_Nodes.erase(m_Nodes.begin() + node);
  // Inputs and outputs are visited alike, so both ends of the remaining connections stay in step.
  for (GraphNode& each : m_Nodes) {
    for (NodePort& port : each.ports) {
      // Links to the removed node go first, then higher numbers move down: on removing 2, a link
      // to 3 becomes 2 and one to 1 stays. In the other order, the renumbered link to 3 would be
      // dropped too.
      std::erase_if(port.connections, [&](const NodeConnection& link) { return link.node == node; });
      for (NodeConnection& link : port.connections) link.node -= link.node > node ? 1 : 0;
    }
  }
}

// Looks the port up and checks its direction, for Connect and Disconnect, which call it before
// they change anything.
NodePort& NodeGraph::PortOf(int node, std::string_view port, bool isOutput) {
  NodePort* found = this->node(node).FindPort(port);
  if (!found) throw Error("node {0} (\"{1}\") has no port \"{2}\"", node, m_Nodes[node].kind, port);
  if (found->isOutput != isOutput)
    throw Error("the port \"{0}\" of node {1} is no {2}", port, node, isOutput ? "output" : "input");
  return *found;
}

// Joining node 0's "out" to node 1's "in" adds {1, "in"} to the first port and {0, "out"} to the
// second. Both ports are found first, so a wrong name throws with nothing changed. A node may be
// joined to itself, since the two ports differ in direction.
void NodeGraph::Connect(int from, std::string_view fromPort, int to, std::string_view toPort) {
  NodePort& output = PortOf(from, fromPort, true);
  NodePort& input = PortOf(to, toPort, false);
  const NodeConnection forward{to, std::string(toPort)};
  // The output's list alone is searched, as the input's mirrors it.
  if (std::ranges::find(output.connections, forward) != output.connections.end())
    throw Error("node {0}'s \"{1}\" is already joined to node {2}'s \"{3}\"", from, fromPort, to, toPort);
  output.connections.push_back(forward);
  input.connections.push_back({from, std::string(fromPort)});
}

// A missing port throws, while a missing connection only gives false.
bool NodeGraph::Disconnect(int from, std::string_view fromPort, int to, std::string_view toPort) {
  NodePort& output = PortOf(from, fromPort, true);
  NodePort& input = PortOf(to, toPort, false);
  const bool had = std::erase(output.connections, NodeConnection{to, std::string(toPort)}) > 0;
  std::erase(input.connections, NodeConnection{from, std::string(fromPort)});
  return had;
}

// Each end of a connection must list the other, as Connect leaves them.
void NodeGraph::CheckMirrors() const {
  for (int at = 0; at < nodeCount(); ++at) {
    for (const NodePort& port : m_Nodes[at].ports) {
      for (size_t k = 0; k < port.connections.size(); ++k) {
        const NodeConnection& link = port.connections[k];
        // link.node can index directly: ConnectionOf has held it within the node count.
        const NodePort* far = m_Nodes[link.node].FindPort(link.port);
        const std::string place = Format("nodes[{0}].ports.{1}.connections[{2}]", at, port.name, k);
        if (!far) throw Error("{0}: node {1} has no port \"{2}\"", place, link.node, link.port);
        // This also refuses a port that is joined to itself.
        if (far->isOutput == port.isOutput)
          throw Error("{0}: joins two {1}s", place, port.isOutput ? "output" : "input");
        // If node 0's "out" lists {1, "in"}, then node 1's "in" must list {0, "out"}.
        if (std::ranges::find(far->connections, NodeConnection{at, port.name}) == far->connections.end())
          throw Error("{0}: node {1}'s \"{2}\" does not list it back", place, link.node, link.port);
      }
    }
  }
}

NodeGraph NodeGraph::Parse(std::string_view text, std::string_view fileName) {
  try {
    const Json json = ParseJson(text);
    if (!json.is_object()) throw Error("expected an object");
    NodeGraph graph;
    if (json.contains(c_Description)) graph.description = TextAt(json, c_Description, "graph");
    const Json& nodes = Required(json, c_Nodes, "graph");
    const int count = nodes.is_array() ? Count(nodes) : 0;
    ForEachAt(nodes, c_Nodes, [&](const Json& item, const std::string& place) {
      graph.m_Nodes.push_back(NodeOf(item, place, count));
    });
    // Waits for all the nodes, since a link may lead forward.
    graph.CheckMirrors();
    return graph;
  } catch (const Error& error) {
    // Adds the file's name to messages that so far name only the place inside it.
    throw Error("{0}: {1}", fileName, error.what());
  }
}

NodeGraph NodeGraph::Read(const std::filesystem::path& path) { return Parse(ReadFile(path), path.string()); }

// Nodes, ports and connections are arrays, so their order survives; a connection's number is a
// node's position in the outer one.
std::string NodeGraph::Print() const {
  Json nodes = Json::array();
  for (const GraphNode& node : m_Nodes) {
    Json members = Json::object();
    for (const auto& [name, value] : node.members) members[name] = ValueJson(value);
    Json ports = Json::array();
    for (const NodePort& port : node.ports) {
      Json connections = Json::array();
      // Pairs that begin with a text make a JSON object here, not an array.
      for (const NodeConnection& link : port.connections)
        connections.push_back({{c_Node, link.node}, {c_Port, link.port}});
      ports.push_back(
          {{c_Name, port.name}, {c_Output, port.isOutput}, {c_Connections, std::move(connections)}});
    }
    nodes.push_back({{c_Kind, node.kind},
                     {c_Position, VectorJson({node.position.x, node.position.y})},
                     {c_Members, std::move(members)},
                     {c_Ports, std::move(ports)}});
  }
  return PrintJson({{c_Description, description}, {c_Nodes, std::move(nodes)}}, true);
}

// The text is complete before the file is touched.
void NodeGraph::Write(const std::filesystem::path& path) const { ReplaceFile(path, Print()); }

}  // namespace waystone
