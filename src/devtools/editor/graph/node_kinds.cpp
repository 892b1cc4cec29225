/*
 * Holds the fixed table of behaviour node kinds and finds an entry by its exact name. An entry
 * joins the name and menu path to a span over one of the field arrays defined before it. The
 * export writes members in the order of those arrays, and a field's initial value serves both a
 * newly added node and a member that a node lacks. Changing an array therefore changes the Lua
 * files as well as the editor's new nodes.
 */
#include "devtools/editor/graph/node_kinds.h"

#include <algorithm>
#include <array>

namespace waystone {
namespace {

using Records = std::vector<NodeRecord>;
// These two stand before the arrays that copy them, because objects in one source file are
// initialised in the order of their definitions.
const std::string c_None;
const Vector3 c_Zero{};

// Enumerations, by the members that use them.
constexpr int c_PlayerSelf = 0;     // PlayerType: Self 0, LocalHero 1
constexpr int c_LookSelf = 0;       // LookType: Self 0, LocalHero 1
// The integer has to follow the order of GuajiEventType, which counts from 0: AddAttack is 1 and
// GoTarget 6.
constexpr int c_GuajiNextSite = 0;  // NextSite 0, AddAttack, ChangeScene, Fly, Dizeey, Talking, GoTarget
constexpr int c_HotRadiusOut = 0;   // HotRadiusOut 0, HotRadiusIn 1
constexpr int c_MovePoint = 1;      // MoveType: LocalHero 0, Point 1
constexpr int c_RobotCreate = 0;    // Create 0, Delete 1
constexpr int c_ShowDied = 0;       // ShowDied 0, Delete, ShowHUD, HideHUD, ShowFightBtn, HideFightBtn
// Start value of angleY in both move kinds, declared float so that the member holds a float.
constexpr float c_NoAngle = -9999;

// The literal's type decides what the member holds and how it is written: 1 makes `times` an int,
// 1.0f makes `time` below a float.
const std::array<NodeFieldSpec, 1> c_Loop{{{"times", 1}}};
const std::array<NodeFieldSpec, 1> c_Sleep{{{"time", 1.0f}}};
const std::array<NodeFieldSpec, 3> c_Bubble{
    {{"targetType", c_PlayerSelf}, {"content", c_None}, {"time", 2.0f}}};
const std::array<NodeFieldSpec, 2> c_GuajiHero{{{"eventType", c_GuajiNextSite}, {"goTargetOffset", 1.0f}}};
const std::array<NodeFieldSpec, 1> c_HotRadiusCondition{{{"conditionType", c_HotRadiusOut}}};
const std::array<NodeFieldSpec, 3> c_LookatTarget{
    {{"ctlType", c_LookSelf}, {"targetType", c_LookSelf}, {"speedTime", 0.0f}}};
// The size has to equal the number of entries. A larger one compiles but leaves fields with empty
// names, which the export would write out too.
const std::array<NodeFieldSpec, 11> c_MoveArea{{{"speed", 0.0f},
                                                {"isNotAbsolute", false},
                                                {"radius", 0.0f},
                                                {"moveType", c_MovePoint},
                                                {"point", c_Zero},
                                                {"entityType", 0.0f},
                                                {"animScale", 1.0f},
                                                {"angleY", c_NoAngle},
                                                {"is3D", false},
                                                {"isStickGround", true},
                                                {"isImmediatelySet", false}}};
// These eight members start with the same values as in c_MoveArea, which adds radius, moveType and
// entityType. The order is not the same: angleY precedes animScale here and follows it there.
const std::array<NodeFieldSpec, 8> c_Move{{{"speed", 0.0f},
                                           {"isNotAbsolute", false},
                                           {"point", c_Zero},
                                           {"angleY", c_NoAngle},
                                           {"animScale", 1.0f},
                                           {"is3D", false},
                                           {"isStickGround", true},
                                           {"isImmediatelySet", false}}};
// actDatas is the one member that holds a list of records; while empty it is written as {}.
const std::array<NodeFieldSpec, 4> c_PlayAct{
    {{"targetType", c_PlayerSelf}, {"actName", c_None}, {"playName", c_None}, {"actDatas", Records{}}}};
const std::array<NodeFieldSpec, 1> c_PlayAnimation{{{"animationName", c_None}}};
// The members ending in Ids hold text, so the export writes them as Lua strings and not as
// numbers.
const std::array<NodeFieldSpec, 12> c_Robot{{{"typeEx", 1},
                                             {"gongjiRadius", 0},
                                             {"eventType", c_RobotCreate},
                                             {"names", c_None},
                                             {"modelIds", c_None},
                                             {"realmLevel", 0},
                                             {"leftIds", c_None},
                                             {"rightIds", c_None},
                                             {"btNode", c_None},
                                             {"moveSpeed", 0.0f},
                                             {"bornV3", c_Zero},
                                             {"faceV3", c_Zero}}};
const std::array<NodeFieldSpec, 1> c_SetHotRadius{{{"radius", 0.0f}}};
const std::array<NodeFieldSpec, 1> c_Show{{{"eventType", c_ShowDied}}};

// The spans point into the arrays above without copying them, so those need static storage. Names
// must stay unique, since the search stops at the first match, and "RootNode" must stay as spelled
// because the export finds the root by that text. A kind with no fields is written with just its
// type and links.
const std::array<NodeKind, 15> c_Kinds{{
    {"RootNode", "根", {}},
    {"LoopNode", "常规节点/循环", c_Loop},
    {"SleepNode", "常规节点/延迟", c_Sleep},
    {"EntityBubbleNode", "实体节点/冒出气泡", c_Bubble},
    {"EntityGuajiHeroNode", "实体节点/本名异兽表现", c_GuajiHero},
    {"EntityHotRadiusConditionNode", "实体节点/进出热半径触发事件", c_HotRadiusCondition},
    {"EntityLookatTargetNode", "实体节点/实体朝向", c_LookatTarget},
    {"EntityMoveAreaNode", "实体节点/移动到主角或（定点）附近", c_MoveArea},
    {"EntityMoveNode", "实体节点/移动到目标点", c_Move},
    {"EntityPlayActNode", "实体节点/播放Act表现", c_PlayAct},
    {"EntityPlayAnimationNode", "实体节点/播放动作", c_PlayAnimation},
    {"EntityRobotNode", "实体节点/机器人行为(，为间隔)", c_Robot},
    {"EntitySetHotRadiusNode", "实体节点/设置热半径", c_SetHotRadius},
    {"EntityShowNode", "实体节点/自身表现", c_Show},
    // Its distance is not exported.
    {"EntityTriggerNode", "", {}},
}};

}  // namespace

// The pointer leads into the static table, so callers neither free nor copy it. Other files'
// static initialisers should not call this, as the table may not be filled until this file's own
// have run.
const NodeKind* FindNodeKind(std::string_view name) {
  const auto found = std::ranges::find(c_Kinds, name, &NodeKind::name);
  return found == c_Kinds.end() ? nullptr : &*found;
}

}  // namespace waystone
