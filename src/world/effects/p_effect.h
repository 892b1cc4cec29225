#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/loading/asset_internal_loader.h"
#include "core/curves/sport_library.h"
#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/prefetch.h"
#include "engine/objects/held_pointer.h"
#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"
#include "engine/render/shading/property_block.h"
#include "engine/tween/tween.h"
#include "world/effects/touched_memory.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {

class Animator;
class CurveMotion;
class GMEntity;
class LineRenderer;
class Material;
class ParticleSystem;
class Renderer;

/// One world effect: a root object named after its asset, the instance of the effect template under
/// it, and blocks of state named by prefix. `Loader_` chooses the template variant and takes an
/// instance from the "EffectGmObj" pool or the asset cache, or loads one; `Quality_` switches the
/// instance's children by graphics level; `Location_`, `Bone_` and the rotation block place the root
/// on an entity, its bones, a transform or a ring round an entity; `Following_`, `Line_` and `Tween_`
/// move it over time.
///
/// PEffectManager creates, starts, steps once a frame in its late update, retires into its cache and
/// disposes effects; the scripts configure the effects it hands them. Each frame runs exactly one of
/// the bone, following, rotation or location steps, then the line step, the homing tween and the
/// timed move. An effect whose ring centre or line end disappears releases itself and stays registered
/// until the scripts delete it. The effect owns its root and instance; nothing here outlives a frame
/// of the scene. Main thread only.
class alignas(c_CacheLineBytes) PEffect : public std::enable_shared_from_this<PEffect> {
 public:
  /// A descendant of the instance on a particle layer, with the layer it was found on.
  struct PEffectObjectLayerInfo {
    Handle<SceneObject> sceneObject;
    int layer = 0;
  };
  using QualityRecords = std::vector<std::shared_ptr<PEffectObjectLayerInfo>>;

  PEffect();
  ~PEffect();
  PEffect(const PEffect&) = delete;
  PEffect& operator=(const PEffect&) = delete;

  // --- Identity and life ---

  /// Keeps the root it has when `go` is empty.
  void SetBaseData(int effectId, int entityid, std::string assetName, Handle<SceneObject> go);
  /// Starts the clock; a shown effect is activated, placed once and loaded.
  void Init();
  void Update(float deltaTime);
  /// Start loading what the next `Update` reads, without waiting for it. `PrefetchFields` asks for
  /// the per-frame fields every step reads and those of a placement on a location; `PrefetchTouched`
  /// reads the modes from them, asks for the fields of the other modes it plays in, and for the
  /// transforms and renderers that a recent step read and wrote. A walk over effects that lie apart
  /// on the heap calls the first some effects ahead of the one it steps and the second fewer ahead,
  /// so that their loads overlap instead of queueing. Neither changes anything.
  void PrefetchFields() const { PrefetchBetween(this, &m_BoneEffectDic); }
  void PrefetchTouched() const;
  /// Above -1: lives `time` seconds from now; 0 lives until deleted.
  void DelayDestroy(float time);
  /// Restarts the clock; with `isSetActive` the root is switched off and on, restarting its particles.
  void ReStart(bool isSetActive);
  /// The owner entity; empty without one or when it is no longer active.
  std::shared_ptr<GMEntity> GetGMEntity() const;
  void SetOwnerTarget(Handle<Transform> target) {
    ownerTarget = target;
    m_Touched.Forget();
  }
  /// Resets for reuse and keeps the root, the instance and the quality records.
  void ReleaseCache();
  /// Lets go of the instance, the asset name and every motion; the root stays.
  void Release();
  /// Releases it and destroys the root.
  void Dispose();

  // --- Loader and quality ---

  void Loader_ReleaseCache();
  void Loader_Release();
  bool Loader_IsComplete() const { return static_cast<bool>(m_Loader_assetObject); }
  void Quality_OnChange();
  void Quality_ReleaseCache();
  void Quality_Release();

  void ParticleProperty_SetSimulationSpeed(const std::string& relative, float speed);
  void ParticleProperty_SetCilpAngel(const std::string& relative, float angel);
  void Property_Release();
  Handle<Animator> ParticleAnimation_GetAnimator();
  void ParticleAnimation_PlayAnimation(const std::string& animName, float delayDestroyTime);
  void ParticleAnimation_ReleaseCache() {}
  void ParticleAnimation_Release() { m_AnimatorParticle = {}; }

