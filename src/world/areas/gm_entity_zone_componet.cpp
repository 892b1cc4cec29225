/*
 * Tracks which zones each registered entity stands in and tells the zone's callback and the entity
 * about changes. Zones and records are shared by all components of this class. On a tick, OnUpdate
 * walks a copy of the ids; UpdateEntityZone first handles the navigation area, then the zones
 * left, then those entered. Callbacks may add or remove zones and entities at that moment, so
 * changes are collected first and each is checked again before it is applied.
 */
#include "world/areas/gm_entity_zone_componet.h"

#include <bit>
#include <cmath>
#include <numbers>

#include "core/logging/call_logged.h"
#include "core/logging/xlogger.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/objects/time.h"
#include "engine/render/debug/debug_lines.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_services.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

/// How far from an entity its navigation area is looked for.
constexpr float c_NavMeshSearch = 5;

/// The areas that entities are in are the zones of this component.
class EntityZones final : public GMEntityZones {
 public:
  void AddEntity(int id) override { GMEntityZoneComponet::AddEntity(id); }
  void RemoveEntity(int id) override { GMEntityZoneComponet::RemoveEntity(id); }
  bool IsTypeContains(int entityId, int type) const override {
    return GMEntityZoneComponet::IsTypeContains(entityId, type);
  }
  bool IsNameContains(int entityId, const std::string& name) const override {
    return GMEntityZoneComponet::IsNameContains(entityId, name);
  }
};

EntityZones s_EntityZones;
// Initialised after s_EntityZones because it stands below it; that order must stay.
const bool c_EntityZonesInstalled = GMEntityZones::Install(s_EntityZones);

}  // namespace

// Turns the second point about the first by degrees, clockwise for a positive angle: (1, 0) about
// the origin by 90 becomes (0, -1).
std::tuple<float, float> GMEntityZoneComponet::PointRotate(float x0, float y0, float x1, float y1,
                                                           float angle) {
  const double a = angle * std::numbers::pi / 180;
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  return {static_cast<float>(std::cos(a) * dx + std::sin(a) * dy + x0),
          static_cast<float>(std::cos(a) * dy - std::sin(a) * dx + y0)};
}

// The sign tells the side: positive to the right of the line from the first point to the second,
// zero on it. For (0, 0) to (0, 1), the point (1, 0) gives 1.
float GMEntityZoneComponet::GetPointPos(float x0, float y0, float x1, float y1, float x2, float y2) {
  return (y1 - y0) * (x2 - x0) - (x1 - x0) * (y2 - y0);
}

// The corners come in rows, 1 and 2 above 3 and 4, and the edges are walked 1-2, 4-3, 3-1 and 2-4
// so that the inside is to the right of each. Points on an edge count as inside.
bool GMEntityZoneComponet::IsInRect2(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                     float y4, float x, float y) {
  return GetPointPos(x1, y1, x2, y2, x, y) >= 0 && GetPointPos(x4, y4, x3, y3, x, y) >= 0 &&
         GetPointPos(x3, y3, x1, y1, x, y) >= 0 && GetPointPos(x2, y2, x4, y4, x, y) >= 0;
}

bool GMEntityZoneComponet::IsInCircle(float x, float y, float cx, float cy, float radius) {
  return std::hypot(x - cx, y - cy) < radius;
}

bool GMEntityZoneComponet::CheckZoneContains(Vector3 position, const ZoneArea& zone) {
  return IsInRect2(zone.x1, zone.z1, zone.x2, zone.z2, zone.x3, zone.z3, zone.x4, zone.z4, position.x,
                   position.z) &&
         zone.miny <= position.y && position.y <= zone.maxy;
}

