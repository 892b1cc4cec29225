#pragma once

#include <map>
#include <string>
#include <vector>

#include "avatar/parts/xavatar.h"
#include "engine/animation/animator.h"
#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "engine/objects/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"
#include "ui/avatars/stage/render_texture_stage.h"

namespace waystone {

class BoundsObject;
class Graphic;
class Sprite;
class SpriteRenderer;
class TemplateLoader;
class XImage;
class PointerEventData;

/// A 3D character shown inside a script screen. Each stage is a small hidden set far from the world
/// (the stage scene: a camera, lights and a backdrop, loaded from a template) whose camera draws the
/// character into a render texture that a raw image of the screen shows (see RenderTextureStage).
///
///     local stage = Host.XGUI.XGUIAvatar.Get()
///     stage.rawImage = screen.portrait
///     stage.sceneAssetName = "stage_hero.tpl"
///     stage:SetAvatarInfo(info, "")          -- one call a part
///     stage.cameraActive = true
///     Host.XGUI.XGUIAvatar.Release(stage)    -- when the screen closes
///
/// Stage roots and stage scenes are pooled; a pooled stage keeps its raw image, callbacks and
/// placement until the scripts set them again. Live stages are stacked 5000 units out, one above the
/// other, so that no stage camera sees another stage. Script callbacks are called unguarded: what they
/// throw reaches the caller. Main thread only.
class XGUIAvatar : public RenderTextureStage {
 public:
  /// What the scripts fill to describe one part of the character.
  struct AvatarPartInfo {
    int partType = 0;
    /// Part whose bone this one follows; -1 none.
    int attachPartType = -1;
    std::string attachBoneName;
    /// The part's model.
    std::string sklAssetName;
    // Skins of the body part only.
    std::string meshAssetName;
    std::string faceAssetName;
    std::string hairAssetName;
    /// Carried for the scripts; the stage does not apply it.
    float scale = 1;
    /// Empty keeps the part's current controller.
    std::string animatorController;
    /// The part's world pose is pinned while it is shown.
    bool isStaticUI = false;

    /// Hands the body skins (body part only), the model, the bone it follows and a non-empty controller
    /// to the part, which loads what changed. The pinned flag is the caller's to hand on.
    void DescribePart(XAvatarPart& part) const;
  };

  struct BloomParameter {
    float bloomIntensity = 0;
    float bloomThreshold = 0;
    int bloomBlurIterations = 0;
    float sepBlurSpread = 0;
  };

  using Part = XAvatar::Part;

  // --- The registry of stages ---
  static Handle<Transform> s_GUIAvatarRoot();
  /// Live stages in the order they were got.
  static std::vector<Handle<XGUIAvatar>> s_XGUIAvatars;
  // Part types; the scripts may renumber them, which leaves `typeToTag` as it was built.
  static int bodyType;
  static int mountType;
  static int wingsType;
  static int jianjiaType;
  static int cloakType;
  static int tailType;
  static int body2Type;
  static int scoopType;
  /// Turns the custom light direction into the stage's frame.
  static const Matrix4x4 s_ArtLightEnv;
  /// Euler angles of a stage light that the stage makes itself.
  static Vector3 lightDirction;
  /// The animation tag bit of each part type the animation family drives.
  static std::map<int, int> typeToTag;
  /// The animator parameter "move": 0 stand, 1 run, 2 run-add.
  static const int s_move_hash;
  /// The tag of the last run request of any stage.
  static int s_run_tag;

  /// A ready stage, from the pool or made new, listed last.
  static Handle<XGUIAvatar> Get();
  /// Clears the stage, pools its root and stacks the others again.
  static void Release(Handle<XGUIAvatar> stage);
  /// Stacks the stages that have a stage scene, from height 0 upward.
  static void ReCalcAvatarBounds();
  /// How many listed stages have a stage camera that is on.
  static int ReCalcAvatarNum();

  // --- The stage ---
  Handle<Transform> CacheTransform() const { return m_Transform; }
  Handle<Transform> sceneRoot() const { return m_SceneRoot; }
  Handle<Transform> avatarTs() const { return m_AvatarTs; }
  Handle<XAvatar> xAvatar() const { return m_XAvatar; }
  const std::string& sceneAssetName() const override { return m_SceneAssetName; }
  void set_sceneAssetName(const std::string& name);
  void SetSceneState(bool active);
  Handle<Transform> artAvatarTs() const { return m_ArtAvatarTs; }
  void set_artAvatarTs(Handle<Transform> marker);
  Vector3 uiPosistion() const { return m_UIPosistion; }
  void set_uiPosistion(Vector3 position);
  Vector3 uiRotation() const { return m_UIRotation; }
  void set_uiRotation(Vector3 angles);
  Vector3 uiScale() const { return m_UIScale; }
  void set_uiScale(Vector3 scale);
  /// The int is not read.
  void SetAvatarTransform(int unused, Vector3 pos, Vector3 rot, Vector3 scale);
  void UpdateAvatarTransform();
  void UpdateAvatarCustomLight();
  Handle<Sprite> backgroundSprite() const;
  void set_backgroundSprite(Handle<Sprite> sprite);
  Handle<XImage> backgroundXImage() const { return m_BackgroundXImage; }
  void set_backgroundXImage(Handle<XImage> image);

  // Steps that the parts of the stage share with the engine's calls.
  void mAwake();
  void InitAvatarScene(Handle<SceneObject> instance) override;
  void OnSceneLoadComplete();
  void ClearScene(bool all) override;
  void Clear();
  void UpdateBackgroundSprite();
  void UpdateShadowPlanePos() {}

