#include "devtools/editor/graph/entity_node_graph.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(BehaviourGraphs) {
  registry.Class<EntityNodeGraph>("EntityNodeGraph")
      .Static("Read", &EntityNodeGraph::Read)
      .Static("Parse", &EntityNodeGraph::Parse, Defaults("graph"))
      .Method("Write", &EntityNodeGraph::Write, Outward)
      .Method("AddNode", &EntityNodeGraph::AddNode)
      .Method("Connect", &EntityNodeGraph::Connect)
      .Method("ExportLua", &EntityNodeGraph::ExportLua, Outward)
      .Method("GetGenRootPath", &EntityNodeGraph::GetGenRootPath)
      .Method("NodeText", &EntityNodeGraph::NodeText)
      .Property("FileName", &EntityNodeGraph::FileName)
      .StaticProperty("Outpath", &EntityNodeGraph::Outpath)
      .Property("GUID", &EntityNodeGraph::GUID)
      .Property("nodeCount", [](const EntityNodeGraph& self) { return self.graph.nodeCount(); })
      .Field("fileName", &EntityNodeGraph::fileName)
      .Field("guid", &EntityNodeGraph::guid);
}

}  // namespace waystone