int GMEntityZoneComponet::AddArea(std::string name, int type, float px, float py, float pz, float sx,
                                  float sy, float sz, float angle, Callback<void(bool)> onChange) {
  auto zone = std::make_shared<ZoneArea>();
  zone->guid = GetGUID();
  const float hx = sx / 2;
  const float hz = sz / 2;
  // Turned against the angle, as the zones have always been laid out.
  const float turn = 360.0F - angle;
  // With centre (0, 0), sizes 4 by 2 and angle 90, the turn is 270 and corner 1 goes from (-2, 1)
  // to (-1, -2). The corner order must hold: a negative sx alone would mirror it, and the zone
  // would contain no point.
  std::tie(zone->x1, zone->z1) = PointRotate(px, pz, px - hx, pz + hz, turn);
  std::tie(zone->x2, zone->z2) = PointRotate(px, pz, px + hx, pz + hz, turn);
  std::tie(zone->x3, zone->z3) = PointRotate(px, pz, px - hx, pz - hz, turn);
  std::tie(zone->x4, zone->z4) = PointRotate(px, pz, px + hx, pz - hz, turn);
  zone->miny = py - sy / 2;
  zone->maxy = py + sy / 2;
  zone->areaName = std::move(name);
  zone->areaType = type;
  zone->onChange = std::move(onChange);
  // The zone list and the records share the zone object, so membership is tested by pointer.
  // Entities already inside are noticed at a later tick, not here.
  m_AllZone.push_back(zone);
  return zone->guid;
}

int GMEntityZoneComponet::AddPolyArea(std::string name, int /*PolygonLength*/, LuaValue /*tab*/,
                                      Callback<void(bool)> onChange) {
  auto zone = std::make_shared<ZoneArea>();
  zone->guid = GetGUID();
  zone->areaName = std::move(name);
  zone->onChange = std::move(onChange);
  m_AllZone.push_back(zone);
  return zone->guid;
}

void GMEntityZoneComponet::RemoveArea(int id, const std::string& name) {
  const auto matches = [&](const Zone& zone) {
    // A name, when given, decides alone and the id is ignored.
    return name.empty() ? zone->guid == id : zone->areaName == name;
  };
  if (const auto found = std::ranges::find_if(m_AllZone, matches); found != m_AllZone.end()) {
    (*found)->onChange = nullptr;
    m_AllZone.erase(found);
  }
  for (const auto& [entityId, record] : m_EntityMap) {
    if (!record->enters) continue;
    auto& enters = *record->enters;
    // Entities that were inside get no leave call; the zone just disappears from their records.
    if (const auto found = std::ranges::find_if(enters, matches); found != enters.end()) enters.erase(found);
  }
}

void GMEntityZoneComponet::AddEntity(int id) {
  // Adding an entity again keeps its record, and with it the zones it is in.
  if (m_EntityMap.ContainsKey(id)) return;
  auto record = std::make_shared<EntityZone>();
  record->entityId = id;
  m_EntityMap.Add(id, std::move(record));
}

// Makes no leave calls. A tick that is busy with this entity still holds the record and stops at
// its next IsTracked test.
void GMEntityZoneComponet::RemoveEntity(int id) { m_EntityMap.Remove(id); }

// Answers from the zones recorded by the last tick, not from the current position; an unknown
// entity is in none.
bool GMEntityZoneComponet::IsTypeContains(int enittyId, int type) {
  const Record* record = m_EntityMap.Find(enittyId);
  if (!record || !(*record)->enters) return false;
  return std::ranges::any_of(*(*record)->enters, [&](const Zone& zone) { return zone->areaType == type; });
}

bool GMEntityZoneComponet::IsNameContains(int enittyId, const std::string& name) {
  const Record* record = m_EntityMap.Find(enittyId);
  if (!record || !(*record)->enters) return false;
  return std::ranges::any_of(*(*record)->enters, [&](const Zone& zone) { return zone->areaName == name; });
}

