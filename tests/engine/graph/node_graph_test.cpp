/*
 * Builds small node graphs, changes them, and checks that links, values and error messages come
 * out right. Most tests start from Diamond, whose nodes are numbered 0 to 3 in the order added,
 * and refer to them by those numbers. A link is listed at both of its ends, so tests look at the
 * output and the input side. Printing, writing and parsing are checked against each other by
 * comparing the printed text.
 */
#include "engine/graph/node_graph.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace waystone {
namespace {

using testing::HasSubstr;

// Gives an empty string when nothing is thrown. No expected text is found in that, so a missing
// error fails the test too.
std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

/// A root with two children that share a grandchild (a diamond), and a link back to the root.
NodeGraph Diamond() {
  // True marks an output, so links run from childIdxs to parentIdxs.
  const std::vector<NodeGraph::NewPort> ports{{"parentIdxs", false}, {"childIdxs", true}};
  NodeGraph graph;
  graph.description = "a \"quoted\" text";
  const int root = graph.AddNode("RootNode", ports);
  const int left = graph.AddNode("SleepNode", ports);
  const int right = graph.AddNode("LoopNode", ports);
  const int bottom = graph.AddNode("EntityPlayActNode", ports);
  graph.node(left).SetMember("time", 1.5f);
  graph.node(right).SetMember("times", 3);
  // Quotes and a line break must be escaped on writing and restored on reading.
  graph.node(bottom).SetMember("actName", std::string("say \"hi\"\n"));
  graph.node(bottom).SetMember("point", Vector3(1, -2, 0.5f));
  graph.node(bottom).SetMember("is3D", true);
  graph.node(bottom).SetMember("actDatas", std::vector<NodeRecord>{{{"lauStr", "1"}, {"str2", "a"}}, {}});
  graph.node(bottom).position = {120, -40};
  graph.Connect(root, "childIdxs", left, "parentIdxs");
  graph.Connect(root, "childIdxs", right, "parentIdxs");
  graph.Connect(left, "childIdxs", bottom, "parentIdxs");
  graph.Connect(right, "childIdxs", bottom, "parentIdxs");
  // Closes the circle 0, 1, 3, 0, so code that walks the links cannot count on a tree.
  graph.Connect(bottom, "childIdxs", root, "parentIdxs");
  return graph;
}

std::vector<int> Targets(const NodeGraph& graph, int node, std::string_view port) {
  std::vector<int> nodes;
  // The port must exist, as the result of FindPort is used without a check.
  for (const NodeConnection& link : graph.node(node).FindPort(port)->connections) nodes.push_back(link.node);
  return nodes;
}

TEST(NodeGraph, KeepsConnectionsInOrderAtBothEnds) {
  const NodeGraph graph = Diamond();
  EXPECT_EQ(Targets(graph, 0, "childIdxs"), (std::vector{1, 2}));
  // The order is that of the Connect calls: left was joined to bottom before right was.
  EXPECT_EQ(Targets(graph, 3, "parentIdxs"), (std::vector{1, 2}));
  EXPECT_EQ(Targets(graph, 0, "parentIdxs"), (std::vector{3}));
}

TEST(NodeGraph, ReadsBackWhatItWroteByteForByte) {
  const NodeGraph graph = Diamond();
  // The test does not make this folder itself, so Write has to cope with a missing one.
  const auto path = std::filesystem::temp_directory_path() / "waystone_graph_test" / "diamond.graph";
  graph.Write(path);
  const NodeGraph read = NodeGraph::Read(path);
  EXPECT_EQ(read.Print(), graph.Print());
  EXPECT_EQ(read.description, graph.description);
  const GraphNode& bottom = read.node(3);
  EXPECT_EQ(bottom.kind, "EntityPlayActNode");
  EXPECT_EQ(bottom.position, Vector2(120, -40));
  EXPECT_EQ(std::get<std::string>(*bottom.FindMember("actName")), "say \"hi\"\n");
  EXPECT_EQ(std::get<Vector3>(*bottom.FindMember("point")), Vector3(1, -2, 0.5f));
  EXPECT_EQ(std::get<std::vector<NodeRecord>>(*bottom.FindMember("actDatas")).size(), 2u);
  // A whole number and a float stay apart.
  EXPECT_TRUE(std::holds_alternative<int>(*read.node(2).FindMember("times")));
  EXPECT_TRUE(std::holds_alternative<float>(*read.node(1).FindMember("time")));
  EXPECT_EQ(Targets(read, 3, "parentIdxs"), (std::vector{1, 2}));
  std::filesystem::remove_all(path.parent_path());
}

TEST(NodeGraph, RemovingANodeDropsItsConnectionsAndRenumbersTheRest) {
  NodeGraph graph = Diamond();
  graph.RemoveNode(1);
  EXPECT_EQ(graph.nodeCount(), 3);
  // With node 1 gone, right moves from 2 to 1 and bottom from 3 to 2. The root's list of 1 and 2
  // shrinks to the former 2, now called 1.
  EXPECT_EQ(Targets(graph, 0, "childIdxs"), (std::vector{1}));
  EXPECT_EQ(Targets(graph, 2, "parentIdxs"), (std::vector{1}));
  // Parse refuses a node number out of range and a link listed at one end only, so a number left
  // stale by the removal would show here.
  EXPECT_EQ(NodeGraph::Parse(graph.Print()).Print(), graph.Print());
  EXPECT_TRUE(graph.Disconnect(0, "childIdxs", 1, "parentIdxs"));
  // A link that is already gone gives false rather than an error.
  EXPECT_FALSE(graph.Disconnect(0, "childIdxs", 1, "parentIdxs"));
  EXPECT_TRUE(Targets(graph, 1, "parentIdxs").empty());
}

TEST(NodeGraph, RefusesConnectionsThatDoNotFit) {
  NodeGraph graph = Diamond();
  // Diamond has joined these two ports already, and the same link may not exist twice.
  EXPECT_THAT(ErrorOf([&] { graph.Connect(0, "childIdxs", 1, "parentIdxs"); }), HasSubstr("already joined"));
  EXPECT_THAT(ErrorOf([&] { graph.Connect(0, "parentIdxs", 1, "parentIdxs"); }), HasSubstr("is no output"));
  EXPECT_THAT(ErrorOf([&] { graph.Connect(0, "childIdxs", 1, "missing"); }),
              HasSubstr("no port \"missing\""));
  EXPECT_THAT(ErrorOf([&] { graph.Connect(0, "childIdxs", 9, "parentIdxs"); }), HasSubstr("9"));
  // The names clash although one port is an output and the other an input.
  EXPECT_THAT(ErrorOf([&] { graph.AddNode("X", {{"a", true}, {"a", false}}); }), HasSubstr("two ports"));
}

TEST(NodeGraph, ReadsANullMemberAsAbsentAndANullListItemAsAnEmptyRecord) {
  // A null member is left out altogether, but a null in a list keeps its place, so that the items
  // after it do not move up.
  const NodeGraph graph =
      NodeGraph::Parse(R"({"nodes": [{"kind": "A", "members": {"gone": null, "list": [null, {"k": "v"}]}}]})",
                       "behaviour.graph");
  EXPECT_EQ(graph.node(0).FindMember("gone"), nullptr);
  const NodeValue* list = graph.node(0).FindMember("list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::get<std::vector<NodeRecord>>(*list), (std::vector<NodeRecord>{{}, {{"k", "v"}}}));
}

TEST(NodeGraph, NamesTheFileAndThePlaceOfWhatIsWrong) {
  // Ends right before the value of connections, so each case supplies the list and closes the
  // brackets.
  const std::string port = R"("ports": [{"name": "out", "output": true, "connections": )";
  // The cases go from a wrong outermost value to links that contradict each other. 5000000000 lies
  // above 2147483647, the largest 32-bit int. In the case that is not listed back, node 0 names
  // the port "in" of node 1, which has no connections of its own.
  for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
           {"[1, 2]", "expected an object"},
           {"{}", "\"nodes\" is missing"},
           {R"({"nodes": [{"kind": 3}]})", "nodes[0].kind: expected a text"},
           {R"({"nodes": [{"kind": "A", "members": {"m": {"a": 1}}}]})", "nodes[0].members.m: expected"},
           {R"({"nodes": [{"kind": "A", "members": {"m": 5000000000}}]})", "does not fit in 32 bits"},
           {R"({"nodes": [{"kind": "A", "members": {"m": [1, 2, 3, 4]}}]})", "2 or 3 numbers"},
           {R"({"nodes": [{"kind": "A", )" + port + R"([{"node": 4, "port": "in"}]}]}]})",
            "nodes[0].ports[0].connections[0].node: 4 names no node"},
           {R"({"nodes": [{"kind": "A", )" + port + R"([{"node": 0, "port": "out"}]}]}]})",
            "joins two outputs"},
           {R"({"nodes": [{"kind": "A", )" + port + R"([{"node": 1, "port": "in"}]}]},
                {"kind": "B", "ports": [{"name": "in", "output": false}]}]})",
            "does not list it back"},
           {R"({"nodes": [)", "line 1"},
       }) {
    // The name passed to Parse serves only as the start of the message here; the text itself comes
    // from memory.
    EXPECT_THAT(ErrorOf([&] { NodeGraph::Parse(text, "behaviour.graph"); }),
                testing::AllOf(HasSubstr("behaviour.graph: "), HasSubstr(expected)))
        << text;
  }
}

}  // namespace
}  // namespace waystone