  // --- Placement on locations, bones and rings ---

  void SetBoneName(const std::string& name);
  void Location_Dirt() { m_Location_Dirt = true; }
  bool LocationIsFirst() const { return m_Location_Isfirst; }
  void set_LocationIsFirst(bool value) { m_Location_Isfirst = value; }
  void Location_SetRTS(float px, float py, float pz, float rx, float ry, float rz, float sx, float sy,
                       float sz);
  void Location_SetConstraint(bool pos, bool rotation, bool scale);
  void Location_SetWorldSpace(bool value);
  void Location_SetPosition(float x, float y, float z);
  void Location_SetScale(float x, float y, float z);
  void Location_SetAngle(float x, float y, float z);
  void Location_SetSyncTargetVolumeRadius(float value);
  void Location_SetSonData(const std::string& sonName, float x, float y, float z,
                           const std::string& boneName);
  void Location_Update_Position();
  void Location_ReleaseCache();
  void Location_Release() { Location_ReleaseCache(); }

  void SetIsBoneEffectSign(bool value) {
    isBoneEffect = value;
    m_Touched.Forget();
  }
  void Bone_Update_Position();
  void Bone_ReleaseCache() { isBoneEffect = false; }
  void Bone_Release() { m_BoneEffectDic.reset(); }

  void SetRotationalInfo(float turningRadius, float rotationalSpeed, int centerEntityId);
  void SetIsRotationalEffect(bool value, bool isRemove);
  void SetIsNeedScaleConstraint(bool value) { isNeedScaleConstraint = value; }
  void SetIsFollowEffectSign(bool value) { isFollowEffect = value; }

  // --- Motion: following, lines, tweens, curves ---

  void SetFollowTarget(Handle<Transform> target);
  void SetFollowingMoveTime(float time) { totalTime = time; }
  void SetFollowingMoveDirWhenNoTarget(float x, float y, float z) { m_MoveDir = Vector3(x, y, z); }
  void SetIsHideWhenNoTarget(bool sign) { m_isHideWhenNoTarget = sign; }
  void SetSportData(int curveId);
  void Following_Update_Position(float time);
  /// Out values: the Euler angles that turn the root toward the point.
  void GetTargetEulerAngles(float tx, float ty, float tz, float& x, float& y, float& z) const;
  void Following_ReleaseCache();
  void Following_Release() {}

  void SetLineRenderData(int Enitiy1, int Enitiy2, const std::string& BoneName1, const std::string& BoneName2,
                         float originalL, bool alpha);
  void SetStartTargetTransform(Handle<Transform> startTrans) { startTargetTransform = startTrans; }
  void SetEndTargetTransform(Handle<Transform> endTrans) { endTargetTransform = endTrans; }
  void SetLineFadeInOrOut(float time, float alpha);
  void ReleaseFadeLine();
  void Line_ReleaseCache();
  void Line_Release() { Line_ReleaseCache(); }

  void Tween_SetSpeed(float sp);
  void Tween_SetStartPos(float x, float y, float z);
  void Tween_ReleaseCache();
  void Tween_Release() { Tween_ReleaseCache(); }
  void Tween_Move(float x, float y, float z, float duration, int ease, float delay, bool isOverlay);
  void Tween_PosAndRotation(Vector3 pos, Vector3 rot, float posDuration, float ratationDuration,
                            int translationEase, int ratationEase, float translationDelay,
                            float rotationDelay, bool isOverlay);
  void Tween_ClearTweener();
  void Tween_KillRelease();
  /// The root's curve-motion component, added on first use; empty without a root.
  Handle<CurveMotion> curveMotion();
  void Curve_Move(float x, float y, float z, float duration, int curveId, bool isGround, bool useCurveScale,
                  int curveType, float mirror);
  void Move_lerp(Handle<Transform> trans, float duration);
  void Update_move(float deltaTime);
  /// Segments 1 to `number` of the five-segment gauge show their full texture and glow.
  void Tween_SpecialColorChange(int number);

  // --- Fields; the script binding says which are read only ---

