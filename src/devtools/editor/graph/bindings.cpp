/*
 * Registers the node graph class and the enumerations its nodes use with the reflection registry.
 * Graph members, computed properties and plain fields are all reached by the names given here, and
 * each enumeration value is registered under the spelling of its C++ enumerator. The strings are
 * therefore the outward interface: changing one breaks whatever looks it up by name, even if the
 * C++ code still compiles.
 */
#include "devtools/editor/graph/entity_node_graph.h"
#include "devtools/editor/graph/node_kinds.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(BehaviourGraphs) {
  // Read and Parse are static and need no graph to be called on, while Write and the other methods
  // work on an existing one. Names differing only in case are separate entries: FileName and GUID
  // are properties backed by member functions, fileName and guid are the fields themselves.
  // nodeCount goes through a lambda because the count belongs to the inner graph member.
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

  // The node's name before the dot keeps apart enumerations that share a short name. This one and
  // the next both end in PlayerType although they are different C++ types.
  registry.Enum<PlayerType>("EntityBubbleNode.PlayerType")
      .Value("Self", PlayerType::Self)
      .Value("LocalHero", PlayerType::LocalHero);
  registry.Enum<ActPlayerType>("EntityPlayActNode.PlayerType")
      .Value("Self", ActPlayerType::Self)
      .Value("LocalHero", ActPlayerType::LocalHero);
  registry.Enum<LookType>("EntityLookatTargetNode.LookType")
      .Value("Self", LookType::Self)
      .Value("LocalHero", LookType::LocalHero);
  // Three enumerations end in EventType, for the Guaji, Robot and Show nodes, so only the full
  // name identifies one. Delete, for example, exists in both of the latter two, as values of
  // unrelated types.
  registry.Enum<GuajiEventType>("EntityGuajiHeroNode.EventType")
      .Value("NextSite", GuajiEventType::NextSite)
      .Value("AddAttack", GuajiEventType::AddAttack)
      .Value("ChangeScene", GuajiEventType::ChangeScene)
      .Value("Fly", GuajiEventType::Fly)
      .Value("Dizeey", GuajiEventType::Dizeey)
      .Value("Talking", GuajiEventType::Talking)
      .Value("GoTarget", GuajiEventType::GoTarget);
  registry.Enum<ConditionType>("EntityHotRadiusConditionNode.ConditionType")
      .Value("HotRadiusOut", ConditionType::HotRadiusOut)
      .Value("HotRadiusIn", ConditionType::HotRadiusIn);
  registry.Enum<MoveType>("EntityMoveAreaNode.MoveType")
      .Value("LocalHero", MoveType::LocalHero)
      .Value("Point", MoveType::Point);
  registry.Enum<RobotEventType>("EntityRobotNode.EventType")
      .Value("Create", RobotEventType::Create)
      .Value("Delete", RobotEventType::Delete);
  registry.Enum<ShowEventType>("EntityShowNode.EventType")
      .Value("ShowDied", ShowEventType::ShowDied)
      .Value("Delete", ShowEventType::Delete)
      .Value("ShowHUD", ShowEventType::ShowHUD)
      .Value("HideHUD", ShowEventType::HideHUD)
      .Value("ShowFightBtn", ShowEventType::ShowFightBtn)
      .Value("HideFightBtn", ShowEventType::HideFightBtn);
  registry.Enum<TriggerType>("EntityTriggerNode.TriggerType")
      .Value("Distance", TriggerType::Distance)
      .Value("CameraInAndDistance", TriggerType::CameraInAndDistance);
}

}  // namespace waystone
