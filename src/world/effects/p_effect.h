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
#include "engine/render/renderers/line_renderer.h"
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
  /// What a placement on a location, a turn on a ring or a stretch of a line found: the transforms
  /// it read and wrote and what finding them depended on. The manager keeps one beside each playing
  /// effect, in the order it steps them, and hands it to `Update`: while it holds, a steady step
  /// reads it, a line or two of the effect and the transforms, and looks nothing up; the manager
  /// learns from it alone what the next steps touch. It is only ever a cache, checked against the
  /// effect and the engine's counters at every step: one that does not hold is taken again by a
  /// step that finds everything anew.
  class HeldPlace {
   public:
    enum class Mode : uint8_t { None, Location, Ring, Bone, Line };
    /// Whether a step of `effect` in `mode` now would find what this one found.
    bool Holds(const PEffect& effect, Mode mode) const;
    void Forget() { m_Mode = Mode::None; }
    Mode mode() const { return m_Mode; }
    /// Starts loading the transforms and components the step reads and writes. Changes nothing.
    void Prefetch() const;

   private:
    friend class PEffect;
    /// A placement's or a turn's.
    struct Site {
      Transform* root;
      const Transform* target;
      /// Below the root, which moving the root marks stale; only asked for ahead.
      const Transform* instance;
      /// The owner's or centre's root, below which a bone found by name was seen: it still is
      /// while the root's subtree keeps its version.
      const Transform* below;
      uint64_t mapChanges;
      uint32_t belowVersion;
      int rootInstance;
      /// Of the owner, or of a ring's centre.
      int entityId;
      int part;
    };
    static constexpr size_t c_MostPieces = 2;
    /// The bone pieces', when there are at most `c_MostPieces`.
    struct Bone {
      Transform* pieces[c_MostPieces];
      const Transform* targets[c_MostPieces];
      /// As in `Site`.
      const Transform* below;
      uint64_t mapChanges;
      uint32_t belowVersion;
      int entityId;
      int part;
      uint8_t count;
    };
    /// A line's, with one line renderer.
    struct Line {
      const Transform* ends[2];
      Transform* pieces[2];
      LineRenderer* renderer;
      SceneObject* object;
    };
    uint64_t m_Destroyed = 0;
    uint32_t m_Settings = 0;
    /// The instance, which every mode waits for.
    int m_InstanceId = 0;
    Mode m_Mode = Mode::None;
    union {
      Site m_Site;
      Bone m_Bone;
      Line m_Line;
    };
  };
  /// `Update` for the manager's walk, with the placement that walk keeps for the effect.
  void Update(float deltaTime, HeldPlace& place);
  /// What a step whose placement, turn or line holds reads of the effect itself.
  void PrefetchHeld(HeldPlace::Mode mode) const;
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
    ForgetPlace();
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
    ForgetPlace();
  }
  void Bone_Update_Position();
  void Bone_ReleaseCache() { isBoneEffect = false; }
  void Bone_Release() {
    m_BoneEffectDic.reset();
    ForgetPlace();
  }

  void SetRotationalInfo(float turningRadius, float rotationalSpeed, int centerEntityId);
  void SetIsRotationalEffect(bool value, bool isRemove);
  void SetIsNeedScaleConstraint(bool value) { isNeedScaleConstraint = value; }
  void SetIsFollowEffectSign(bool value) {
    isFollowEffect = value;
    ForgetPlace();
  }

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
  void SetStartTargetTransform(Handle<Transform> startTrans);
  void SetEndTargetTransform(Handle<Transform> endTrans);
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

 private:
  /// Counts the changes to what a step looks up beyond the fields of this line: the bone name,
  /// the owner target, the modes, a line's ends, pieces and renderers, and the root.
  uint32_t m_PlaceSettings = 0;
  void ForgetPlace() { ++m_PlaceSettings; }

 public:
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
  // Then the placement on a location, which a placement that holds reads beside the first line.
  Vector3 m_Location_offset;
  Vector3 m_Location_angle;
  Vector3 m_Location_scale = Vector3::one;
  /// Read by no step.
  int effectId = 0;

 private:
  /// The placement the running step takes, if the manager keeps one for it.
  HeldPlace* m_Taking = nullptr;

 public:
  alignas(c_CacheLineBytes) Matrix4x4 m_Location_Matrix4x4;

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
  std::optional<std::string> boneName;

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
  // A ring's turn, which a turn that holds reads beside the first line.
  alignas(c_CacheLineBytes) float m_rotationalSpeed = 0;
  float m_turningRadius = 0;
  int m_centerEntityId = 0;
  Vector3 m_centerPos;
  Vector3 dir;

 private:
  mutable HeldEntity m_HeldCentre;
  /// The centre's bone `boneName` names.
  mutable HeldBone m_CentreBone;

 public:
  // A line's own values, which a stretch that holds reads beside the first line.
  alignas(c_CacheLineBytes) float originalL = 0;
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
  /// The line step, the homing tween and the timed move.
  void AfterPlace(float deltaTime);
  /// Takes `m_Touched` again when it is due, and `taking` for the placement, for as long as it
  /// lives: a step that throws leaves neither taken.
  class Recording {
   public:
    Recording(PEffect& effect, HeldPlace* taking) : m_Effect(effect) {
      effect.m_Recording = effect.m_Touched.Due();
      if (effect.m_Recording) effect.m_Touched.Begin();
      effect.m_Taking = taking;
    }
    ~Recording() { m_Effect.m_Recording = false, m_Effect.m_Taking = nullptr; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

   private:
    PEffect& m_Effect;
  };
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
    if (Location_Constrained() || m_Location_Dirt || m_Location_Isfirst) Location_Update_Position();
  }
  bool Location_Constrained() const {
    return m_Location_positionConstraint || m_Location_rotationConstraint || m_Location_scaleConstraint;
  }
  /// The transform the placement follows, with `owned` for whether the owner entity is there.
  Transform* Location_Target(bool owned) const;
  /// Steps 2 to 7 of a placement, on the root and target it found.
  void Location_Place(Transform& root, const Transform* target);
  /// Keeps what the placement found in `m_Taking`, when the next one would find the same.
  void Location_Take(Transform& root, bool owned, const Transform* target);
  /// Whether a placement ran without looking anything up, and whether it read `place` to.
  enum class Placed : uint8_t { No, WithoutPlace, FromPlace };
  /// The location or ring step from what `place` holds, if it can.
  Placed PlaceHeld(const HeldPlace& place, float deltaTime);
  Placed Location_UpdateHeld(const HeldPlace& place);
  /// The line step from what `place` holds; false when it must run as usual.
  bool Line_UpdateHeld(const HeldPlace& place, float deltaTime);
  /// Keeps the ends, pieces and line of a stretch in `m_Taking`, when nothing else took it.
  void Line_Take(const Transform& start, const Transform& end, Transform& startPiece, Transform& endPiece,
                 SceneObject* root);
  float Line_Alpha(Vector3 from, Vector3 to) const;
  /// One line renderer of a stretch from `from` to `to` at `alpha`.
  void Line_Draw(LineRenderer& line, Vector3 from, Vector3 to, float alpha) const;
  /// The entity's bone of that name, or its root for none; `held` holds the entity, and `site` the
  /// bone found for this name before.
  Transform* BoneOf(HeldEntity& held, const std::string& name, HeldBone& site) const;
  /// `BoneOf` with the root of the entity that `held` holds, taken before.
  static Transform* BoneBelow(HeldEntity& held, Transform* root, const std::string& name, HeldBone& site);
  /// `BoneOf` once the bone found before is not known to be below `root` still.
  static Transform* FindBone(HeldEntity& held, const std::string& name, HeldBone& site, Transform* root);
  void Bone_Init();
  void Bone_Update(float deltaTime) { (void)deltaTime, Bone_Update_Position(); }
  static void Bone_Follow(Transform& piece, const Transform& target) {
    piece.set_position(target.position());
    piece.set_rotation(target.rotation());
  }
  /// Keeps the pieces and their targets in `m_Taking`, when every piece found its target.
  void Bone_Take(bool owned, Transform* ownerRoot);
  void Rotation_Update(float deltaTime);
  /// Steps 4 to 6 of a turn, round the centre in `m_centerPos`.
  void Rotation_Turn(Transform& root, float deltaTime);
  void Rotation_Take(Transform& root, const Transform* instance);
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
  AfterPlace(deltaTime);
}

