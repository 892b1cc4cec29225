#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/vector.h"

namespace waystone {

/// A group of named texts that a node keeps in a list, such as a pair of a Lua expression and a label.
using NodeRecord = std::vector<std::pair<std::string, std::string>>;
/// What a node's member holds. An integer and a float stay apart: the file keeps "1" and "1.0" apart.
using NodeValue = std::variant<bool, int, float, std::string, Vector2, Vector3, std::vector<NodeRecord>>;

/// The far end of a connection: a node, by its place in the graph, and one of its ports.
struct NodeConnection {
  int node = 0;
  std::string port;
  bool operator==(const NodeConnection&) const = default;
};

/// A named input or output of a node, with its connections in the order they were made.
struct NodePort {
  std::string name;
  bool isOutput = false;
  std::vector<NodeConnection> connections;
};

/// One node: its kind, where the editor shows it, its members in order, and its ports.
struct GraphNode {
  std::string kind;
  Vector2 position;
  std::vector<std::pair<std::string, NodeValue>> members;
  std::vector<NodePort> ports;

  /// Null when it has none of that name.
  const NodePort* FindPort(std::string_view name) const;
  NodePort* FindPort(std::string_view name);
  const NodeValue* FindMember(std::string_view name) const;
  /// Replaces the value of that name, or adds it last.
  void SetMember(std::string_view name, NodeValue value);
};

/// A graph of nodes that tools edit and export: ordered nodes, each with named ports whose
/// connections keep their order. A connection is kept at both of its ends, output and input, so each
/// side lists it in its own order. Nodes are named by their place in the list; removing one renumbers
/// those after it and drops its connections. A plain value, owned by whoever holds it; any thread, one
/// at a time. Reading and writing cost a pass over the nodes and their connections.
///
///     NodeGraph graph;
///     const int root = graph.AddNode("RootNode", {{"childIdxs", true}});
///     const int sleep = graph.AddNode("SleepNode", {{"parentIdxs", false}, {"childIdxs", true}});
///     graph.Connect(root, "childIdxs", sleep, "parentIdxs");
///     graph.Write("behaviour.graph");
class NodeGraph {
 public:
  struct NewPort {
    std::string name;
    bool isOutput = false;
  };

  /// Returns the new node's place.
  int AddNode(std::string kind, const std::vector<NewPort>& ports = {});
  void RemoveNode(int node);
  GraphNode& node(int node);
  const GraphNode& node(int node) const;
  int nodeCount() const { return static_cast<int>(m_Nodes.size()); }

  /// From an output port to an input port; a second connection of the same two ports is refused.
  void Connect(int from, std::string_view fromPort, int to, std::string_view toPort);
  /// Whether there was such a connection.
  bool Disconnect(int from, std::string_view fromPort, int to, std::string_view toPort);

  /// Throws an Error that names `fileName` and the place in the file.
  static NodeGraph Parse(std::string_view text, std::string_view fileName = "graph");
  static NodeGraph Read(const std::filesystem::path& path);
  /// Indented JSON; the same graph prints the same bytes.
  std::string Print() const;
  /// Replaces the file whole, so that a failure leaves the old one.
  void Write(const std::filesystem::path& path) const;

  std::string description;

 private:
  NodePort& PortOf(int node, std::string_view port, bool isOutput);
  void CheckMirrors() const;

  std::vector<GraphNode> m_Nodes;
};

}  // namespace waystone