void GMEntityZoneComponet::Clear() {
  // The callbacks may change the records and the zones: each is walked as it stood.
  std::vector<Record> records;
  for (int i = 0; i < m_EntityMap.Count(); ++i) records.push_back(m_EntityMap.GetValue(i));
  for (const Record& record : records) {
    if (!record->enters) continue;
    const std::vector<Zone> enters = std::move(*record->enters);
    // Emptied before the calls, so a callback that asks already finds the entity outside.
    record->enters->clear();
    for (const Zone& zone : enters) CallEvent(*record, *zone, false, nullptr);
  }
  // Taken after the leave calls, which still need the zones' callbacks; zones added by those calls
  // are removed as well. The entities stay tracked.
  const std::vector<Zone> zones = std::move(m_AllZone);
  m_AllZone.clear();
  for (const Zone& zone : zones) zone->onChange = nullptr;
}

void GMEntityZoneComponet::OnUpdate() {
  // A count of 5 ticks on frames 5, 10 and 15. Zero or less switches ticking off and is tested
  // first, as it must not reach the remainder.
  if (s_TickFrameCount <= 0 || Time::frameCount() % s_TickFrameCount != 0 || m_EntityMap.Count() == 0) return;
  // A tick can start inside another's callback only through a second component; it gets its own list.
  std::vector<int> ids;
  ids.swap(m_TempIds);
  ids.assign(m_EntityMap.Keys().begin(), m_EntityMap.Keys().end());
  for (const int id : ids) {
    const Record* found = m_EntityMap.Find(id);
    // An earlier callback in this tick may have removed the entity.
    if (!found) continue;
    // Holds the record itself, since `found` points into the map, which the callbacks may change.
    const Record record = *found;
    const std::shared_ptr<GMEntity> entity = GMEntityRegistry::GetEntity(id);
    if (!entity) {
      XLogger::WARNING_Format("GMEntityZoneComponet.Update id invalid {0}", id);
      // The record stays, so the warning returns at each tick until RemoveEntity is called.
      continue;
    }
    UpdateEntityZone(*entity, record);
  }
  ids.clear();
  if (m_TempIds.empty()) m_TempIds.swap(ids);
}

void GMEntityZoneComponet::UpdateEntityZone(GMEntity& entity, const Record& record) {
  UpdateNavMeshZone(entity, record);
  // Tested after the navigation calls, in which the entity may have been removed.
  if (m_AllZone.empty() || !IsTracked(record)) return;
  // Read once, so leaving and entering are judged by the same point even if a callback moves the
  // entity.
  const Vector3 position = entity.transform()->position();
  std::vector<Zone> changed;
  changed.swap(m_TempAreaList);
  changed.clear();
  if (record->enters) {
    for (const Zone& zone : *record->enters) {
      if (!CheckZoneContains(position, *zone)) changed.push_back(zone);
    }
  }
  for (const Zone& zone : changed) {
    if (!IsTracked(record) || !record->enters) break;
    const auto found = std::ranges::find(*record->enters, zone);
    if (found == record->enters->end()) continue;
    // Removed before the call, so that IsTypeContains and IsNameContains already answer for the
    // new state.
    record->enters->erase(found);
    CallEvent(*record, *zone, false, &entity);
  }
  changed.clear();
  for (const Zone& zone : m_AllZone) {
    if (CheckZoneContains(position, *zone) && !CheckEntersContains(*record, zone)) changed.push_back(zone);
  }
  if (!changed.empty() && !record->enters) record->enters = std::make_shared<std::vector<Zone>>();
  for (const Zone& zone : changed) {
    if (!IsTracked(record)) break;
    // A callback may have removed the zone, or a nested tick may have entered it already.
    if (!IsPresent(zone) || CheckEntersContains(*record, zone)) continue;
    record->enters->push_back(zone);
    CallEvent(*record, *zone, true, &entity);
  }
  changed.clear();
  if (m_TempAreaList.empty()) m_TempAreaList.swap(changed);
}