  // What every frame's step reads comes first, together, so that a frame over many effects touches
  // as few cache lines of each as it can: the clock and the modes, the location, the bone pieces,
  // the ring and the line, in that order, which the prefetches rely on. Beside each handle a step
  // reads sits its held pointer, beside each entity id the entity held for it, and beside each
  // bone name the bone found for it.
  int effectId = 0;
  int entityId = 0;
  float stime = 0;
  float lifeTime = 0;
  bool isEnd = false;
  bool isBoneEffect = false;
  bool isFollowEffect = false;
  bool isLineEffect = false;
  bool isRotationalEffect = false;
  bool isCullingVisible = false;
  bool m_Tween_Dirt = false;
  bool m_isMoving = false;
  bool m_Location_positionConstraint = false;
  bool m_Location_rotationConstraint = false;
  bool m_Location_scaleConstraint = false;
  bool m_Location_WorldSpace = false;
  bool m_Location_Dirt = false;
  bool m_Location_Isfirst = false;

 private:
  /// The running step takes `m_Touched` again.
  bool m_Recording = false;

 public:
  Handle<Transform> transform;
  Handle<Transform> m_Loader_assetObject;

 private:
  /// What the last step that took it read and wrote.
  TouchedMemory m_Touched;
  void Touch(const void* at, size_t bytes) {
    if (m_Recording) m_Touched.Add(at, bytes);
  }
  template <class T>
  void Touch(const T* object) {
    if (m_Recording) m_Touched.Add(object);
  }

  /// An entity found by id, and its root, for as long as no entity joined or left the map. An
  /// entity takes another root only as it joins the map.
  struct HeldEntity {
    int id = 0;
    uint64_t mapChanges = UINT64_MAX;
    GMEntity* entity = nullptr;
    Handle<Transform> root;
    HeldPointer<Transform> heldRoot;
  };
  /// A bone found by name on an entity, for as long as it still hangs below that entity's root: a
  /// new model takes the old bones away from the entity, and then the name is looked up again. The
  /// name is the one its place in the effect stands for.
  struct HeldBone {
    const GMEntity* entity = nullptr;
    int part = -1;
    Handle<Transform> bone;
    HeldPointer<Transform> held;
    /// Of the root the bone was last seen below: while it holds, the bone is below it still.
    SubtreeMark under;
  };
  HeldPointer<Transform> m_HeldRoot;
  HeldPointer<Transform> m_HeldInstance;
  mutable HeldEntity m_HeldOwner;

 public:
  Vector3 m_Location_offset;
  Vector3 m_Location_angle;
  Vector3 m_Location_scale = Vector3::one;
  std::optional<std::string> boneName;
  Matrix4x4 m_Location_Matrix4x4;

 private:
  /// The owner's bone `boneName` names.
  mutable HeldBone m_LocationBone;

 public:
  Handle<Transform> ownerTarget;

 private:
  HeldPointer<Transform> m_HeldOwnerTarget;

 public:
  /// A child of the instance that follows the bone its key names.
  struct BonePiece {
    std::string key;
    Handle<Transform> piece;
    HeldPointer<Transform> held;
    HeldBone bone;
  };
  std::shared_ptr<std::vector<BonePiece>> m_BoneEffectDic;
  float m_rotationalSpeed = 0;
  float m_turningRadius = 0;
  int m_centerEntityId = 0;
  Vector3 m_centerPos;
  Vector3 dir;

 private:
  mutable HeldEntity m_HeldCentre;
  /// The centre's bone `boneName` names.
  mutable HeldBone m_CentreBone;

 public:
  float originalL = 0;
  bool alphaTween = false;
  bool m_isInFading = false;

 private:
  /// The instance's line children were looked for in this use.
  bool m_Line_Searched = false;

 public:
  Handle<Transform> startTargetTransform;

 private:
  HeldPointer<Transform> m_HeldStartTarget;

 public:
  Handle<Transform> endTargetTransform;

 private:
  HeldPointer<Transform> m_HeldEndTarget;

 public:
  Handle<Transform> startEff;

 private:
  HeldPointer<Transform> m_HeldStartEff;

 public:
  Handle<Transform> targetEff;

 private:
  HeldPointer<Transform> m_HeldTargetEff;

 public:
  Handle<SceneObject> sceneObject;

 private:
  HeldPointer<SceneObject> m_HeldObject;

 public:
  std::shared_ptr<std::vector<Handle<LineRenderer>>> lineEff;

 private:
  /// Beside `lineEff`, entry for entry.
  std::vector<HeldPointer<LineRenderer>> m_HeldLines;

 public:
  std::optional<std::string> assetName;
  bool isNeedScaleConstraint = false;
  bool isDontDestroy = false;
  int layer = 0;

