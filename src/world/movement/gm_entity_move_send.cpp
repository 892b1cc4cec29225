/*
 * Writes an entity's movement into network messages and decides when they go out.
 * Move_UpdateSyncToServer holds sends back by an interval and picks the message for the current
 * move mode; Move_UpdateSyncToServerOtherEntity does the same for entities sent with their own id.
 * Several messages share one layout, a list of three points holding a marker, a value and the
 * current position, built by SendTagged. The writes before a Send make up its message, so their
 * order is part of the format.
 */
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "network/serialization/lua_serialization.h"
#include "world/movement/gm_entity_move.h"

namespace waystone {
namespace {

constexpr int c_NoListType = 13;

// Height goes last on the wire, so (1, 2, 3) is written as 1, 3, 2. The receiving operations swap
// it back.
void WritePoint(Vector3 point) {
  LuaSerialization::WriteDouble(point.x);
  LuaSerialization::WriteDouble(point.z);
  LuaSerialization::WriteDouble(point.y);
}

// The count comes first, so an empty list is still written, as a lone 0.
void WriteList(const std::vector<Vector3>& points) {
  LuaSerialization::WriteSize(static_cast<int>(points.size()));
  for (const Vector3 point : points) WritePoint(point);
}

}  // namespace

const char* GMEntityMove::ModeName() const {
  switch (m_Entity.m_Move_MoveMode) {
    case MoveMode::NONE:
      return "NONE";
    case MoveMode::HV:
      return "HV";
    case MoveMode::PATH:
      return "PATH";
    case MoveMode::SYNC_POINT:
      return "SYNC_POINT";
    case MoveMode::SYNC_TAGPLAYER:
      return "SYNC_TAGPLAYER";
    case MoveMode::SYNC_NEXTPATH:
      return "SYNC_NEXTPATH";
    case MoveMode::SPECIAL_ATTACHTARGET:
      return "SPECIAL_ATTACHTARGET";
    case MoveMode::FOLOOW_TARGET:
      return "FOLOOW_TARGET";
    case MoveMode::FIND_3D:
      return "FIND_3D";
    case MoveMode::FIND_2D:
      return "FIND_2D";
    case MoveMode::FOLLOW_TARGET_2D:
      return "FOLLOW_TARGET_2D";
  }
  // Reached only by a value outside the enumerators. Callers append the result to a std::string,
  // so it must not be null.
  return "";
}

// Only logs; the caller still sends its message.
void GMEntityMove::ZeroWarning(const char* text) const {
  if (m_Entity.IsLocalCircleHero() && LocalPosition() == Vector3::zero)
    Log::Error(std::string(text) + ModeName());
}

void GMEntityMove::Move_SendPos2Server(float x, float y, float z) {
  if (!m_Entity.IsLocalCircleHero()) {
    Log::Error("Move_SendPos2Server ");
    return;
  }
  if (x == 0 && y == 0 && z == 0) {
    Log::Error(
        std::string(
            "GMEntity_Move_Sync.Move_SendPos2Server(float x, float y, float z). 同步 0,0,0位置给服务器") +
        ModeName());
  }
  // A count of 1 gives the single point the same layout as a list with one entry. A position at
  // the origin has been logged by now but is sent all the same.
  LuaSerialization::WriteSize(1);
  WritePoint({x, y, z});
  LuaSerialization::Send("IMap", "move");
}

void GMEntityMove::Move_SendPos2Server(const std::vector<Vector3>& posList) {
  if (m_Entity.entityType == c_NoListType) return;
  WriteList(posList);
  // The last entry is the one checked because tagged lists carry the entity's position there.
  if (!posList.empty() && posList.back() == Vector3::zero && m_Entity.IsLocalPlayer()) {
    Log::Error(
        std::string("GMEntity_Move_Sync.Move_SendPos2Server(List<Vector3> posList). 同步 0,0,0位置给服务器") +
        ModeName());
  }
  LuaSerialization::Send("IMap", "move");
}

void GMEntityMove::Move_SendCurPos2Server() {
  const Vector3 p = LocalPosition();
  Move_SendPos2Server(p.x, p.y, p.z);
}

// Fills the reused list from tempList(), which has to be empty before and after, so the senders
// must not keep a reference to it. The marker entry goes through the same axis swap as a position:
// marker 5 with markerY 1 is written as 5, 0, 1.
void GMEntityMove::SendTagged(float marker, float markerY, Vector3 vector, bool entityMove) {
  std::vector<Vector3>& list = tempList();
  list.clear();
  list.push_back({marker, markerY, 0});
  list.push_back(vector);
  list.push_back(LocalPosition());
  entityMove ? Move_SendPos2ServerOtherEntity(list) : Move_SendPos2Server(list);
  list.clear();
}

void GMEntityMove::Move_SendCurDirAndPos2Server(bool isStop) {
  ZeroWarning("GMEntity_Move_Sync.Move_SendCurDirAndPos2Server. 同步 0,0,0 位置给服务器 ");
  SendTagged(isStop ? GMEntity::MOVE_SERVER_TAG_END_HV : GMEntity::MOVE_SERVER_TAG_BEGIN_HV,
             m_Entity.useAxisYMove ? 1.0f : 0.0f, m_Entity.m_Move_TargetQuaternion.eulerAngles(), false);
}

void GMEntityMove::Move_SendCurDirAndPos2ServerImmediate(bool syncDir) {
  ZeroWarning("GMEntity_Move_Sync.Move_SendCurDirAndPos2ServerImmediate. 同步 0,0,0位置给服务器");
  SendTagged(GMEntity::MOVE_SERVER_TAG_POS_IMMEDIATE, 0, Root() ? Root()->localEulerAngles() : Vector3(),
             false);
  if (syncDir) Move_SendDirction2Server();
}

void GMEntityMove::Move_SendCurDirAndPos2ServerImmediateEX(bool syncDir) {
  ZeroWarning("GMEntity_Move_Sync.Move_SendCurDirAndPos2ServerImmediateEX. 同步 0,0,0位置给服务器");
  SendTagged(GMEntity::MOVE_SERVER_TAG_POS_IMMEDIATE_EX, 0, Root() ? Root()->localEulerAngles() : Vector3(),
             false);
  if (syncDir) Move_SendDirction2Server();
}

void GMEntityMove::Move_SendNextPathPoint2Server() {
  if (m_Move_SyncPosList.empty()) return;
  ZeroWarning("GMEntity_Move_Sync.Move_SendNextPathPoint2Server. 同步 0,0,0位置给服务器");
  // Entities other than the local player go out as entityMove, which names the entity in the
  // message.
  SendTagged(GMEntity::MOVE_SERVER_TAG_POS_NEXT, 0, m_Move_SyncPosList.front(), !m_Entity.IsLocalPlayer());
}

void GMEntityMove::Move_SendNextPathPoint2ServerOtherEntity() {
  if (m_Move_SyncPosList.empty()) return;
  ZeroWarning("GMEntity_Move_Sync.Move_SendNextPathPoint2Server. 同步 0,0,0位置给服务器");
  // Sends only the newest point and drops the rest: with A, B and C queued, C goes out and the
  // queue is empty afterwards.
  SendTagged(GMEntity::MOVE_SERVER_TAG_POS_NEXT, 0, m_Move_SyncPosList.back(), true);
  m_Move_SyncPosList.clear();
}

void GMEntityMove::Move_SendPos2ServerOtherEntity(const std::vector<Vector3>& posList) {
  const GMEntity::EntityId2Server& id = m_Entity.entityId2Server();
  // The four id values precede the points, each with its own width, so neither order nor type can
  // change on one side alone.
  LuaSerialization::WriteByte(static_cast<uint8_t>(id.type));
  LuaSerialization::WriteInt(id.typeEx);
  LuaSerialization::WriteShort(static_cast<int16_t>(id.typeEx2));
  LuaSerialization::WriteInt(id.id);
  WriteList(posList);
  LuaSerialization::Send("IMap", "entityMove");
}

void GMEntityMove::Move_SendDirction2Server() {
  // The fraction is cut off toward zero: 359.9 is sent as 359.
  LuaSerialization::WriteInt(static_cast<int32_t>(std::trunc(LocalYaw())));
  LuaSerialization::Send("IMap", "saveDirection");
}

void GMEntityMove::Jump_SendCurDir2Server(Vector3 dir) {
  SendTagged(GMEntity::JUMP_SERVER_TAG_DIR_CURRENT, 0, dir, false);
}

// Sends once the accumulated time reaches the mode's interval: at 0.25 with frames of 0.125, every
// second call sends. With force the wait and the moving check are skipped, but an interval of zero
// or less still turns sending off.
void GMEntityMove::Move_UpdateSyncToServer(float deltaTime, bool force, bool isStop) {
  const MoveMode mode = m_Entity.m_Move_MoveMode;
  const float interval = mode == MoveMode::HV ? moveSendInterval : moveSendPathInterval;
  if (interval <= 0) return;
  if (!m_Entity.m_Move_Moveing && !force) return;
  m_Move_LastSendTime += deltaTime;
  if (m_Move_LastSendTime < interval && !force) return;
  m_Move_LastSendTime = 0;
  // Follow mode sends nothing, but its timer has already been reset.
  if (mode == MoveMode::FOLOOW_TARGET) return;
  if (mode == MoveMode::PATH) {
    Move_SendNextPathPoint2Server();
  } else if (mode == MoveMode::HV) {
    Move_SendCurDirAndPos2Server(isStop);
  } else {
    Move_SendCurPos2Server();
  }
  if (m_Entity.IsLocalCircleHero() && isStop) Move_SendDirction2Server();
}

void GMEntityMove::Move_UpdateSyncToServerOtherEntity(float deltaTime) {
  if (moveSendPathInterval <= 0) {
    // With sending turned off nothing else here would empty the queue, so it is dropped to keep it
    // from growing.
    m_Move_SyncPosList.clear();
    return;
  }
  m_Move_LastSendTime += deltaTime;
  if (m_Move_LastSendTime < moveSendPathInterval) return;
  m_Move_LastSendTime = 0;
  Move_SendNextPathPoint2ServerOtherEntity();
}

}  // namespace waystone