void GMEntityZoneComponet::UpdateNavMeshZone(GMEntity& entity, const Record& record) {
  NavMeshHit hit;
  const int mask =
      NavMesh::SamplePosition(entity.transform()->position(), hit, c_NavMeshSearch, NavMesh::c_AllAreas)
          ? hit.mask
          : -1;
  // With no navigation mesh in reach the last area is kept, so crossing a gap back to the same
  // area reports nothing.
  if (mask == -1 || mask == record->navmeshMask) return;
  CallMavMeshEvent(*record, record->navmeshIndex, false, &entity);
  // Stored between the two calls, so the leave carries the old index and the enter the new one.
  record->navmeshMask = mask;
  record->navmeshIndex = MaskToIndex(mask);
  CallMavMeshEvent(*record, record->navmeshIndex, true, &entity);
}

int GMEntityZoneComponet::MaskToIndex(int mask) {
  const auto bits = static_cast<unsigned>(mask);
  // A mask of 8 gives index 3; 0, or a mix such as 6, has no single index and gives -1.
  return std::has_single_bit(bits) ? std::countr_zero(bits) : -1;
}

bool GMEntityZoneComponet::CheckEntersContains(const EntityZone& record, const Zone& zone) {
  return record.enters && std::ranges::find(*record.enters, zone) != record.enters->end();
}

bool GMEntityZoneComponet::IsTracked(const Record& record) {
  const Record* present = m_EntityMap.Find(record->entityId);
  // Compares the record, not just the id: an entity removed and added again has a new record, and
  // work on the old one must stop.
  return present && *present == record;
}

bool GMEntityZoneComponet::IsPresent(const Zone& zone) {
  return std::ranges::find(m_AllZone, zone) != m_AllZone.end();
}

void GMEntityZoneComponet::CallEvent(const EntityZone& record, const ZoneArea& zone, bool enter,
                                     GMEntity* entity) {
  if (zone.onChange) {
    // A copy, because RemoveArea or Clear may reset the zone's callback while it runs.
    const Callback<void(bool)> onChange = zone.onChange;
    CallLogged([&] { onChange(enter); });
    // The callback may have taken the zone away again: the entity then hears only of that.
    if (enter && !(record.enters &&
                   std::ranges::any_of(*record.enters, [&](const Zone& z) { return z.get() == &zone; })))
      return;
  }
  std::shared_ptr<GMEntity> found;
  if (!entity) {
    // Clear passes no entity, so it is looked up here and held for the call; if it is gone, only
    // the zone's callback has heard.
    found = GMEntityRegistry::GetEntity(record.entityId);
    entity = found.get();
  }
  if (entity) entity->Zone_OnZoneArea(enter, zone.areaName, zone.areaType);
}

void GMEntityZoneComponet::CallMavMeshEvent(const EntityZone& record, int index, bool enter,
                                            GMEntity* entity) {
  std::shared_ptr<GMEntity> found;
  if (!entity) {
    found = GMEntityRegistry::GetEntity(record.entityId);
    entity = found.get();
  }
  // The index takes the place of the area type, under the name "none". It is not put among the
  // entered zones, so IsTypeContains does not see it.
  if (entity) entity->Zone_OnZoneArea(enter, "none", index);
}

void GMEntityZoneComponet::OnDrawGizmos() {
  for (const Zone& zone : m_AllZone) {
    const bool inside = std::ranges::any_of(
        m_EntityMap, [&](const auto& each) { return CheckEntersContains(*each.second, zone); });
    const float y = zone->miny;
    // Corners 4 and 3 are swapped to go around the zone; in stored order the outline would cross
    // itself.
    const std::array<Vector3, 4> outline{Vector3(zone->x1, y, zone->z1), Vector3(zone->x2, y, zone->z2),
                                         Vector3(zone->x4, y, zone->z4), Vector3(zone->x3, y, zone->z3)};
    DebugLines::DrawPolyline(outline, true, inside ? Color::green : Color::red);
  }
}

}  // namespace waystone
