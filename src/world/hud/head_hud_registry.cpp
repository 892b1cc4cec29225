/*
 * Keeps each live display in two places that change together: a map by type and entity for
 * lookups, and a flat list whose order decides load turns and updates. A released display leaves
 * both and waits in a cache under its guid. In each frame the budget step first marks which
 * displays may show; the pass then sorts if asked, starts at most one load and updates the whole
 * list. Adding or removing a display raises currFrameHUDAddRemove, which starts the budget's
 * clock, and the pass lowers it at its end.
 */
#include "world/hud/head_hud_registry.h"

#include <algorithm>

#include "core/camera/xcamera.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/call_logged.h"
#include "core/logging/xlogger.h"
#include "engine/base/error.h"
#include "engine/canvas/canvas.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/render/cameras/camera.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"
#include "world/hud/hud_float.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

/// Game time between two drawing sorts.
constexpr float c_SortInterval = 0.5f;
constexpr int c_NoCache = -1;

bool InSlots(int idx) { return idx >= 0 && idx < HeadHUDRegistry::c_CameraSlots; }

/// Marks the frame's pass. The pass reuses one copy of the list, which a script callback that ran
/// the pass again from inside it would overwrite: such a call is an error for that callback.
class PassMark {
 public:
  // Throws before taking the mark. A constructor that throws gets no destructor call, so the outer
  // pass keeps its mark until it ends itself.
  PassMark() {
    if (s_InPass) throw Error("GMEntityManager.HUD_Update called from inside its own pass");
    s_InPass = true;
  }
  PassMark(const PassMark&) = delete;
  PassMark& operator=(const PassMark&) = delete;
  ~PassMark() { s_InPass = false; }

 private:
  static inline bool s_InPass = false;
};

}  // namespace

void HeadHUDRegistry::Initialize(SceneObject& manager, Handle<Transform> pool) {
  s_Pool_HUD = std::move(pool);
  s_VisibleComponet = manager.AddComponent<GMEntityVisibleHUDComponet>();
  Frame::AtExit(ClearAll);
}

void HeadHUDRegistry::ClearAll() {
  m_CacheHeadHUDMap.Clear();
  m_EntityHeadHUDMap.Clear();
  m_AllHUDObject.clear();
  m_Walk.clear();
  camerasHUD = {};
  headHudContainer = nullptr;
  s_CheckedContainer = nullptr;
  s_ContainerCanvas = nullptr;
  s_WarnedDrawer = nullptr;
  s_WarnedInterface = nullptr;
  onHUDCompleteEvent = nullptr;
  HUDFloat::Clear();
}

// The budget step has to come before the pass: it reads currFrameHUDAddRemove, which the pass
// clears, and a display it grants can load and update in the same frame.
void HeadHUDRegistry::LateUpdate() {
  if (s_VisibleComponet) s_VisibleComponet->XLateUpdate();
  HUD_Update();
  HUDFloat::HUDFloat_Update();
}

// Returns null for an unknown entity. If the type and entity already have a display, that one is
// returned as it is and the other arguments are ignored. assetName and type shape a newly made
// display; one from the cache gets a new owner, bone and container.
HeadHUDRegistry::HUD HeadHUDRegistry::HUD_CreateHeadHUDObject(
    int type, int eid, const std::string& assetName, int cacheId,
    const std::optional<std::string>& targetBoneName) {
  if (!GMEntityRegistry::GetEntity(eid)) return nullptr;
  EntityHUDMap* byEntity = m_EntityHeadHUDMap.Find(type);
  if (!byEntity) {
    m_EntityHeadHUDMap.Add(type, {});
    byEntity = m_EntityHeadHUDMap.Find(type);
  }
  if (const HUD* existing = byEntity->Find(eid)) return *existing;
  HUD hud = TakeFromCache(cacheId);
  if (!hud) hud = std::make_shared<EntityHUDObject>(assetName, type, eid);
  Place(*hud, eid, targetBoneName);
  byEntity->Add(eid, hud);
  m_AllHUDObject.push_back(hud);
  currFrameHUDAddRemove = true;
  return hud;
}