  // --- The character ---
  void SetAvatarInfo(const AvatarPartInfo& info, const std::string& fileName);
  void ClearAvatar();
  void SetMulityColors(uint32_t c1, uint32_t c2, uint32_t c3);
  void SetHairColor(uint32_t c);
  void SetPartScale(int partType, float scale);
  const std::string& uiSpeciallyBoneName() const { return m_UISpeciallyBoneName; }
  void set_uiSpeciallyBoneName(const std::string& name);
  const std::string& effectTemplate() const { return m_EffectTemplate; }
  void set_effectTemplate(const std::string& name);
  void SetSaturation(int) {}
  void PlayAnim(int animNum, int partType);
  void SetAnimations(std::vector<std::string> anims) { m_ActionNames = std::move(anims); }
  void SetClickAvatar(Callback<void(std::string)> callback, Handle<Graphic> graphic);
  void SetDragTarget(Handle<Transform> target);
  void Move_AddFind3DLua(LuaValue path, Callback<void()> done);
  void UpdateCameraCurveMotion(int curveId, bool isBack, float time);
  bool activeBloomQuality() const { return m_ActiveBloomQuality; }
  void set_activeBloomQuality(bool active);
  void UpdateUIBloomQuality();
  BloomParameter bloomParameter() const { return m_BloomParameter; }
  BloomParameter set_bloomParameter(BloomParameter parameter);
  float runAnimationSpeed() const { return m_RunAnimationSpeed; }
  void set_runAnimationSpeed(float speed);
  void UpdateUIBoneTransform();
  void UpdateEffect();

  // The animation family: a tag addresses the parts whose bit of `typeToTag` it holds; -1 all.
  void Anim_PlayStand(int tag);
  void Anim_PlayRun(int tag);
  void Anim_PlayRunAdd(int tag);
  void Anim_SetInteger(int id, int value, int tag);
  void Anim_SetTrigger(int id, int tag);
  void Anim_SetBool(int id, bool value, int tag);
  void Anim_SetFloat(int id, float value, int tag);
  void Anim_SetTriggerInteger(int triggerId, int integerId, int value, int tag);
  void Anim_PlayQueue(const std::string& text, int tag, bool needCross);
  void Anim_SetSpeed(float speed, int tag);
  void Anim_SetUpdateMode(int mode, int tag);
  void Anim_PlayAnim(const std::string& state, int tag);
  void Anim_StandRunBlendIndex(int stand, int run);
  void Anim_SetAnimationController(const std::string& assetName, int partType);
  void Anim_SetAnimationControllerEx(const std::string& variant, int partType);
  std::optional<std::string> Anim_GetAnimationController(int partType) const;
  Handle<Animator> Anim_GetAnimator(int partType, bool unused) const;

  // --- Fields ---
  bool iscombination = false;
  Vector3 orginalCameraPos{-1, -1, -1};
  Vector3 orginalCameraAngel{-1, -1, -1};
  Callback<void()> onSceneLoadFinish;
  Callback<void(int)> onPartLoadDone;
  Callback<void()> onPosChange;
  Handle<BoundsObject> m_Bounds;
  Handle<Transform> m_Transform;
  Handle<Transform> m_AvatarTs;
  Handle<XAvatar> m_XAvatar;
  Handle<Transform> m_ArtAvatarTs;
  Handle<Transform> m_PivotTs;
  std::string m_EffectTemplate;
  Handle<TemplateLoader> m_TemplateLoader;
  std::string uiBoneName;
  Vector3 avatarLightDir{1, 1, 1};
  std::string m_UISpeciallyBoneName;
  bool useWater = true;
  bool useMirror = false;
  std::string uiCfgName;
  Handle<SpriteRenderer> m_BackgroundSpriteRenderer;
  Ref<Sprite> m_BackgroundSprite;
  Handle<XImage> m_BackgroundXImage;
  Vector3 m_UIPosistion{-999, -999, -999};
  Vector3 m_UIRotation{-999, -999, -999};
  Vector3 m_UIScale{-999, -999, -999};
  bool useHdr = true;
  bool m_ActiveBloomQuality = true;
  BloomParameter m_BloomParameter{0.4f, 0.7f, 2, 2.5f};
  bool mbAwake = false;
  /// By part type: the animators the animation family drives. Made at the first registration.
  std::optional<std::map<int, Handle<Animator>>> mainAvatarAnimators;
  float standBlendTreeIdx = 0;
  float runBlendTreeIdx = 0;
  bool crossBool = false;
  float m_RunAnimationSpeed = 1;
  std::vector<std::string> m_ActionNames;
  Color color1{0, 0, 0, 0};
  Color color2{0, 0, 0, 0};
  Color color3{0, 0, 0, 0};
  std::string m_SceneAssetName;
  std::string m_CurSceneAssetName;
  bool isSceneLoadComplete = false;
  Callback<void(std::string)> m_OnClickAvatar;
  RaycastHit tempRaycastHit;

 private:
  static constexpr float c_StackX = -5000;
  static constexpr float c_StackGap = 50;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// The interface's projected shadow centres on this stage's model while a camera switch is on.
  void OnCameraSwitched(bool active) override;

  void OnPartComplete(Part part);
  void OnPartUninstall(Part part);
  void RegisterAnimator(const Part& part);
  void OnClickModel(PointerEventData& event);
  /// The registered animators that a tag addresses and that can play.
  template <class F>
  void ForAddressed(int tag, F&& act) const;
  void RefreshRunSpeed();
  void WireLight(Transform& instance);
  void WireCamera(Transform& instance);
  void WireMarker(Transform& instance);
  void WireBackdrop(Transform& instance);
  /// The backdrop follows the background image's later pictures.
  void CopyBackgroundImageSprite();

  /// The path move that runs, and what it calls at its end.
  TweenPtr m_PathMove;
  Callback<void()> m_PathDone;
  void PathEnded();
};

}  // namespace waystone
