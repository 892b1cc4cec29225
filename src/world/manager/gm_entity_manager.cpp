/*
 * Owns the life of entities, from creation through caching and revival to the pool, and drives
 * their frame steps. An active entity is in m_EntityMap by id and in s_Records by place; the
 * records are what the late step and the gizmos walk, and a removal leaves a hole there until a
 * sweep. Entities without a skin queue in m_WaitCreateMap, from which one is taken per frame
 * unless creation is paused. Initialize must come before any creation, since it builds the nodes
 * and services the rest relies on.
 */
#include "world/manager/gm_entity_manager.h"

#include "core/camera/xcamera.h"
#include "core/collections/object_pool.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/call_logged.h"
#include "core/logging/xlogger.h"
#include "engine/objects/frame.h"
#include "engine/objects/layers.h"
#include "engine/objects/time.h"
#include "engine/physics/physics.h"
#include "scene/entities.h"
#include "scene/quality/quality_manager.h"
#include "scene/scenery/xgrass_interactive_manager.h"
#include "scene/shadows/xproj_shadow.h"
#include "world/areas/gm_entity_n_grid_component.h"
#include "world/areas/gm_entity_zone_componet.h"
#include "world/components/entity_logger_component.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/entity/gm_entity_hot_radius_componet.h"
#include "world/hud/head_hud_registry.h"
#include "world/manager/gm_entity_visible_componet.h"
#include "world/manager/gm_entity_world.h"
#include "world/movement/gm_entity_move.h"

