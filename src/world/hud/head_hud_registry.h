#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/objects/scene_object.h"
#include "world/hud/entity_hud_object.h"

namespace waystone {

class Camera;
class Canvas;
class GMEntityVisibleHUDComponet;

/// Draws farther displays first, so nearer ones are on top. A display without a transform sorts last.
struct HUDObjectComparer {
  bool Compare(const EntityHUDObject& a, const EntityHUDObject& b) const;
};

/// Higher head-display priority of the owning entity first; displays whose entity is gone sort last.
struct HUDVisibleObjectComparer {
  bool Compare(const EntityHUDObject& a, const EntityHUDObject& b) const;
};

/// The head displays of the entity manager: at most one per display type and entity, a cache of
/// released displays by id, one flat list of the live ones in the order they are budgeted, given
/// load turns and updated, ten camera slots, and the drawing order. Scripts reach it as statics of
/// `GMEntityManager`; the manager's late step runs `LateUpdate` after every entity's late step.
///
/// Displays added or removed by a script callback during the frame's pass are seen from the next
/// frame on: the pass walks a copy of the list. Main thread only.
class HeadHUDRegistry {
 public:
  using HUD = std::shared_ptr<EntityHUDObject>;
  using EntityHUDMap = DictionaryExt<int, HUD>;
  using TypeHUDMap = DictionaryExt<int, EntityHUDMap>;
  static constexpr int c_CameraSlots = 10;
  using Cameras = std::array<Handle<Camera>, c_CameraSlots>;
  /// Head-display types the framework knows; scripts may use any other number.
  enum class EntityHUDType { hp = 0, qipao = 1 };

  /// Called by the manager's initialisation: adds the budget component and the exit cleanup.
  static void Initialize(SceneObject& manager, Handle<Transform> pool);
  /// The budget step, the displays' frame, then the floating texts.
  static void LateUpdate();
  /// The manager is going: the scripts' callback is dropped.
  static void OnManagerDestroy() { onHUDCompleteEvent = nullptr; }

  static HUD HUD_CreateHeadHUDObject(int type, int eid, const std::string& assetName, int cacheId,
                                     const std::optional<std::string>& targetBoneName);
  static void HUD_RemoveHeadHUDObject(int type, int eid);
  static bool HUD_CacheHeadHUDObject(int type, int eid);
  static HUD HUD_GetHeadHUDObject(int type, int eid);
  static void HUD_OnLoadCompleteHUDObject(EntityHUDObject& hud);
  static void HUD_SetCamera(Handle<Camera> camera, int idx);
  static void HUD_DelCamera(int idx);
  static void HUD_Update();
  /// The camera of a slot; empty for an empty slot or an index outside the slots.
  static Handle<Camera> CameraAt(int idx);

  static const std::vector<HUD>& allHUDObject() { return m_AllHUDObject; }
  static std::vector<HUD>& allHUDObjectList() { return m_AllHUDObject; }
  static Handle<GMEntityVisibleHUDComponet> entityHUDVisibleComponet() { return s_VisibleComponet; }

  static inline Handle<RectTransform> headHudContainer;
  static inline std::string defaultHUDBoneName = "xinxidian";
  static inline Callback<void(int)> onHUDCompleteEvent;
  static inline bool sortDir = false;
  static inline float sortLastTime = 0;
  static inline bool sortAll = false;
  static inline bool currFrameHUDAddRemove = false;
  static inline Cameras camerasHUD;

 private:
  static void HUD_SortHeadAllEntity();
  static void HUD_SortTopLocalPlyer();
  static void LoadAndUpdateAll();
  static void CheckContainerCamera();
  static void Place(EntityHUDObject& hud, int eid, const std::optional<std::string>& bone);
  static HUD TakeFromCache(int cacheId);
  static void Forget(int type, int eid, const HUD& hud);
  static void ClearAll();

  static inline HUDObjectComparer m_comparer;
  static inline EntityHUDMap m_CacheHeadHUDMap;
  static inline TypeHUDMap m_EntityHeadHUDMap;
  static inline std::vector<HUD> m_AllHUDObject;
  /// The copy the frame's pass walks, kept to spare an allocation a frame.
  static inline std::vector<HUD> m_Walk;
  static inline Handle<Transform> s_Pool_HUD;
  static inline Handle<GMEntityVisibleHUDComponet> s_VisibleComponet;
  static inline Handle<RectTransform> s_CheckedContainer;
  static inline Handle<Canvas> s_ContainerCanvas;
  static inline Handle<Camera> s_WarnedDrawer;
  static inline Handle<Camera> s_WarnedInterface;
};

/// The head-display budget: per entity type only a configured number of displays show, chosen by
/// priority. It decides again `tickTime` seconds of real time after the first change of a burst, or
/// at the next frame after a budget changed. The registry drives it; it has no frame of its own.
class GMEntityVisibleHUDComponet : public Component {
 public:
  void XLateUpdate();
  void UpdateEntityHUDVisible();

  float tickTime = 1;
  float m_LastTime = -1;

 private:
  static bool& nextFrameForce();
  HUDVisibleObjectComparer m_Comparer;
  DictionaryExt<int, int> m_CullingCount;
};

}  // namespace waystone
