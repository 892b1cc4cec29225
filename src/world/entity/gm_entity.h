#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/objects/scene_object.h"
#include "engine/tween/tween.h"
#include "scene/culling/xculling_group.h"
#include "scene/entities.h"

namespace waystone {

class Animator;
class CapsuleCollider;
class CharacterController;
class Collider;
class CurveMotion;
class XAvatar;
class XAvatarHeadLook;
class XAvatarPart;
class GMEntityBehaviour;
class EntityTargetDraw;
class GMEntityMotor;
struct GMEntityPass;
struct GMEntityRecord;

/// One character or object of the game world: a pooled wrapper round one scene object whose root
/// hangs under the entity manager's active node. It carries the entity's id and script-chosen type,
/// the set of reasons for which it is hidden, its sphere in the entity culling group, and runs a fixed
/// sequence of steps when the manager updates it. Its skin is an avatar made lazily on a "skins" node
/// once the entity is first visible; its animation, motions, part utilities, head look, hot radii and
/// zone bits sit on top of that skin.
///
/// The manager owns every entity, active, cached or pooled, and reuses it: each field has a default
/// set here and most have a reset value written by `Release`, in a fixed order. A released entity
/// becomes active again through `SetBaseData` alone. Scripts may hold one past its release or build a
/// bare one; every operation on an entity without a scene object does nothing or answers its empty
/// value. Script callbacks are guarded: what they throw is logged through XLogger.ERROR and the
/// entity goes on. Main thread only.
class GMEntity final : public SceneEntity,
                       public XCullingGroup::ICulling,
                       public std::enable_shared_from_this<GMEntity> {
 public:
  /// Reasons to hide; the entity is visible when none is set. Scripts and features add their own bits.
  enum class EntityVisibleTag : uint8_t { None = 0, MaxCount = 1, Culling = 2, EType = 4, Other = 8 };
  /// Hidden beyond the avatar culling band.
  static constexpr int c_AvatarCullingTag = 512;

  /// The entity as the server knows it.
  struct EntityId2Server {
    int type = 0;
    int typeEx = 0;
    int typeEx2 = 0;
    int id = 0;
  };

  /// The movement modes; there is no 0.
  enum class MoveMode {
    NONE = 1,
    HV = 2,
    PATH = 3,
    SYNC_POINT = 4,
    SYNC_TAGPLAYER = 5,
    SYNC_NEXTPATH = 6,
    SPECIAL_ATTACHTARGET = 7,
    FOLOOW_TARGET = 8,
    FIND_3D = 9,
    FIND_2D = 10,
    FOLLOW_TARGET_2D = 11,
  };

  // The hot-radius component's scene modes.
  static constexpr int c_GuajiScene = 1;
  static constexpr int c_CircleScene = 2;

  using Action = Callback<bool(float, float)>;
  using Part = std::shared_ptr<XAvatarPart>;
  /// Part type to animator, in the order the parts loaded.
  using AnimatorMap = DictionaryExt<int, Handle<Animator>>;
  using TagMap = DictionaryExt<int, int>;

  // --- Statics shared by every entity; scripts read and write them ---

  static inline int palyerType = 1;
  static inline int circleHeroType = 10100;
  static inline Callback<void(int, int, bool)> onVisibleEvent;
  /// Part type to animation tag.
  static TagMap& typeToTag();
  static int s_move_hash();
  static int s_state_hash();
  static int s_stand_hash();
  static inline int s_run_tag = 1;
  static inline int hotRadiusMaxCount = 3;
  static inline Vector3 tmpVector3;
  static inline Callback<void(int, int)> onMoveEvent;
  static inline float moveTimeOut = 1;
  static inline float addMoveOffset = 1.13f;
  static inline Callback<void(int)> onCreateEvent;
  static inline Callback<void(int, int, bool, bool)> onPartChangeEvent;
  /// The layer every skinned entity takes: the define's entity layer, the first time it is read.
  static int& GMEntityLayer();
  static inline Color s_temp_color = Color::white;
  static inline Color s_temp_color2 = Color::white;
  static inline Color s_temp_color3 = Color::white;
  static inline Callback<void(int, bool, std::string, int)> onZoneAreaEvent;

  // Server tags of movement messages.
  static constexpr float MOVE_SERVER_TAG_BEGIN_HV = -9999;
  static constexpr float MOVE_SERVER_TAG_END_HV = -9998;
  static constexpr float MOVE_SERVER_TAG_POS_IMMEDIATE = -9988;
  static constexpr float MOVE_SERVER_TAG_POS_IMMEDIATE_EX = -9959;
  static constexpr float MOVE_SERVER_TAG_POS_NEXT = -9979;
  static constexpr float JUMP_SERVER_TAG_DIR_CURRENT = -9969;
  // Follow defaults.
  static constexpr float s_FollowMoveSpeed = 5;
  static constexpr float s_FollowMoveMixDis = 5;
  static constexpr float s_FollowMoveMaxDis = 40;
  static constexpr float s_FollowMoveDelay = 1.5f;

  GMEntity();
  ~GMEntity() override;
  /// The entities made one after another lie side by side, in the order they were made, each on its
  /// own cache lines, so that a frame over thousands of them walks them in order instead of hopping
  /// over the heap. What `new` makes, the pool's entities too; not what `std::make_shared` makes.
  static void* operator new(size_t size);
  static void operator delete(void* room);
  GMEntity(const GMEntity&) = delete;
  GMEntity& operator=(const GMEntity&) = delete;

 private:
  // The fields that every frame's step reads come first, after the bases' 48 bytes, in 80 bytes: a
  // frame over thousands of entities reads the first two lines of each that does nothing but stand
  // (three, for one made by `std::make_shared`, which lies off the lines), and the circling ones the
  // 64 bytes after. Their meaning is told with their groups below.

 public:
  /// The rest of the movement state, made on first use.
  std::shared_ptr<GMEntityMotor> m_Move;
  Vector3 m_Move_TargetDiraction;
  Handle<Transform> rotateTrans;

 private:
  int m_entityId = 0;

 public:
  float cullingRadius = 0;
  int visibleTag = 0;
  float skinLeaveClearTime = -1;
  float skinLeaveTime = 0;
  int hotRadiusMode = c_GuajiScene;
  MoveMode m_Move_MoveMode = MoveMode::NONE;
  bool isMotioning = false;
  bool cullingGroupEnabled = false;
  bool joystickEnabled = false;

 private:
  bool m_isRotateAround = false;
  bool m_skinInitialized = false;
  bool m_isLateUpdateEnabled = false;
  /// Its place among the registry's records, so that taking it out is no search; -1 when out.
  int m_RecordPlace = -1;

  // Then the root, read here only by a step called from outside the manager's walk, and the
  // rotation about a point.
  Handle<Transform> m_transform;
  Vector3 m_sunPosition;
  Vector3 m_axis;
  // The last turn of the rotation about m_sunPosition, for the frame time and speed in m_turnAngle.
  Quaternion m_turn = Quaternion::identity;
  float m_speed = 0;
  float m_turnAngle = std::numeric_limits<float>::quiet_NaN();

 public:
  // Then what the move step of a walking entity reads besides the lines above, so that it reads one
  // run of lines, not lines far apart. Their meaning is told with the movement below.
  float moveSpeed = 0;
  bool m_Move_Moveing = false;
  bool useAxisYMove = false;
  float m_defRotactionSpeed = 3;
  Quaternion m_Move_TargetQuaternion = Quaternion::identity;
  Vector3 m_Move_GroundNormal;

  /// Empty until the first radius is set; then `hotRadiusMaxCount` long.
  const std::vector<float>& hotRadius() const { return m_hotRadius; }

  // --- Identity ---

  int entityId() const { return m_entityId; }
  void SetEntityId2Server(int type, int typeEx, int typeEx2, int id);
  const EntityId2Server& entityId2Server() const { return m_EntityId2Server; }
  bool IsPlayer() const { return entityType == palyerType; }
  bool IsCircleHero() const { return entityType == circleHeroType; }
  /// The same test as IsCircleHero, under the name the scripts use.
  bool IsLocalPlayer() const { return entityType == circleHeroType; }
  bool IsLocalCircleHero() const;
  bool IsLocalHero() const;

  int entityType = 0;
  std::optional<std::string> entityName;

  // --- Scene object and sizes ---

  Handle<SceneObject> sceneObject() const { return m_sceneObject; }
  Handle<Transform> transform() const override { return m_transform; }
  /// The collider relay on the scene object, added on first use. Empty without a scene object.
  Handle<GMEntityBehaviour> entityBehaviour();
  /// The skill-area drawing on the scene object, added on first use. Empty without a scene object.
  Handle<EntityTargetDraw> entityTargetDraw();
  /// The skin capsule when there is one, else the movement character controller, which may be empty.
  Handle<Collider> collider() const;
  /// The script's radius when positive, else the main skin radius.
  float volumeRadius() const;
  void set_volumeRadius(float value);
  /// The character controller's radius, else the skin capsule's, else 0.
  float Utility_GetMainSkinRadius() const;

  // --- Geometry of the root; local is relative to the manager's active node ---

  void GetPosition(float& x, float& y, float& z) const;
  void SetPosition(float x, float y, float z);
  /// With `flen` > 0, y becomes the floor height found within that length, when there is one.
  void SetPosition(float x, float y, float z, float flen);
  /// Places the entity on the floor; -1 for y keeps the current height to search from.
  void SetPosition2D(float x, float z, float y);
  void GetScale(float& x, float& y, float& z) const;
  void SetScale(float x, float y, float z);
  void GetEulerAngles(float& x, float& y, float& z) const;
  void SetEulerAngles(float x, float y, float z);
  void SetWorldEulerAngles(float y);
  void GetTargetEulerAngles(float tx, float ty, float tz, float& x, float& y, float& z) const;
  bool IsCameraIn() const;

  // --- Visibility ---

  int visiblePriority = 0;
  int visibleHUDPriority = 0;
  void SetVisible(EntityVisibleTag tag, bool value) { SetVisible(static_cast<int>(tag), value); }
  /// True removes the reasons in `tag`, false adds them; a flip between visible and hidden is reported.
  void SetVisible(int tag, bool value);
  bool IsVisible(EntityVisibleTag tag) const;
  bool IsVisible(int tag) const;
  /// Moves the skin first, then tells the scripts.
  void OnVisible(bool visible, int chageTag);

  // --- Culling ---

  bool cullingVisible = false;
  int cullingLod = 0;
  void CullGroup_Init();
  void Init() { CullGroup_Init(); }
  void CullGroup_Update(float deltaTime);
  void OnXCullingVisible(bool visible) override;
  void OnXCullingDistance(int lod, int lodMax) override;
  void CullGroup_Release();
  void CullGroup_Dispose() {}
  void CullGroup_OnDrawGizmos() {}

  // --- Lifecycle, called by the manager ---

  void SetBaseData(int eid, int etype, Handle<SceneObject> go);
  void WaitCreate();
  void Update(float deltaTime);
  void LateUpdate(float deltaTime);
  /// Whether the manager's late walk steps it.
  bool isLateUpdateEnabled() const { return m_isLateUpdateEnabled; }
  void set_isLateUpdateEnabled(bool value) {
    m_isLateUpdateEnabled = value;
    WriteRecord();
  }
  void SetIsLateUpdateEnabled(bool value) { set_isLateUpdateEnabled(value); }
  /// Back to the pooled state; safe on an entity that never had a skin, and twice.
  void Release();
  /// Release, then forgets every link; destroys no scene object.
  void Dispose();
  float releaseTime() const { return m_releaseTime; }

  // --- Diagnostics ---

  std::string ToString() const override;
  /// Draws onto the debug-line overlay.
  void OnDrawGizmos() const;
  /// A number that differs from call to call, as a random seed. Scripts pass the object it is for,
  /// which does not change the answer.
  static int GetMemory();

  // --- Skin ---

  Handle<Transform> skinNode;
  Handle<XAvatar> mainAvatar;
  /// Nothing fills it; the operations that select it find it empty.
  Handle<XAvatar> sparedAvatar;
  /// Nothing fills it.
  Handle<Transform> simpleShadow;
  /// Whoever gives it or `m_Move_CharacterController` a component then writes the record: an area
  /// query asks the entity for its skin radius only while the record says it may have one.
  Handle<CapsuleCollider> skinCapsuleCollider;
  bool skinInitialized() const override { return m_skinInitialized; }
  int skinInitFrameCount = 0;
  bool onCreateEventCall = false;
  bool onPartChangeEventCall = false;
  int shadowCullingDistance = 1;

  void Skin_CreateAvatar(bool isMain);
  void Skin_SetVisible(bool visible);
  void Skin_OnVisible(bool visible, int /*chageTag*/) { Skin_SetVisible(visible); }
  /// Clears a skin left hidden for `skinLeaveClearTime`; inline, for most entities have none.
  void Skin_Update(float /*deltaTime*/) {
    if (skinLeaveClearTime > 0 && skinLeaveTime > 0 && visibleTag != 0) Skin_ClearLeftSkin();
  }
  void Skin_Release();
  void Skin_Clear() { Skin_Release(); }
  void Skin_Quality_Release();
  void Skin_Dispose();

  void Skin_SetAvatarPart(uint8_t partType, const std::optional<std::string>& skl,
                          const std::optional<std::string>& body, const std::optional<std::string>& face,
                          const std::optional<std::string>& hair, uint8_t parentType,
                          const std::optional<std::string>& parentBoneName, bool isMain);
  void Skin_UpdateAvatarPart_ParentConstraint(uint8_t partType, bool isMain);
  /// Only `x` is used, as the part's scale factor.
  void Skin_SetAvatarPartScale(uint8_t partType, float x, float y, float z, bool isMain);
  void Skin_SetAvatarPartPosition(float x, float y, float z, bool isMain);
  void Skin_SetAvatarPartVisible(int partType, bool visible, bool isMain) override;
  void SetAvatarMaterialByIndexs(const std::vector<int>& indexs);

  void Skin_SetAvatarSkinCapsuleCollider(float radius, float height);
  void Skin_SetAvatarSkinCapsuleCollider2(float radius, float height, float centerX, float centerY,
                                          float centerZ);

  // Material states of the main avatar; colours are packed ARGB.
  void Skin_SetBodyColors(uint32_t color1, uint32_t color2, uint32_t color3);
  void Skin_SetHairColor(uint32_t color);
  void Skin_SetGrayColor(uint32_t color, int isOn);
  void Skin_SetHitColor(uint32_t color, float time);
  void Skin_SetPlanShadowDir(float x, float y, float z);
  void Skin_SetFade(float value, float time, float delay, int partType, bool removePart);
  void Skin_SetRenderModel(int model);
  void Skin_SetDissolve(float value, float time, float delay, int materialIndex);
  void Skin_SetBaseColorAlpha(float alpha, int materialIndex, bool isResetMaterial);
  void Skin_SetSoulOut(float value, float time, float delay);
  void Skin_SetPerifaction(float value, float time);
  void Skin_SetFrozen(float baseHeight, float endHeight, float time, bool sign);
  void Skin_SetFrozen2(float time, float delay, float globalMask, const std::string& rimColor, float rimPower,
                       float insideMask, float maskLevel);
  void Skin_SetParalysis(bool sign);
  void Skin_SetInvisible(bool sign);
  void Skin_SetLightCamerDir(bool value);
  void Skin_SetAVatarBoneEffectVisible(bool value, int partType);

  // What the main avatar reports.
  void Skin_OnMainAvatarPartComplete(const Part& part);
  void Skin_OnMainAvatarPartUninstall(const Part& part);
  void Skin_CallPartChangeEvent(bool isAttach, int type, bool isMainAvatar);
  void Skin_InitSpringBone(const Part& /*part*/) { Skin_UpdateSpringBoneQuality(); }
  void Skin_InitCollider(const Part& part);

  // Quality: ids of the global quality table, -1 unset. A setter given the stored value does nothing.
  int avatarSkinQualityLevel() const { return m_AvatarSkinQualityIndex; }
  void set_avatarSkinQualityLevel(int value);
  int avatarMaterialQualityIndex() const { return m_AvatarMaterialQualityIndex; }
  void set_avatarMaterialQualityIndex(int value);
  int avatarEffectQualityIndex() const { return m_AvatarEffectQualityIndex; }
  void set_avatarEffectQualityIndex(int value);
  int avatarEffectQualityCullingIndex() const { return m_AvatarEffectQualityCullingIndex; }
  void set_avatarEffectQualityCullingIndex(int value);
  int avatarEffectQualityCullingQuailty() const { return m_AvatarEffectQualityCullingQuailty; }
  void set_avatarEffectQualityCullingQuailty(int value);
  int avatarShadowQualityIndex() const { return m_AvatarShadowQualityIndex; }
  void set_avatarShadowQualityIndex(int value);
  int avatarCullingIndex() const { return m_AvatarCullingIndex; }
  void set_avatarCullingIndex(int value);
  int avatarAnimatorCullingIndex() const { return m_AvatarAnimatorCullingIndex; }
  void set_avatarAnimatorCullingIndex(int value);
  int avatarSpringBoneQualityIndex() const { return m_AvatarSpringBoneQualityIndex; }
  void set_avatarSpringBoneQualityIndex(int value);
  bool shadowVisible() const { return m_ShadowVisible; }
  void set_shadowVisible(bool value);
  float shadowScale() const { return m_shadowScale; }
  void set_shadowScale(float value);

  void Skin_UpdateAvatarQuality();
  void Skin_UpdateEffectQuality();
  void Skin_UpdateShadowQuality();
  void Skin_UpdateAvatarCulling();
  void Skin_UpdateAnimatorQuality();
  /// Reads its quality and changes nothing: spring bones take no quality here.
  void Skin_UpdateSpringBoneQuality();
  void Skin_OnXCullingDistance(int previous, int lod, int lodMax);

  // --- Animation ---

  /// Null until the first animator is set up.
  const std::shared_ptr<AnimatorMap>& mainAvatarAnimators() const { return m_mainAvatarAnimators; }
  float standBlendTreeIdx = 0;
  float runBlendTreeIdx = 0;
  bool crossBool = false;
  float runAnimationSpeed() const { return m_RunAnimationSpeed; }
  void set_runAnimationSpeed(float value);
  float animationSpeed() const { return m_AnimationSpeed; }
  void set_animationSpeed(float value);

  void Anim_InitPartAnimator(const Part& part, bool isMainAvatar);
  void Anim_SetupAnimator(std::shared_ptr<AnimatorMap>& map, const Part& part);
  void Anim_QueueInit(const Part& part);
  void Anim_UnInitPartAnimator(const Part& part, bool isMainAvatar);
  void Anim_UpdateAnimState();
  static bool Anim_ValidAmiator(Handle<Animator> anim);

  void Anim_PlayRun(int tag);
  void Anim_PlayStand(int tag);
  void Anim_PlayRunAdd(int tag);
  void Anim_PlayWalk(int tag);
  void Anim_StandRunBlendIndex(int stand, int run);
  void Anim_RefreshRunAnimSpeed();

  void Anim_SetTrigger(int id, int tag);
  void Anim_SetBool(int id, bool value, int tag);
  void Anim_SetFloat(int id, float value, int tag);
  void Anim_SetInteger(int id, int value, int tag);
  void Anim_SetTriggerInteger(int trigger, int integer, int integerValue, int tag);
  void Anim_SetSpeed(float speed, int tag);
  void Anim_SetUpdateMode(int mode, int tag);
  void Anim_PlayAnim(const std::string& name, int tag);
  /// 99 when no animator is selected.
  int Anim_GetInteger(int id, int tag) const;
  void Anim_PlayQueue(const std::string& str, int tag, bool needCross);

  void Anim_SetAnimationController(const std::string& assetName, int partType);
  void Anim_SetAnimationControllerEx(const std::string& exName, int partType);
  std::string Anim_GetAnimationController(int partType) const;
  Handle<Animator> Anim_GetAnimator(int partType, bool isMainAvatar) const;
  void Anim_Release();
  void Anim_Update(float) {}
  void Anim_Dispose() {}

  // --- Motions and tweens ---

  TweenPtr tweener;
  TweenPtr scaleTween;
  bool Motion_isGround = false;
  bool isRotateAround() const { return m_isRotateAround; }
  void SetIsRotateAround(bool value) { m_isRotateAround = value; }
  Handle<Transform> GetRotateTrans() const { return rotateTrans; }
  /// Got or added on first use.
  Handle<CurveMotion> curveMotion();

  void Motion_TweenPosition(float x, float y, float z, float duration, bool isGround, int ease, float delay,
                            Callback<void()> action, float scale);
  void Motion_TweenJump(float x, float y, float z, float jumpPower, int numJumps, float duration,
                        bool snapping, Callback<void()> action);
  void Motion_CurvePosition(float x, float y, float z, float duration, int curveId, bool isGround,
                            bool useCurveScale, int curveType, float mirror);
  void Motion_RotateAround(Vector3 sunPosition, Vector3 axis, float speed);
  void StopAllMotion();
  Vector3 Motion_OnTweenGet() const;
  void Motion_OnTweenSet(Vector3 pos);
  void Motion_OnComplete();
  /// Inline, for most entities have no pivot.
  void Motion_Update(float deltaTime) {
    isMotioning = false;
    if (Transform* pivot = rotateTrans.Get()) Motion_Orbit(*pivot, deltaTime, m_transform.Get());
  }
  void Motion_Release();

  void Tween_FaceToTarget(Vector3 tpos, float time, bool isAxisY);
  void Tween_FaceToTarget(Handle<Transform> ts, float time, bool isAxisY);
  void Tween_FaceToTargetPoint(float x, float y, float z, float time, bool isAxisY);
  void Tween_FaceToEntity(int entityId, float time, bool isAxisY);
  void Tween_SetAngle(float anglex, float angley, float anglez, float time);
  void Tween_SetScale(float x, float y, float z, float time, int ease, Callback<void()> action);
  void Tween_Release();

  // --- Part utilities; -1 as a part type stands for the body where noted ---

  Part Utility_GetPartByType(int partType, bool isMainAvatar) const;
  Handle<Transform> Utility_GetBoneByPart(int partType, const std::string& boneName, bool isMainAvatar) const;
  Handle<Transform> Utility_GetBoneByPartEx(int partType, const std::string& boneName,
                                            const std::optional<std::string>& fallBackBoneName,
                                            bool isMainAvatar) const;
  bool Utility_IsPartExist(int partType, bool isMainAvatar) const;
  bool Utility_IsPartVisible(int partType, bool isMainAvatar) const;
  Handle<Component> Utility_TryGetPartComponent(int partType, const ClassInfo& type, bool isMainAvatar) const;
  float Utility_GetSkinRadiusByPart(int partType, bool isMainAvatar) const;
  /// An error when there is no such part.
  int Utility_GetAvatarTypeByPartType(int partType, bool isMainAvatar) const;
  void Utility_SetAvatarTypeByPartType(int partType, int avatarType, bool isMainAvatar);
  float Utility_Distance(int entityId) const;
  void Utility_SetPartColliderEnalbed(int partType, bool enabled, bool isMainAvatar);
  void Utility_SyncColliderByPart(int partType, bool isMainAvatar);
  void Utility_SyncHotRadiusByPart(int partType, int hotIdx, bool isMainAvatar);
  void Utility_DestoryPartComponent(int partType, const std::string& component, bool isMainAvatar);
  void Utility_SetPartMaterial(int partType, const std::string& materialName, bool isMainAvatar);
  void Utility_SetPartShadow(int partType, bool hide, bool isMainAvatar);
  void Utility_SetLayerByPartType(int partType, const std::string& layer, bool isMainAvatar);
  void Utility_AddShadowCaster(bool isAdd, bool isMainAvatar);

  // --- Head look ---

  bool isUseHeadLook() const { return m_IsUseHeadLook; }
  void set_isUseHeadLook(bool value);
  Handle<XAvatarHeadLook> headLookCompelte;
  void HeadLook_InitController(const Part& part);
  void HeadLook_Clear();
  void HeadLook_UnInitController() { HeadLook_Clear(); }
  void HeadLook_Release();

  // --- Hot radius ---

  bool autoSyncBodyHotRadius = false;
  void HotRadius_SetRadius(int idx, float radius);
  void HotRadius_SetMode(int idx) { hotRadiusMode = idx; }
  void HotRadius_InitBodyRadius();
  void HotRadius_Release();
  void HotRadius_Dispose();
  /// The manager's hot-radius component took the entity into radius `idx`, or out of it: the mirror
  /// in its record follows. Nothing for an entity without a record, or for radii past the record's.
  void HotRadius_MirrorInside(int idx, bool inside) const;

  // --- Zones ---

  void Zone_SetAreaActived(bool active);
  bool Zone_IsContainsType(int type) const;
  bool Zone_IsContainsName(const std::string& name) const;
  void Zone_OnZoneArea(bool enter, const std::string& name, int type);
  void Zone_Release();

  // --- What the motions need of movement ---

  bool moveing() const { return m_Move_Moveing; }
  float rotactionSpeed() const { return m_defRotactionSpeed; }
  void set_rotactionSpeed(float value) { m_defRotactionSpeed = value; }
  /// Got or added on the root, its centre raised to 1.2, the first time.
  Handle<CharacterController> moveCharacterController();
  /// Turns the local rotation towards the pending target rotation.
  void Move_UpdateRotation(float deltaTime);
  /// Drops the pending turn.
  void Move_StopRotaction();
  /// The move step; with no movement running it finishes a pending turn.
  void Move_Update(float deltaTime) {
    if (m_Move || (m_Move_MoveMode == MoveMode::NONE && !IsZero(m_Move_TargetDiraction)))
      Move_Step(deltaTime);
  }
  void Move_Release();
  void Joystick_Release();

  Action onJoystickEvent;

  // The speed, moving flag, turn and ground normal lie with the step's first lines, above.
  Handle<CharacterController> m_Move_CharacterController;

 private:
  template <class>
  friend struct Bindings;
  friend class GMEntityManager;

  /// Where the manager keeps the entity in its lists of types, so that taking it out is no search:
  /// the list of the type it was put in and its place there; -1 when out.
  struct ManagerPlaces {
    int type = 0;
    int typeList = -1;
  };
  ManagerPlaces m_ManagerPlaces;
  /// The manager's walk: `Update` of every active entity in the records' order, and `waiting` for
  /// each that has no skin yet after its step.
  static void UpdateActive(float deltaTime, void (*waiting)(GMEntity&));
  /// What `Update` runs; inline in the walk.
  [[gnu::always_inline]] inline void Step(float deltaTime);

  /// Copies what the registry's record of an active entity mirrors: its id, root, radii and late step.
  void WriteRecord() const;

  /// The avatar that `isMain` selects; empty without one.
  XAvatar* AvatarOf(bool isMain) const;
  /// The avatar's part of that type, -1 meaning the body when `bodyForMinusOne`.
  Part PartOf(int partType, bool isMainAvatar, bool bodyForMinusOne = true) const;
  /// Calls the animators selected by `tag`, in the map's order.
  void ForEachAnimator(int tag, const auto& apply) const;
  void BindMainAvatar();
  /// The character controller for a player, the skin capsule for any other type.
  void Skin_TakeCollider(SceneObject& root);
  /// One of the first three radii is positive.
  static bool HasHotRadius(std::span<const float> radii) {
    const size_t first = std::min<size_t>(radii.size(), 3);
    for (size_t i = 0; i < first; ++i) {
      if (radii[i] > 0) return true;
    }
    return false;
  }
  /// The hot radii as the record holds them, else as the entity does.
  std::span<const float> HotRadiiOf(const GMEntityRecord* record) const;
  void Skin_ClearLeftSkin();
  /// Turns the pivot about the sun for the frame, and places `root`, when it has one, where the pivot went.
  void Motion_Orbit(Transform& pivot, float deltaTime, Transform* root);
  void Move_Step(float deltaTime);
  /// `v == Vector3::zero` from the bits, in one test rather than three: only a zero of either sign
  /// has no bit but the sign's, and a NaN is no zero either way.
  static bool IsZero(Vector3 v) {
    constexpr uint32_t c_AllButSign = 0x7FFFFFFF;
    return ((std::bit_cast<uint32_t>(v.x) | std::bit_cast<uint32_t>(v.y) | std::bit_cast<uint32_t>(v.z)) &
            c_AllButSign) == 0;
  }
  /// The culling step with the root's position read.
  [[gnu::always_inline]] inline void CullGroup_Place(Vector3 position, const GMEntityPass& pass);
  /// The hot-radius step with the root's position and the radii read, for an entity that HasHotRadius.
  /// The record, when there is one, mirrors which radii hold the entity now.
  [[gnu::always_inline]] void HotRadius_Test(Vector3 self, std::span<const float> radii,
                                             const GMEntityRecord* record, const GMEntityPass& pass);
  bool Is(const GMEntity* hero) const { return hero && hero->m_entityId == m_entityId; }

  EntityId2Server m_EntityId2Server;
  Handle<Component> m_EntityBehaviour;
  Handle<Component> m_EntityTargetDraw;
  Handle<SceneObject> m_sceneObject;
  float m_releaseTime = 0;
  float m_VolumeRadius = 0;

  std::shared_ptr<AnimatorMap> m_mainAvatarAnimators;
  float m_RunAnimationSpeed = 1;
  float m_AnimationSpeed = 1;

  bool m_IsUseHeadLook = false;

  Vector3 m_JoystickLastValue;
  Vector3 m_JoysticCurrentValue;

  Handle<CurveMotion> m_CurveMotion;
  /// Empty until the first radius is set; then `hotRadiusMaxCount` long.
  std::vector<float> m_hotRadius;

  int m_AvatarSkinQualityIndex = -1;
  int m_AvatarEffectQualityIndex = -1;
  int m_AvatarEffectQualityCullingIndex = -1;
  int m_AvatarEffectQualityCullingQuailty = 2;
  int m_AvatarMaterialQualityIndex = -1;
  int m_AvatarShadowQualityIndex = -1;
  float m_shadowScale = 0;
  int m_AvatarCullingIndex = -1;
  bool m_ShadowVisible = true;
  int m_AvatarAnimatorCullingIndex = -1;
  int m_AvatarSpringBoneQualityIndex = -1;
};

}  // namespace waystone