  LoadHandle m_Loader_assetLoader;
  std::optional<std::string> m_Loader_LoadAssetName;
  int m_Loader_QualityLevel = 0;
  std::shared_ptr<QualityRecords> m_QualityCtrlObjects;
  int effectQualityIdx = -1;
  int effectQualityCullingIndex = -1;
  int effectQualityCullingQuality = 2;
  bool useSplitTemplate = false;
  bool m_Property_IsChangeSimulationSpeed = false;
  std::shared_ptr<std::unordered_map<std::string, Handle<ParticleSystem>>> m_Property_ParticleSystemMap;
  std::shared_ptr<std::unordered_map<std::string, Handle<Renderer>>> m_Property_RenderMap;
  Handle<Animator> m_AnimatorParticle;

  static inline const PropertyId shaderTintColor{"_TintColor"};
  /// The avatar part whose bones placement looks up.
  static int defaultBonePart;
  static inline Vector3 tgVector3;
  static inline Vector3 tgRotationVec;
  /// The effects circling each centre entity.
  static std::unordered_map<int, std::vector<std::shared_ptr<PEffect>>>& m_entityIdToEffects();

  float m_Location_syncTargetVolumeRadius = 0;

  std::weak_ptr<GMEntity> boneOwnerEntity;

  Handle<Transform> m_FollowTarget;
  Vector3 m_StartPos;
  Vector3 m_MoveDir;
  bool m_isHideWhenNoTarget = false;
  float totalTime = 0;
  float m_CurveMoveTimer = 0;
  int m_CurveId = -1;
  SharedCurve m_CurveForward, m_CurveRight, m_CurveUp;

  int startEnitiy = 0;
  int tagertEnitiy = 0;
  std::optional<std::string> startBoneName;
  std::optional<std::string> targetBoneName;
  std::shared_ptr<std::vector<Ref<Material>>> m_effectLineMaterials;
  std::shared_ptr<std::vector<Color>> m_startColors;
  std::unordered_map<const Material*, float> m_startAlpha;
  float m_endAlpha = 0;
  float m_fadeTime = 0;
  float m_staticStartFadeTime = 0;
  float m_startFadeTime = 0;
  float m_endFadeTime = 0;

  Vector3 m_Tween_Start_Pos;
  float m_Tween_Speed = 5;
  float m_Tween_StartTime = 0;
  TweenPtr tweener;
  Handle<CurveMotion> m_CurveMotion;

  Handle<Transform> m_targetTrans;
  Vector3 m_startPos;
  float m_timeDuration = 0;
  float m_moveTime = 0;

 private:
  /// The active entity of an id, without taking a reference: for the per-frame steps.
  static GMEntity* EntityOf(int id);
  /// The same, through what `held` found for the id before.
  static GMEntity* Hold(HeldEntity& held, int id) {
    return held.id == id && held.mapChanges == GMEntityRegistry::entityMapChanges() ? held.entity
                                                                                    : HoldAgain(held, id);
  }
  static GMEntity* HoldAgain(HeldEntity& held, int id);
  /// The root of the entity `Hold` found last.
  static Transform* RootOf(HeldEntity& held) { return held.heldRoot.Get(held.root); }
  /// The bones of the location and of the ring centre are named by `boneName`.
  void ForgetNamedBones();
  GMEntity* Owner() const { return entityId == -1 ? nullptr : Hold(m_HeldOwner, entityId); }
  /// Empty for none.
  const std::string& BoneName() const { return boneName ? *boneName : c_NoBone; }
  static inline const std::string c_NoBone;
  void Step(float deltaTime);
  bool UpdateLiftTime();
  void Place(float deltaTime);

  void Loader_Init();
  void Loader_OnLoadComplete(const LoadHandle& loader);
  void Loader_InitEffectTramsform();
  std::optional<std::string> Loader_ChooseName();
  bool Loader_TakeInstance(const std::string& name);
  void Loader_StartLoad(const std::string& name);
  void Loader_DropPending();
  int Quality_GetQualityValue() const;
  void Quality_InitSceneObjects();
  void Quality_OnIterChild(Transform& ts);
  Handle<ParticleSystem> Property_GetParticleSystem(const std::string& relative);
  Handle<Renderer> Property_GetRender(const std::string& relative);
  void Property_ReleaseCache();

