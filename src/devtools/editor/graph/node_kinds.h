#pragma once

#include <span>
#include <string_view>

#include "engine/graph/node_graph.h"

namespace waystone {

/// A member that the export writes, with the value a new node starts with. Enumerations are their
/// integer values.
struct NodeFieldSpec {
  std::string_view name;
  NodeValue initial;
};

/// A kind of behaviour node: its name, where the graph editor offers it, and its exported members in
/// order.
struct NodeKind {
  std::string_view name;
  std::string_view menuPath;
  std::span<const NodeFieldSpec> fields;
};

/// The kind of this name, or null for an unknown one.
const NodeKind* FindNodeKind(std::string_view name);

// The node kinds' enumerations, written into the file as their integers.
enum class PlayerType { Self, LocalHero };
/// The same choice, for the second kind that has one.
enum class ActPlayerType { Self, LocalHero };
enum class LookType { Self, LocalHero };
enum class GuajiEventType { NextSite, AddAttack, ChangeScene, Fly, Dizeey, Talking, GoTarget };
enum class ConditionType { HotRadiusOut, HotRadiusIn };
enum class MoveType { LocalHero, Point };
enum class RobotEventType { Create, Delete };
enum class ShowEventType { ShowDied, Delete, ShowHUD, HideHUD, ShowFightBtn, HideFightBtn };
enum class TriggerType { Distance, CameraInAndDistance };

/// The two ports every behaviour node has: parents come in, children go out.
inline constexpr std::string_view c_ParentPort = "parentIdxs";
inline constexpr std::string_view c_ChildPort = "childIdxs";

}  // namespace waystone