HeadHUDRegistry::HUD HeadHUDRegistry::TakeFromCache(int cacheId) {
  if (cacheId == c_NoCache) return nullptr;
  const HUD* cached = m_CacheHeadHUDMap.Find(cacheId);
  if (!cached) return nullptr;
  // Copied before the removal, because `cached` points into the map and the entry goes with it.
  HUD hud = *cached;
  m_CacheHeadHUDMap.Remove(cacheId);
  // A new display asks for sorting when its load completes; a cached one may have loaded long ago,
  // so the request is made here.
  sortDir = true;
  return hud;
}

void HeadHUDRegistry::Place(EntityHUDObject& hud, int eid, const std::optional<std::string>& bone) {
  hud.container = headHudContainer;
  if (hud.sceneObject) {
    hud.sceneObject->SetActive(true);
    EngineExtension::SetParentEx(*hud.transform, headHudContainer);
  }
  hud.SetVisible(true);
  hud.entityId = eid;
  hud.SetTargetBoneName(bone, -1);
}

// `hud` must be the caller's own copy of the pointer, since a reference to the map's or the list's
// element would change or die during the removals. The inner map of a type stays even when empty.
void HeadHUDRegistry::Forget(int type, int eid, const HUD& hud) {
  if (EntityHUDMap* byEntity = m_EntityHeadHUDMap.Find(type)) byEntity->Remove(eid);
  std::erase(m_AllHUDObject, hud);
  currFrameHUDAddRemove = true;
}

void HeadHUDRegistry::HUD_RemoveHeadHUDObject(int type, int eid) {
  const HUD hud = HUD_GetHeadHUDObject(type, eid);
  if (!hud) return;
  hud->Dispose();
  Forget(type, eid, hud);
}

bool HeadHUDRegistry::HUD_CacheHeadHUDObject(int type, int eid) {
  const HUD hud = HUD_GetHeadHUDObject(type, eid);
  if (!hud) return false;
  if (hud->sceneObject) {
    hud->sceneObject->SetActive(false);
    EngineExtension::SetParentEx(*hud->transform, s_Pool_HUD);
  }
  hud->ReleasePool();
  Forget(type, eid, hud);
  // The guid is the id to pass as cacheId later: a display stored with guid 12 comes back for
  // cacheId 12, once, since taking it removes the entry.
  m_CacheHeadHUDMap.Set(hud->guid, hud);
  return true;
}

HeadHUDRegistry::HUD HeadHUDRegistry::HUD_GetHeadHUDObject(int type, int eid) {
  const EntityHUDMap* byEntity = m_EntityHeadHUDMap.Find(type);
  if (!byEntity) return nullptr;
  const HUD* hud = byEntity->Find(eid);
  return hud ? *hud : nullptr;
}

void HeadHUDRegistry::HUD_OnLoadCompleteHUDObject(EntityHUDObject& hud) {
  sortDir = true;
  if (onHUDCompleteEvent) CallLogged([&] { onHUDCompleteEvent(hud.guid); });
}

void HeadHUDRegistry::HUD_SetCamera(Handle<Camera> camera, int idx) {
  if (camera && InSlots(idx)) camerasHUD[idx] = std::move(camera);
}

void HeadHUDRegistry::HUD_DelCamera(int idx) {
  if (InSlots(idx) && camerasHUD[idx]) camerasHUD[idx] = nullptr;
}

Handle<Camera> HeadHUDRegistry::CameraAt(int idx) { return InSlots(idx) ? camerasHUD[idx] : nullptr; }