namespace waystone {
namespace {

/// Where deleted entities wait, below anything a camera or a tap reaches.
constexpr float c_PoolDepth = -999999;
/// How far the hero bends the grass.
constexpr float c_GrassRange = 6;

using EntityPool = Pool<GMEntity>;

}  // namespace

GMEntityManager::GMEntityManager() = default;

// Repeated calls return at once. Creation starts paused, so skins wait until pauseCreate is set to
// false.
void GMEntityManager::Initialize() {
  if (s_IsInit) return;
  s_IsInit = true;
  SceneObject& object = SceneObject::CreateService("GMEntityManager");
  s_Transform = object.transform();
  m_Instance = object.AddComponent<GMEntityManager>();
  s_PauseCreate = true;
  InstallPassResolver(ResolvePass);
  object.AddComponent<EntityLoggerComponent>();
  object.AddComponent<EntityCallComponent>();
  // The nodes come before the services because HeadHUDRegistry::Initialize is handed s_Pool_HUD.
  BuildNodes();
  BuildServices(object);
  SeparateEntityLayer();
  QualityManager::onChange.Add(
      {m_Instance.Get(), [](QualityManager::QualityLevel last, QualityManager::QualityLevel current) {
         GlobalQualityOnChange(static_cast<int>(last), static_cast<int>(current));
       }});
  Entities::Install(std::make_shared<GMEntityWorld>());
  // The maps are static and would outlive the frame loop, so their entities are let go here,
  // together with the local, hero and circle references. The pass is invalidated because it holds
  // raw pointers to some of them.
  Frame::AtExit([] {
    m_EntityMap.Clear();
    ClearOrder();
    ++s_EntityMapChanges;
    m_WaitCreateMap.Clear();
    m_CacheMap.Clear();
    m_eTypeEntityMap.Clear();
    s_LocalEntity = s_heroEntity = s_localCircleEntity = nullptr;
    InvalidatePass();
    EntityPool::pool().ClearAll();
  });
}

void GMEntityManager::BuildNodes() {
  const auto node = [](std::string name) {
    Transform& child = SceneObject::Create(std::move(name)).transform();
    EngineExtension::SetParentOEx(child, s_Transform);
    // They hold entities by the thousand, in no order that anything reads.
    child.set_childrenInAnyOrder(true);
    return Handle<Transform>(child);
  };
  s_Actives = node("GMEntity_Actives");
  s_Cache = node("GMEntity_Cache");
  s_Pool = node("GMEntity_Pool");
  s_Pool_HUD = node("GMEntity_Pool_HUD");
}

// The pass is invalidated last, once the hot radius component and the culling group exist, so that
// the next ResolvePass picks up the new ones.
void GMEntityManager::BuildServices(SceneObject& object) {
  auto& culling = object.AddComponent<XCullingGroup>();
  s_EntityCullingGroup = culling;
  culling.set_targetCamera(XCamera::mainCamera());
  GMEntityDefine::AttachCullingGroup(s_EntityCullingGroup);
  culling.onVisibleEvent = [](XCullingGroup::ICulling& entity, bool visible) {
    OnCullingGroupVisibleChange(entity, visible);
  };
  s_EntityVisibleComponet = object.AddComponent<GMEntityVisibleComponet>();
  HeadHUDRegistry::Initialize(object, s_Pool_HUD);
  s_EntityHotRadiusComponet = object.AddComponent<GMEntityHotRadiusComponet>();
  s_EntityZoneComponet = object.AddComponent<GMEntityZoneComponet>();
  auto& grid = object.AddComponent<GMEntityNGridComponent>();
  grid.totalSize = GMEntityDefine::values().ngridMaxSize;
  grid.set_cellSize(GMEntityDefine::values().ngridCellSize);
  s_EntityNGridComponet = grid;
  InvalidatePass();
}

// Entities pass through one another and through the Default layer. A configured layer outside 0 to
// c_Count - 1 leaves the collision settings untouched.
void GMEntityManager::SeparateEntityLayer() {
  const int entityLayer = GMEntityDefine::values().entityLayer;
  if (entityLayer < 0 || entityLayer >= Layers::c_Count) return;
  Physics::IgnoreLayerCollision(entityLayer, entityLayer);
  Physics::IgnoreLayerCollision(entityLayer, Layers::NameToLayer("Default"));
}

// Throws when the manager is not initialized, but a failure during setup is only logged and the
// entity is still returned, possibly unregistered. SetBaseData has to precede the registration,
// which reads the id and type from the entity. A pooled entity keeps its scene object, so one is
// created only if the entity has none.
GMEntityManager::Entity GMEntityManager::CreateEntity(int etype) {
  if (!s_IsInit || !s_Actives) throw Error("GMEntityManager.CreateEntity: the manager is not initialized");
  ++s_CurrFrameCreateCount;
  Entity entity = EntityPool::Get();
  const int id = GetGUID();
  try {
    Handle<SceneObject> object = entity->sceneObject();
    if (!object) object = SceneObject::Create({}, s_Actives);
    object->tag = "Player";
    entity->SetBaseData(id, etype, object);
    PlaceUnder(*entity, s_Actives);
    object->SetActive(true);
    RegisterEntity(entity);
    AddToTypeList(entity);
  } catch (const std::exception& failure) {
    XLogger::ERROR_Format("GMEntityManager.CreateEntity  {0}", failure.what());
  }
  return entity;
}

void GMEntityManager::PlaceUnder(GMEntity& entity, const Handle<Transform>& node) {
  EngineExtension::SetParentOEx(*entity.transform(), node);
}

// The place is taken before the push, so it is the index of the new record: with 7 records, holes
// included, the entity gets place 7. WriteRecord follows the push because the record must exist by
// then.
void GMEntityManager::AddActive(int id, const Entity& entity) {
  m_EntityMap.Add(id, entity);
  entity->m_RecordPlace = Count(s_Records);
  s_Records.push_back({.entity = entity.get()});
  entity->WriteRecord();
  ++s_EntityMapChanges;
}

void GMEntityManager::RemoveActive(int id) {
  const Entity* found = m_EntityMap.Find(id);
  if (!found) return;
  // A hole, so that a removal is no search and a walk under way keeps its places.
  int& order = (*found)->m_RecordPlace;
  if (GMEntityRecord* record = RecordAt(order, **found)) {
    if (record->lateUpdate) --s_LateRecords;
    *record = {};
    ++s_OrderHoles;
  }
  order = -1;
  m_EntityMap.Remove(id);
  ++s_EntityMapChanges;
  // Sweeps once holes outnumber live records. With 10 records, 5 holes give 10 > 10 and nothing
  // moves; a sixth gives 12 > 10. During a walk the sweep does nothing and the holes stay for a
  // later one.
  if (s_OrderHoles * 2 > Count(s_Records)) SweepOrder();
}

// Closes the holes, keeps the order of the rest and renumbers every entity left. It must not run
// during a walk, whose index would then skip entities. s_LateRecords needs no change, as
// RemoveActive already took the removed ones off.
void GMEntityManager::SweepOrder() {
  if (s_OrderHoles == 0 || s_Walking > 0) return;
  std::erase_if(s_Records, [](const GMEntityRecord& record) { return !record.entity; });
  for (int i = 0; i < Count(s_Records); ++i) s_Records[i].entity->m_RecordPlace = i;
  s_OrderHoles = 0;
}

void GMEntityManager::ClearOrder() {
  s_Records.clear();
  s_LateRecords = 0;
  s_OrderHoles = 0;
}

void GMEntityManager::RegisterEntity(const Entity& entity) {
  AddActive(entity->entityId(), entity);
  s_EntityCullingGroup->AddCullingObject(*entity);
}

// Remembers both the list and the slot, which lets RemoveFromTypeList find the entity without a
// search.
void GMEntityManager::AddToTypeList(const Entity& entity) {
  GMEntity::ManagerPlaces& places = entity->m_ManagerPlaces;
  places.type = entity->entityType;
  if (std::vector<Entity>* list = m_eTypeEntityMap.Find(places.type)) {
    places.typeList = Count(*list);
    list->push_back(entity);
  } else {
    places.typeList = 0;
    m_eTypeEntityMap.Add(places.type, {entity});
  }
}

// A revived entity stays in the list of the type it was created with, whatever its type now. The
// last of the list takes the place of the one removed: a list of a type is in no promised order.
void GMEntityManager::RemoveFromTypeList(const Entity& entity) {
  // Removing B from A, B, C, D moves D into slot 1, records 1 as D's slot and drops the tail.
  // Setting the slot to -1 makes a second removal return early, and the comparison with the entity
  // guards against a stale slot.
  GMEntity::ManagerPlaces& places = entity->m_ManagerPlaces;
  std::vector<Entity>* list = m_eTypeEntityMap.Find(places.type);
  const int slot = std::exchange(places.typeList, -1);
  if (!list || slot < 0 || slot >= Count(*list) || (*list)[slot] != entity) return;
  if (slot != Count(*list) - 1) {
    (*list)[slot] = std::move(list->back());
    (*list)[slot]->m_ManagerPlaces.typeList = slot;
  }
  list->pop_back();
}

// On a hit the entity comes back under the given id. On a miss a new one is created under an id
// from GetGUID, so callers must read the id from the result.
GMEntityManager::Entity GMEntityManager::CreateCacheEntity(int etype, int id) {
  if (!s_IsInit) throw Error("GMEntityManager.CreateCacheEntity: the manager is not initialized");
  if (const Entity* cached = m_CacheMap.Find(id)) return Revive(etype, id, *cached);
  Entity entity = CreateEntity(etype);
  XLogger::WARNING_Format("GMEntityManager.CreateCacheEntity cache not hit etype = {0} id = {1} ", etype, id);
  return entity;
}

GMEntityManager::Entity GMEntityManager::Revive(int etype, int id, const Entity& cached) {
  // A copy, because the argument refers to the entry in m_CacheMap that is removed below. That
  // removal is the last step, so when an earlier one throws the entity remains cached.
  Entity entity = cached;
  try {
    PlaceUnder(*entity, s_Actives);
    entity->SetBaseData(id, etype, entity->sceneObject());
    AddActive(id, entity);
    // Puts the entity in the queue, so CreateOneSkin builds its skin again in its turn.
    m_WaitCreateMap.Add(id, entity);
    m_CacheMap.Remove(id);
  } catch (const std::exception& failure) {
    XLogger::ERROR_Format("GMEntityManager.CreateCacheEntity  {0}", failure.what());
  }
  return entity;
}

// Returns false for an id that is already cached or not active. Unlike DeleteEntity, it leaves the
// entity in the culling group and its type list, which is why Revive adds it to neither.
bool GMEntityManager::CacheEntity(int id) {
  if (m_CacheMap.ContainsKey(id)) {
    XLogger::ERROR_Format("GMEntityManager.CacheEntity exist entity {0}", id);
    return false;
  }
  const Entity* found = m_EntityMap.Find(id);
  if (!found) return false;
  const Entity entity = *found;
  m_WaitCreateMap.Remove(id);
  s_EntityVisibleComponet->RemoveMaxCountEntity(*entity);
  entity->Release();
  s_EntityHotRadiusComponet->LeaveEntity(id);
  PlaceUnder(*entity, s_Cache);
  entity->sceneObject()->SetActive(false);
  RemoveActive(id);
  m_CacheMap.Add(id, entity);
  return true;
}

bool GMEntityManager::DeleteEntity(int id) {
  const Entity* found = m_EntityMap.Find(id);
  if (!found) return false;
  // Owns the entity through the rest of the function; the pointer into the map is not usable after
  // RemoveActive.
  const Entity entity = *found;
  m_WaitCreateMap.Remove(id);
  s_EntityCullingGroup->RemoveCullingObject(*entity);
  s_EntityVisibleComponet->RemoveMaxCountEntity(*entity);
  RemoveActive(id);
  RemoveFromTypeList(entity);
  entity->SetPosition(0, c_PoolDepth, 0);
  entity->Release();
  s_EntityHotRadiusComponet->LeaveEntity(id);
  // The release may have moved it; a pooled entity waits below the world, out of every tap's reach.
  entity->SetPosition(0, c_PoolDepth, 0);
  EntityPool::Release(entity);
  entity->transform()->SetParent(s_Pool, true);
  return true;
}

void GMEntityManager::OnUpdate() { FrameUpdate(Time::deltaTime()); }

// Scripts run first, so an entity they create is already active when the entities are updated.
// That update may queue entities for a skin, and CreateOneSkin can serve them in the same frame.
// The creation count is reset last and so counts creations since the previous update.
void GMEntityManager::FrameUpdate(float deltaTime) {
  if (onUpdateEvent) CallLogged([] { onUpdateEvent(); });
  UpdateEntities(deltaTime);
  if (!pauseCreate()) CreateOneSkin();
  s_CurrFrameCreateCount = 0;
}

// Entities are never freed during a frame: a deleted one waits in the pool, a cached one in the cache.
void GMEntityManager::UpdateEntities(float deltaTime) {
  // The sweep has to come before the walk is opened, since SweepOrder refuses to work during one.
  SweepOrder();
  const Walk walk;
  GMEntity::UpdateActive(deltaTime, TrackWaiting);
}

// The pass carries plain pointers instead of handles, together with the count of destroyed objects
// and the change number it was resolved at. Code that replaces something read here has to call
// InvalidatePass, as set_heroEntity does. A missing hero gives a null root.
GMEntityPass GMEntityManager::ResolvePass(uint64_t changes) {
  const auto rootOf = [](const Entity& entity) { return entity ? entity->transform().Get() : nullptr; };
  return {
      .hotRadius = s_EntityHotRadiusComponet.Get(),
      .culling = s_EntityCullingGroup.Get(),
      .cullingInstance = s_EntityCullingGroup.instanceId(),
      .hero = s_heroEntity.get(),
      .circleHero = s_localCircleEntity.get(),
      .heroRoot = rootOf(s_heroEntity),
      .destroyedCount = Object::destroyedCount(),
      .changes = changes,
  };
}

// Keeps the queue in step with skinInitFrameCount: above zero an active entity without a skin is
// queued once, otherwise it is taken off.
void GMEntityManager::TrackWaiting(GMEntity& entity) {
  if (entity.skinInitialized() || entity.entityId() <= 0) return;
  const Entity* active = m_EntityMap.Find(entity.entityId());
  if (!active) return;
  const bool waiting = m_WaitCreateMap.ContainsKey(entity.entityId());
  if (entity.skinInitFrameCount > 0) {
    if (!waiting) m_WaitCreateMap.Add(entity.entityId(), *active);
  } else if (waiting) {
    m_WaitCreateMap.Remove(entity.entityId());
  }
}

// With five entities waiting, the last gets its turn in the fifth unpaused frame, which spreads
// the cost of building skins.
void GMEntityManager::CreateOneSkin() {
  if (m_WaitCreateMap.Count() == 0) return;
  // Taken off by its id: the scripts' creation callback may delete or cache it first.
  const int id = m_WaitCreateMap.GetKey(0);
  const Entity entity = m_WaitCreateMap.GetValue(0);
  struct TakeOff {
    int id;
    // A destructor runs when WaitCreate throws as well, so a failing entity does not keep the
    // first place and block the others.
    ~TakeOff() { m_WaitCreateMap.Remove(id); }
  } takeOff{id};
  entity->WaitCreate();
}

void GMEntityManager::OnLateUpdate() { FrameLateUpdate(Time::deltaTime()); }

void GMEntityManager::FrameLateUpdate(float deltaTime) {
  if (s_LateRecords > 0) LateUpdateEntities(deltaTime);
  HeadHUDRegistry::LateUpdate();
}

void GMEntityManager::LateUpdateEntities(float deltaTime) {
  SweepOrder();
  const Walk walk;
  // The count is fixed at the start, so entities added by a late step wait for the next frame. The
  // second bound in the loop covers records being cleared meanwhile.
  const int count = Count(s_Records);
  // The records say which entities take the step: the others are not read.
  for (int i = 0; i < count && i < Count(s_Records); ++i) {
    if (s_Records[i].lateUpdate && s_Records[i].entity) s_Records[i].entity->LateUpdate(deltaTime);
  }
}

void GMEntityManager::OnDrawGizmos() {
  SweepOrder();
  const Walk walk;
  for (size_t i = 0; i < s_Records.size(); ++i) {
    if (s_Records[i].entity) s_Records[i].entity->OnDrawGizmos();
  }
}

// Null is allowed: it detaches the grid, switches it off and empties it, and clears the shadow
// centre. A new hero does not switch the grid on; set_pauseCreate does that.
void GMEntityManager::set_heroEntity(Entity entity) {
  const Handle<Transform> root = entity ? entity->transform() : nullptr;
  if (GMEntityNGridComponent* grid = s_EntityNGridComponet.Get()) {
    grid->set_referenceTarget(root);
    if (!entity) {
      grid->set_enabled(false);
      grid->Clear();
    }
  }
  if (XProjShadow* shadows = XProjShadow::scene().Get()) shadows->centerTransform = root;
  if (root) XGrassInteractiveManager::Register(root, c_GrassRange);
  s_heroEntity = std::move(entity);
  InvalidatePass();
}

// Pausing stops more than skins: culling and the grid are disabled and the hot radius component is
// locked. Each service is checked because it may already be gone, and without an instance the call
// changes nothing.
void GMEntityManager::set_pauseCreate(bool pause) {
  if (!m_Instance) return;
  s_PauseCreate = pause;
  if (s_EntityCullingGroup && s_EntityCullingGroup->cullingGroup()) {
    s_EntityCullingGroup->cullingGroup()->enabled = !pause;
  }
  if (s_EntityNGridComponet) s_EntityNGridComponet->set_enabled(!pause);
  if (s_EntityHotRadiusComponet) s_EntityHotRadiusComponet->pauseLock = pause;
}

void GMEntityManager::OnCullingGroupVisibleChange(XCullingGroup::ICulling& object, bool visible) {
  // The group reports any ICulling, so objects that are not entities are passed over.
  auto* entity = dynamic_cast<GMEntity*>(&object);
  if (!entity || !s_EntityVisibleComponet) return;
  if (visible) {
    s_EntityVisibleComponet->AddMaxCountEntity(*entity);
  } else {
    s_EntityVisibleComponet->RemoveMaxCountEntity(*entity);
  }
}

// Only entities with a skin are refreshed.
void GMEntityManager::GlobalQualityOnChange(int /*last*/, int /*current*/) {
  for (int i = 0; i < m_EntityMap.Count(); ++i) {
    const Entity entity = m_EntityMap.GetValue(i);
    if (entity->skinInitialized()) entity->Skin_UpdateAvatarQuality();
  }
}

void GMEntityManager::OnDestroy() {
  s_PauseCreate = false;
  set_localEntity(nullptr);
  // Goes through the setter while the entities still exist, so the grid, the shadows and the pass
  // drop the hero before the active entities are disposed of.
  set_heroEntity(nullptr);
  for (int i = 0; i < m_EntityMap.Count(); ++i) m_EntityMap.GetValue(i)->Dispose();
  m_EntityMap.Clear();
  ClearOrder();
  ++s_EntityMapChanges;
  GMEntity::onMoveEvent = nullptr;
  GMEntityMove::ClearStatics();
  GMEntity::onCreateEvent = nullptr;
  GMEntity::onPartChangeEvent = nullptr;
  GMEntity::onZoneAreaEvent = nullptr;
  GMEntity::onVisibleEvent = nullptr;
  onUpdateEvent = nullptr;
  HeadHUDRegistry::OnManagerDestroy();
  // The handler was added in Initialize with this instance as its owner, so it is removed by that
  // owner here.
  QualityManager::onChange.RemoveAllOf(*this);
}

}  // namespace waystone
