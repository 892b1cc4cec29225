#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/objects/scene_object.h"
#include "engine/script/lua_value.h"

namespace waystone {

class GMEntity;

/// Zones of the world, each a box turned about the vertical axis with a height range, and the
/// entities that are tracked through them. Every `tickFrameCount` frames each tracked entity is
/// tested: first the navigation area under it, reported as the zone "none" with the area's index,
/// then its leaves and then its enters, each told to the zone's own callback and to the entity.
/// All of it is static; the component gives it its frames. Main thread only.
///
/// Callbacks may add, remove or clear zones and tracked entities while a tick runs: the tick walks
/// what it found when it began, and reports nothing for a zone or an entity removed meanwhile.
class GMEntityZoneComponet : public Component {
 public:
  enum class ZoneAreaType { ShowBossArea = 1 };

  class ZoneArea {
   public:
    std::string areaName;
    int areaType = 0;
    float x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    float z1 = 0, z2 = 0, z3 = 0, z4 = 0;
    float miny = 0, maxy = 0;
    int guid = 0;
    int polygonLength = 0;
    std::vector<float> vertX;
    std::vector<float> vertZ;
    Callback<void(bool)> onChange;
  };
  using Zone = std::shared_ptr<ZoneArea>;

  class EntityZone {
   public:
    int entityId = 0;
    /// Null until the first enter.
    std::shared_ptr<std::vector<Zone>> enters;
    int navmeshMask = 1;
    int navmeshIndex = 0;
  };
  using Record = std::shared_ptr<EntityZone>;

  static int AddArea(std::string name, int type, float px, float py, float pz, float sx, float sy, float sz,
                     float angle, Callback<void(bool)> onChange);
  /// The point table is not read: a polygon zone has no extent.
  static int AddPolyArea(std::string name, int PolygonLength, LuaValue tab, Callback<void(bool)> onChange);
  /// By name when one is given, else by id; only the first match. No leave is reported.
  static void RemoveArea(int id, const std::string& name);
  static void AddEntity(int id);
  static void RemoveEntity(int id);
  static bool IsTypeContains(int enittyId, int type);
  static bool IsNameContains(int enittyId, const std::string& name);
  /// Reports a leave for every zone a tracked entity is in, then drops all zones.
  static void Clear();
  static int tickFrameCount() { return s_TickFrameCount; }
  static void set_tickFrameCount(int count) { s_TickFrameCount = count; }

  static const std::vector<Zone>& allZone() { return m_AllZone; }
  static int GetGUID() { return ++s_GUID; }

  // Geometry.
  static std::tuple<float, float> PointRotate(float x0, float y0, float x1, float y1, float angle);
  static float GetPointPos(float x0, float y0, float x1, float y1, float x2, float y2);
  static bool IsInRect2(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                        float x, float y);
  static bool IsInCircle(float x, float y, float cx, float cy, float radius);
  static bool IsInPolygon() { return true; }
  static bool CheckZoneContains(Vector3 position, const ZoneArea& zone);

  /// Outlines every zone on the debug overlay: red, or green where a tracked entity is inside.
  static void OnDrawGizmos();

 private:
  void OnUpdate() override;
  void OnDestroy() override { Clear(); }

  static void UpdateEntityZone(GMEntity& entity, const Record& record);
  static void UpdateNavMeshZone(GMEntity& entity, const Record& record);
  static bool CheckEntersContains(const EntityZone& record, const Zone& zone);
  static void CallEvent(const EntityZone& record, const ZoneArea& zone, bool enter, GMEntity* entity);
  static void CallMavMeshEvent(const EntityZone& record, int index, bool enter, GMEntity* entity);
  static int MaskToIndex(int mask);
  static bool IsTracked(const Record& record);
  static bool IsPresent(const Zone& zone);

  static inline int s_GUID = 0;
  static inline std::vector<Zone> m_AllZone;
  static inline DictionaryExt<int, Record> m_EntityMap;
  static inline std::vector<Zone> m_TempAreaList;
  /// The ids of one tick, as it began.
  static inline std::vector<int> m_TempIds;
  static inline int s_TickFrameCount = 5;
};

}  // namespace waystone
