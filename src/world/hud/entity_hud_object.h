#pragma once

#include <memory>
#include <string>

#include "assets/loading/asset_internal_loader.h"
#include "engine/base/vector.h"
#include "engine/objects/held_pointer.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class Camera;
class CanvasGroup;
class GMEntityBehaviour;
class ImageGraphic;
class RectTransform;
class XImage;
class XRichText;

/// One interface widget floating over an entity: a health bar, a speech bubble, or any type the
/// scripts number. It owns an empty scene object under the head-display canvas node, follows a bone
/// of the entity's avatar (or its root while the bone is missing), and loads its look from a template
/// the first time the registry gives it the load turn while it is shown.
///
/// The head-display registry makes, caches and disposes it; scripts get it from the registry and call
/// its operations. A display outlives its scene object only as an empty shell: every operation then
/// does nothing. Main thread only.
class EntityHUDObject : public std::enable_shared_from_this<EntityHUDObject> {
 public:
  /// Where a 2D display waits while its camera is missing, inactive or renders nothing.
  static inline Vector3 s_VisiblePos{-9999, -9999, 0};
  /// Where a hidden display is parked once, when its visibility changes.
  static constexpr Vector3 c_HiddenPos{-5000, 0, 0};
  static inline bool use2DLayer = false;
  // Tuning values kept for the scripts; no operation here reads them.
  static inline float FADE_DISTANCE = 30.6f;
  static inline float FADE_THRESHOLD = 0;
  static inline float SIZE_THRESHOLD = 0.12f;
  /// SIZE_MAX to the scripts; the standard library owns that name in C++.
  static inline float sizeMax = 3.24f;

  EntityHUDObject(std::string assetName, int type, int entityId);
  EntityHUDObject(const EntityHUDObject&) = delete;
  ~EntityHUDObject();

  /// The next id; -1 is never handed out, since the registry reads it as "no cached display".
  static int GetGUID();
  static int& guidCounter() { return s_GUID; }

  /// Loads the template once both visibility flags are set; until then the load waits.
  void LoadAsset();
  bool IsVisible() const { return isVisible && isCullingVisible; }
  /// Placement, fade-in, delayed showing and the tween bar, for one frame.
  void Update();
  /// Starts loading the display's own fields and then, once those are in, the transforms and
  /// widgets its last `Update` read and wrote, without waiting: the registry's pass calls the first
  /// some displays ahead of the one it updates and the second fewer ahead. Changes nothing.
  void PrefetchFields() const;
  void PrefetchTouched() const;
  /// A null name follows the registry's default bone; an empty one the entity's root.
  void SetTargetBoneName(const std::optional<std::string>& boneName, int partType);
  void SetOffset(float x, float y, float z) { m_Offeset = {x, y, z}; }
  void SetTargetNullOffset(float x, float y, float z) { m_TargetNullOffeset = {x, y, z}; }
  void SetVisible(bool visible);
  void SetCullingVisible(bool visible);
  void RefreshVisible();
  void SetCameraIdx(int idx) { cameraIdx = idx; }
  void SetRadius(float r);
  void SethpBarValue(float value, bool isTween);
  void SethpBarAsset(const std::string& spriteAssetName);
  /// Transparent until `value` seconds of real time from now, plus up to `random` more.
  void SetDelayShowTime(float value, float random);
  void SetNodeAlpha(const std::string& path, float alpha);
  /// `time` is seconds per whole unit of alpha; a target of 0 or less deactivates the node at the end.
  void SetNodeFade(const std::string& path, float alpha, float time);
  /// Fades out and back `count` times, then hides the display until the scripts show it again.
  void SetFadeAnim(float time, int count);
  /// The same fade, ending fully shown.
  void SetFadeAnim2(float time, int count);
  void SetDistancetxt(const std::string& path);
  /// Resets for the registry's cache; the view stays for reuse.
  void ReleasePool();
  void Dispose();
  /// The distance label, measured to the local circle hero.
  void CalculateDistance2();
  /// Places the own transform at the target and turns it to face along its camera.
  void UpdatePosition();

  Vector3 offset() const { return enabledNullOffset ? m_TargetNullOffeset : m_Offeset; }

  bool isUseCameraSize = false;
  float cameraSizeBase = 5;
  Handle<RectTransform> container;
  Handle<Transform> target;
  Handle<CanvasGroup> canvasGroup;
  Handle<SceneObject> sceneObject;
  Handle<Transform> transform;
  Handle<SceneObject> viewSceneObject;
  Handle<Transform> viewTransform;
  Vector3 m_Offeset{0, 0, 0};
  Vector3 m_TargetNullOffeset{0, 2, 0};
  float m_lastTime = 0;
  bool enabledNullOffset = false;
  int type = 0;
  int entityId = -1;
  int guid = 0;
  float hpValue = 1;
  std::string assetName;
  bool isVisible = true;
  bool isCullingVisible = false;
  bool isNeedLoad = true;
  Handle<XImage> progressImg;
  Handle<ImageGraphic> progressTweenImg;
  Handle<ImageGraphic> progressHitImg;
  Handle<XRichText> distanceTxt;
  Handle<RectTransform> progressHitTs;
  float progressWidth = 0;
  float progressTweenSpeed = 3;
  float delayShowTime = 0;
  float fadeSpeed = 7;
  float alpha = 1;
  int cameraIdx = -1;
  bool isCircle = false;
  Handle<RectTransform> barTrans;
  std::optional<std::string> targetBoneName;
  int m_partType = -1;
  float radius = 55;
  float m_morenRadius = 55;
  float m_barMaxScale = 2;
  Handle<GMEntityBehaviour> HUDBehaviour;
  LoadHandle m_AssetInternalLoader;

 private:
  static inline int s_GUID = 0;

  void OnLoadComplete(const LoadHandle& handle);
  void StopListening();
  void InitSceneObject(Handle<SceneObject> instance);
  void BindBar();
  void BindTargetBone();
  void Update2D(Vector3 offset);
  void Update3D(Vector3 offset);
  void FadeIn();
  void StepTweenBar(float wait, bool snap);
  void HoldWhileDelayed();
  void UpdateDistance(bool toCircleHero);
  Handle<Camera> slotCamera() const;
  Handle<CanvasGroup> GroupAt(const std::string& path) const;
  void FadeView(float time, int count, bool hideAtEnd);

  Callback<void(const LoadHandle&)> m_Listener;

  // The objects a frame reads, held beside their handles so that a pass over many displays does
  // not look each one up in the object table at every use.
  HeldPointer<Transform> m_HeldTarget;
  HeldPointer<Transform> m_HeldTransform;
  HeldPointer<SceneObject> m_HeldView;
  HeldPointer<RectTransform> m_HeldContainer;
  HeldPointer<CanvasGroup> m_HeldGroup;
  HeldPointer<ImageGraphic> m_HeldTweenImg;
  /// What the last frame placed and followed, kept only to ask for it ahead of the next frame while
  /// no object was destroyed since; never read through.
  const Transform* m_TouchedTarget = nullptr;
  const Transform* m_TouchedTransform = nullptr;
  uint64_t m_HeldStamp = UINT64_MAX;
};

}  // namespace waystone