void HeadHUDRegistry::HUD_Update() {
  const PassMark pass;
  const float now = Time::time();
  // The request stays set until the interval has passed: after a sort at 10.0 s, one made at 10.2
  // s is served by the first pass after 10.5 s.
  if (sortDir && now - sortLastTime > c_SortInterval) {
    sortDir = false;
    sortLastTime = now;
    if (sortAll) {
      HUD_SortHeadAllEntity();
    } else {
      HUD_SortTopLocalPlyer();
    }
  }
  CheckContainerCamera();
  LoadAndUpdateAll();
  currFrameHUDAddRemove = false;
}

// The 2D displays are placed through the interface camera. A container drawn by another camera
// puts them all at the wrong place, so that is said once for each pair of cameras.
void HeadHUDRegistry::CheckContainerCamera() {
  if (!EntityHUDObject::use2DLayer || !headHudContainer) return;
  if (s_CheckedContainer != headHudContainer) {
    s_CheckedContainer = headHudContainer;
    s_ContainerCanvas = headHudContainer->GetComponentInParent<Canvas>();
  }
  if (!s_ContainerCanvas) return;
  // A nested canvas is drawn by its root's camera, so the root is asked. An overlay root has no
  // drawing camera, which leaves `drawer` null and ends the check.
  const Canvas& root = s_ContainerCanvas->rootCanvas();
  const Handle<Camera> drawer =
      root.effectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera();
  const Handle<Camera> gui = XCamera::guiCamera();
  if (!drawer || !gui || drawer == gui || (drawer == s_WarnedDrawer && gui == s_WarnedInterface)) return;
  s_WarnedDrawer = drawer;
  s_WarnedInterface = gui;
  XLogger::WARNING_Format(
      "GMEntityManager.HUD_Update: the head displays' canvas is drawn by the camera {0}, but they are placed "
      "through the interface camera {1}, the first tagged \"GUICamera\"",
      drawer->sceneObject().name(), gui->sceneObject().name());
}

// A hidden display declines its load without spending the frame's turn, so a later shown one loads.
//
// The displays lie apart on the heap: the pass asks for the fields of those a few ahead, and then
// for what they placed last frame, so that those loads overlap with this display's work. The copy
// keeps every display of the walk alive.
void HeadHUDRegistry::LoadAndUpdateAll() {
  constexpr size_t c_FieldsAhead = 8;
  constexpr size_t c_TouchedAhead = 4;
  m_Walk.assign(m_AllHUDObject.begin(), m_AllHUDObject.end());
  // A pause counts as a turn already used, so no load starts while the displays still update.
  bool turnUsed = GMEntityRegistry::pauseCreate();
  const size_t count = m_Walk.size();
  for (size_t i = 0; i < std::min(count, c_FieldsAhead); ++i) m_Walk[i]->PrefetchFields();
  for (size_t i = 0; i < count; ++i) {
    if (i + c_FieldsAhead < count) m_Walk[i + c_FieldsAhead]->PrefetchFields();
    if (i + c_TouchedAhead < count) m_Walk[i + c_TouchedAhead]->PrefetchTouched();
    const HUD& hud = m_Walk[i];
    if (!turnUsed && hud->isNeedLoad && hud->IsVisible()) {
      hud->LoadAsset();
      turnUsed = true;
    }
    hud->Update();
  }
  // The copy holds no display past the frame.
  m_Walk.clear();
}

// Sorts the list itself, so load turns follow distance too, until the budget step next orders it
// by priority. Displays without a transform are passed over but still use up an index.
void HeadHUDRegistry::HUD_SortHeadAllEntity() {
  std::stable_sort(m_AllHUDObject.begin(), m_AllHUDObject.end(),
                   [](const HUD& a, const HUD& b) { return m_comparer.Compare(*a, *b); });
  const GMEntityRegistry::Entity& local = GMEntityRegistry::localEntity();
  for (int i = 0; i < static_cast<int>(m_AllHUDObject.size()); ++i) {
    EntityHUDObject& hud = *m_AllHUDObject[i];
    if (!hud.transform) continue;
    if (local && hud.entityId == local->entityId()) {
      hud.transform->SetAsLastSibling();
    } else {
      hud.transform->SetSiblingIndex(i);
    }
  }
}

