#pragma once

#include <memory>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/objects/scene_object.h"
#include "scene/culling/xculling_group.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {

class GMEntity;
class GMEntityVisibleComponet;
class GMEntityHotRadiusComponet;
class GMEntityZoneComponet;
class GMEntityNGridComponent;

/// The maker of the world's entities, and the driver of their frames. Scripts call
/// `Initialize` once, then create entities by a type of their own, and name them by the id they get.
/// Ids count from 1 and are never reused; a cached entity keeps its id.
///
/// The manager owns every entity object, active, waiting for its skin, cached or pooled, and each
/// entity's scene object for the whole run. It dresses at most one entity a frame, the one that has
/// waited longest. What it made is found through `GMEntityRegistry`, whose look-ups it answers to
/// scripts as its own. All state is static; the component on the object "GMEntityManager" gives it
/// its frames. Main thread only.
///
/// Entities created or revived during the entity loop wait for the next frame; one deleted during it
/// shifts the later ones down, which may then miss that frame's step.
class GMEntityManager : public Component, public GMEntityRegistry {
 public:
  GMEntityManager();

  static void Initialize();
  static bool isInitialized() { return s_IsInit; }
  /// An error before Initialize.
  static Entity CreateEntity(int etype);
  /// The cached entity of that id, else a new one of the type, with a new id.
  static Entity CreateCacheEntity(int etype, int id);
  static bool CacheEntity(int id);
  static bool DeleteEntity(int id);
  static bool IsWaitCreate(int id) { return m_WaitCreateMap.ContainsKey(id); }
  static int GetGUID() { return ++s_GUID; }

  static Handle<XCullingGroup> entityCullingGroup() { return s_EntityCullingGroup; }
  static Handle<GMEntityVisibleComponet> entityVisibleComponet() { return s_EntityVisibleComponet; }
  static Handle<GMEntityHotRadiusComponet> entityHotRadiusComponet() { return s_EntityHotRadiusComponet; }
  static Handle<GMEntityZoneComponet> entityZoneComponet() { return s_EntityZoneComponet; }
  static Handle<GMEntityNGridComponent> entityNGridComponet() { return s_EntityNGridComponet; }
  static int currFrameCreateCount() { return s_CurrFrameCreateCount; }

  static void set_heroEntity(Entity entity);
  static void set_pauseCreate(bool pause);

  static inline Callback<void()> onUpdateEvent;

  /// The manager's own frame, as the engine runs it: the update callback, every entity's steps and
  /// at most one skin; then every entity's late step.
  static void FrameUpdate(float deltaTime);
  static void FrameLateUpdate(float deltaTime);
  /// Every active entity draws its aids on the debug-line overlay, for this frame.
  static void OnDrawGizmos();

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  static void BuildNodes();
  static void BuildServices(SceneObject& object);
  static void SeparateEntityLayer();
  static void PlaceUnder(GMEntity& entity, const Handle<Transform>& node);
  static void RegisterEntity(const Entity& entity);
  static void AddActive(int id, const Entity& entity);
  static void RemoveActive(int id);
  /// Closes the holes that removals left among the records, which the frame walks.
  static void SweepOrder();
  static void ClearOrder();
  /// While one lives, the frame's walk keeps its places: no sweep.
  struct Walk {
    Walk() { ++s_Walking; }
    ~Walk() { --s_Walking; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  };
  static void AddToTypeList(const Entity& entity);
  static void RemoveFromTypeList(const Entity& entity);
  static Entity Revive(int etype, int id, const Entity& entity);
  static GMEntityPass ResolvePass(uint64_t changes);
  static void UpdateEntities(float deltaTime);
  static void LateUpdateEntities(float deltaTime);
  static void TrackWaiting(GMEntity& entity);
  static void CreateOneSkin();
  static void GlobalQualityOnChange(int last, int current);
  static void OnCullingGroupVisibleChange(XCullingGroup::ICulling& object, bool visible);

  static inline bool s_IsInit = false;
  static inline int s_GUID = 0;
  static inline Handle<GMEntityManager> m_Instance;
  static inline Handle<Transform> s_Transform;
  static inline Handle<Transform> s_Actives;
  static inline Handle<Transform> s_Cache;
  static inline Handle<Transform> s_Pool;
  static inline Handle<Transform> s_Pool_HUD;
  /// Holes among the records since the last sweep.
  static inline int s_OrderHoles = 0;
  static inline int s_Walking = 0;
  static inline EntityMap m_WaitCreateMap;
  static inline EntityMap m_CacheMap;
  static inline Handle<XCullingGroup> s_EntityCullingGroup;
  static inline Handle<GMEntityVisibleComponet> s_EntityVisibleComponet;
  static inline Handle<GMEntityHotRadiusComponet> s_EntityHotRadiusComponet;
  static inline Handle<GMEntityZoneComponet> s_EntityZoneComponet;
  static inline Handle<GMEntityNGridComponent> s_EntityNGridComponet;
  static inline int s_CurrFrameCreateCount = 0;
};

}  // namespace waystone