[[gnu::always_inline]] inline void PEffect::AfterPlace(float deltaTime) {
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

inline bool PEffect::HeldPlace::Holds(const PEffect& effect, Mode mode) const {
  if (m_Mode != mode || m_Destroyed != Object::destroyedCount() || m_Settings != effect.m_PlaceSettings ||
      m_InstanceId != effect.m_Loader_assetObject.instanceId())
    return false;
  if (mode == Mode::Line) return true;
  if (mode == Mode::Bone) {
    const Bone& bone = m_Bone;
    return bone.entityId == effect.entityId && bone.mapChanges == GMEntityRegistry::entityMapChanges() &&
           bone.part == defaultBonePart && (!bone.below || bone.below->subtreeVersion() == bone.belowVersion);
  }
  const Site& site = m_Site;
  return site.rootInstance == effect.transform.instanceId() &&
         site.entityId == (mode == Mode::Ring ? effect.m_centerEntityId : effect.entityId) &&
         site.mapChanges == GMEntityRegistry::entityMapChanges() && site.part == defaultBonePart &&
         (!site.below || site.below->subtreeVersion() == site.belowVersion);
}

inline void PEffect::HeldPlace::Prefetch() const {
  if (m_Mode == Mode::None || m_Destroyed != Object::destroyedCount()) return;
  if (m_Mode == Mode::Line) {
    for (const Transform* end : m_Line.ends) end->Prefetch();
    for (const Transform* piece : m_Line.pieces) piece->PrefetchPose();
    PrefetchBytes(m_Line.renderer, sizeof(LineRenderer));
    PrefetchBytes(m_Line.object, sizeof(SceneObject));
    return;
  }
  if (m_Mode == Mode::Bone) {
    for (uint8_t i = 0; i < m_Bone.count; ++i) {
      m_Bone.pieces[i]->PrefetchPose();
      m_Bone.targets[i]->Prefetch();
    }
    if (m_Bone.below) m_Bone.below->PrefetchMatrix();
    return;
  }
  m_Site.root->PrefetchPose();
  if (m_Site.instance) m_Site.instance->PrefetchPose();
  if (m_Site.target) m_Site.target->Prefetch();
  if (m_Site.below) m_Site.below->PrefetchMatrix();
}

inline void PEffect::PrefetchHeld(HeldPlace::Mode mode) const {
  switch (mode) {
    case HeldPlace::Mode::Location:
      PrefetchBetween(this, &m_Location_Matrix4x4 + 1);
      break;
    case HeldPlace::Mode::Bone:
      PrefetchBytes(this, c_CacheLineBytes);
      break;
    case HeldPlace::Mode::Ring:
      PrefetchBytes(this, c_CacheLineBytes);
      PrefetchBetween(&m_rotationalSpeed, &dir + 1);
      break;
    case HeldPlace::Mode::Line:
      PrefetchBytes(this, c_CacheLineBytes);
      PrefetchBetween(&originalL, &m_Line_Searched + 1);
      break;
    case HeldPlace::Mode::None:
      PrefetchFields();
      break;
  }
}

// Only the bone pieces, a ring's turn and a steady placement on a location run from what they hold:
// the first placement, a dirty one and world space run as usual, as does the following mode.
[[gnu::always_inline]] inline PEffect::Placed PEffect::PlaceHeld(const HeldPlace& place, float deltaTime) {
  if (isBoneEffect) {
    if (!place.Holds(*this, HeldPlace::Mode::Bone)) return Placed::No;
    const HeldPlace::Bone& bone = place.m_Bone;
    for (uint8_t i = 0; i < bone.count; ++i) Bone_Follow(*bone.pieces[i], *bone.targets[i]);
    return Placed::FromPlace;
  }
  if (isFollowEffect) return Placed::No;
  if (!isRotationalEffect) return Location_UpdateHeld(place);
  if (!place.Holds(*this, HeldPlace::Mode::Ring)) return Placed::No;
  m_centerPos = place.m_Site.target->position();
  Rotation_Turn(*place.m_Site.root, deltaTime);
  return Placed::FromPlace;
}

// A placement with no constraint moves nothing once it is neither first nor dirty.
[[gnu::always_inline]] inline PEffect::Placed PEffect::Location_UpdateHeld(const HeldPlace& place) {
  if (m_Location_Dirt || m_Location_Isfirst || m_Location_WorldSpace) return Placed::No;
  if (!Location_Constrained()) return Placed::WithoutPlace;
  if (!place.Holds(*this, HeldPlace::Mode::Location)) return Placed::No;
  Location_Place(*place.m_Site.root, place.m_Site.target);
  return Placed::FromPlace;
}

// The same step as `Update`, from `place` while it holds; a step that cannot takes it again. What
// a step from `place` reads and writes is left out of `m_Touched`, as the walk asks for it from
// `place`.
[[gnu::always_inline]] inline void PEffect::Update(float deltaTime, HeldPlace& place) {
  if (UpdateLiftTime()) return;
  const Placed placed = PlaceHeld(place, deltaTime);
  // The line takes `place` only when the placement needs none.
  if (placed != Placed::No && !m_Tween_Dirt && !m_isMoving &&
      (!isLineEffect || (placed == Placed::WithoutPlace && Line_UpdateHeld(place, deltaTime))))
    return;
  if (placed != Placed::FromPlace) place.Forget();
  const Recording recording(*this, &place);
  if (placed == Placed::No) Place(deltaTime);
  AfterPlace(deltaTime);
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