// Leaves the list and the order of the other displays alone. If the local entity has displays of
// several types, the type visited last ends in front.
void HeadHUDRegistry::HUD_SortTopLocalPlyer() {
  const GMEntityRegistry::Entity& local = GMEntityRegistry::localEntity();
  if (!local) return;
  for (int i = 0; i < m_EntityHeadHUDMap.Count(); ++i) {
    const HUD* hud = m_EntityHeadHUDMap.GetValue(i).Find(local->entityId());
    if (hud && (*hud)->transform) (*hud)->transform->SetAsLastSibling();
  }
}

// Two displays without a transform, or two with one while there is no main camera, count as equal
// and keep their order in the stable sort. At distances 20 and 5 the one at 20 goes first.
bool HUDObjectComparer::Compare(const EntityHUDObject& a, const EntityHUDObject& b) const {
  const Handle<Transform> eye = XCamera::mainCameraTransform();
  if (!a.transform || !b.transform) return a.transform && !b.transform;
  if (!eye) return false;
  const Vector3 at = eye->position();
  return Distance(a.transform->position(), at) > Distance(b.transform->position(), at);
}

bool HUDVisibleObjectComparer::Compare(const EntityHUDObject& a, const EntityHUDObject& b) const {
  const GMEntityRegistry::Entity ea = GMEntityRegistry::GetEntity(a.entityId);
  const GMEntityRegistry::Entity eb = GMEntityRegistry::GetEntity(b.entityId);
  if (!ea || !eb) return ea && !eb;
  return ea->visibleHUDPriority > eb->visibleHUDPriority;
}

bool& GMEntityVisibleHUDComponet::nextFrameForce() { return GMEntityDefine::values().hudBudgetForced; }

// An m_LastTime of -1 means that no change is waiting. The first change starts the clock and later
// ones do not restart it: with tickTime 1, changes at 100.0 s and 100.6 s lead to one decision at
// the first frame from 101.0 s on. A forced decision also waits while the clock runs.
void GMEntityVisibleHUDComponet::XLateUpdate() {
  const float now = Time::realTime();
  if (HeadHUDRegistry::currFrameHUDAddRemove && m_LastTime == -1) m_LastTime = now;
  if (m_LastTime != -1) {
    if (now - m_LastTime < tickTime) return;
    UpdateEntityHUDVisible();
  } else if (nextFrameForce()) {
    UpdateEntityHUDVisible();
  }
  m_LastTime = -1;
  nextFrameForce() = false;
}

void GMEntityVisibleHUDComponet::UpdateEntityHUDVisible() {
  m_CullingCount.Clear();
  std::vector<HeadHUDRegistry::HUD>& all = HeadHUDRegistry::allHUDObjectList();
  // Stable, so that equal priorities keep their order.
  std::stable_sort(all.begin(), all.end(),
                   [this](const auto& a, const auto& b) { return m_Comparer.Compare(*a, *b); });
  for (const HeadHUDRegistry::HUD& hud : all) {
    const GMEntityRegistry::Entity entity = GMEntityRegistry::GetEntity(hud->entityId);
    // A display whose entity is gone keeps its flag and uses no budget.
    if (!entity) continue;
    const int limit = GMEntityDefine::GetEntityHUDTypeVisibleNum(entity->entityType);
    // A limit or a priority of -1 grants without counting. With a limit of 2 and priorities 9, 5,
    // 3 and -1 in one entity type, the display with 3 is the one culled. Displays are counted, so
    // an entity with two of them can use up both places.
    bool granted = limit == -1 || entity->visibleHUDPriority == -1;
    if (!granted) {
      if (!m_CullingCount.Find(entity->entityType)) m_CullingCount.Add(entity->entityType, 0);
      int& shown = *m_CullingCount.Find(entity->entityType);
      granted = shown < limit;
      if (granted) ++shown;
    }
    hud->SetCullingVisible(granted);
  }
}

}  // namespace waystone