  /// The first placement after a start: position, rotation and scale all apply.
  void Location_Init();
  void Location_Update(float /*deltaTime*/) {
    if (m_Location_positionConstraint || m_Location_rotationConstraint || m_Location_scaleConstraint ||
        m_Location_Dirt || m_Location_Isfirst)
      Location_Update_Position();
  }
  /// The transform the placement follows, with `owned` for whether the owner entity is there.
  Transform* Location_Target(bool owned) const;
  /// The entity's bone of that name, or its root for none; `held` holds the entity, and `site` the
  /// bone found for this name before.
  Transform* BoneOf(HeldEntity& held, const std::string& name, HeldBone& site) const;
  /// `BoneOf` with the root of the entity that `held` holds, taken before.
  static Transform* BoneBelow(HeldEntity& held, Transform* root, const std::string& name, HeldBone& site);
  /// `BoneOf` once the bone found before is not known to be below `root` still.
  static Transform* FindBone(HeldEntity& held, const std::string& name, HeldBone& site, Transform* root);
  void Bone_Init();
  void Bone_Update(float deltaTime) { (void)deltaTime, Bone_Update_Position(); }
  void Rotation_Update(float deltaTime);
  void Rotation_ReleaseCache();
  void Rotation_LeaveRing();
  Vector3 Rotation_Centre(HeldEntity& centre) const;
  static void clearNullEffect();
  /// Counts the releases that cleared an asset name; with the entity map's changes, as the last
  /// sweep of the rings saw both.
  static inline uint64_t s_Releases = 0;
  static inline uint64_t s_RingSweepReleases = UINT64_MAX;
  static inline uint64_t s_RingSweepEntities = UINT64_MAX;
  void setEqualityEffect(Vector3 centerPos, float radius);

  void Following_Update(float deltaTime);
  Vector3 GetMotionPos(float v) const;
  void Line_Update(float deltaTime);
  bool Line_FindEnds();
  bool Line_FindChildren();
  void Line_Stretch(const Transform& start, const Transform& end, Transform& startPiece, Transform& endPiece);
  void Line_Fade(float deltaTime);
  void Tween_Update(float deltaTime);
  void Tween_Init() { m_Tween_StartTime = 0; }
  Vector3 Tween_Get() const;
  void Tween_Set(Vector3 pos);
  void Motion_OnTweenSet(Vector3 pos);
  void Tween_KillRunning();

  /// The completion listener of the pending load, so that it can be taken off again.
  Callback<void(const LoadHandle&)> m_Loader_Listener;
};

using PEffectPtr = std::shared_ptr<PEffect>;

[[gnu::always_inline]] inline void PEffect::Step(float deltaTime) {
  if (UpdateLiftTime()) return;
  Place(deltaTime);
  if (isLineEffect) Line_Update(deltaTime);
  if (!isRotationalEffect && m_Tween_Dirt) Tween_Update(deltaTime);
  if (m_isMoving) Update_move(deltaTime);
}

// True when the step stops here: the lifetime ran out now, or the effect ended by its motion.
[[gnu::always_inline]] inline bool PEffect::UpdateLiftTime() {
  if (lifeTime <= 0) return false;
  if (Time::time() - stime >= lifeTime) {
    isEnd = true;
    return true;
  }
  return isEnd;
}

[[gnu::always_inline]] inline void PEffect::Place(float deltaTime) {
  if (isBoneEffect) {
    Bone_Update(deltaTime);
  } else if (isFollowEffect) {
    Following_Update(deltaTime);
  } else if (isRotationalEffect) {
    Rotation_Update(deltaTime);
  } else {
    Location_Update(deltaTime);
  }
}

// A step that throws leaves the record being taken until the next: it is only ever a hint.
[[gnu::always_inline]] inline void PEffect::Update(float deltaTime) {
  m_Recording = m_Touched.Due();
  if (m_Recording) m_Touched.Begin();
  Step(deltaTime);
  m_Recording = false;
}

inline void PEffect::PrefetchTouched() const {
  if (isBoneEffect) {
    PrefetchBetween(&m_BoneEffectDic, &m_rotationalSpeed);
  } else if (isRotationalEffect) {
    PrefetchBetween(&m_rotationalSpeed, &originalL);
  }
  if (isLineEffect) PrefetchBetween(&originalL, &assetName);
  m_Touched.Prefetch();
}

}  // namespace waystone
