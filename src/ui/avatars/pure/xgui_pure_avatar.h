#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/objects/scene_object.h"
#include "ui/avatars/stage/xgui_avatar.h"

namespace waystone {

class SpringManager;
class XAvatar;
class XAvatarPart;
class XGUIAvatarMaterial;
class XGUIMultiAvatar;
class XTouchRotTarget;

/// One model slot without a camera or stage of its own: a slot root carrying this component, and its
/// child "Pivot" with the character avatar whose part models load below it. Multi stages keep their
/// models as slots (and are then the slot's owner); the backdrops keep slots without an owner.
///
/// Slots are handed out by `Get` and given back by `Release`, which clears the character, forgets the
/// owner and the part callback, and pools the root. Operations on a missing avatar, part, model or
/// animator do nothing. Main thread only.
///
///   Handle<XGUIPureAvatar> slot = XGUIPureAvatar::Get(stageRoot, 2);
///   slot->SetAvatarInfo(bodyInfo);               // loads; onPartLoadDone(2, 0) follows
///   slot->Anim_PlayQueue("show|stand|wave", 1, false);
///   XGUIPureAvatar::Release(slot);
class XGUIPureAvatar final : public Component {
 public:
  using AnimatorMap = std::map<int, Handle<Animator>>;

  static constexpr std::string_view c_PoolName = "GUIPureAvatarRoot";
  static constexpr std::string_view c_PoolEntry = "pureRoot";
  /// The marker of a pose that was never set.
  static constexpr Vector3 c_NotSet{-999, -999, -999};

  /// Slots handed out and not yet released.
  static std::vector<Handle<XGUIPureAvatar>>& s_XGUIPureAvatars();
  /// Part type to animation tag, from the stage's part types when first used.
  static std::map<int, int>& typeToTag();
  static int s_move_hash();
  static inline int s_run_tag = 1;

  static Handle<XGUIPureAvatar> Get(Handle<Transform> parent, int index);
  static void Release(Handle<XGUIPureAvatar> avatar);

  // --- Properties ---
  Handle<XGUIMultiAvatar> xGUIMultiAvatar() const { return m_xGUIMultiAvatar; }
  void set_xGUIMultiAvatar(Handle<XGUIMultiAvatar> owner) { m_xGUIMultiAvatar = owner; }
  Handle<Transform> avatarTs() const { return m_AvatarTs; }
  Handle<XAvatar> xAvatar() const { return m_XAvatar; }
  Handle<Transform> pivotTs() const { return m_PivotTs; }
  Vector3 uiPosistion() const { return m_UIPosistion; }
  void set_uiPosistion(Vector3 value);
  Vector3 uiRotation() const { return m_UIRotation; }
  void set_uiRotation(Vector3 value);
  Vector3 uiScale() const { return m_UIScale; }
  void set_uiScale(Vector3 value);
  Handle<XTouchRotTarget> xTouchRotTarget() const { return m_XTouchRotTarget; }
  void set_xTouchRotTarget(Handle<XTouchRotTarget> value);
  float standBlendTreeIdx() const { return m_StandBlendTreeIdx; }
  float runBlendTreeIdx() const { return m_RunBlendTreeIdx; }
  bool crossBool() const { return m_CrossBool; }
  float runAnimationSpeed() const { return m_RunAnimationSpeed; }
  void set_runAnimationSpeed(float value);
  int index() const { return m_index; }

  // --- Public fields ---
  Handle<XGUIAvatarMaterial> m_AvatarMaterial;
  std::string uiBoneName;
  Callback<void(int, int)> onPartLoadDone;
  bool iscombination = false;
  Handle<SpringManager> sm;
  Color color1, color2, color3;
  /// Null until the first registration.
  std::shared_ptr<AnimatorMap> mainAvatarAnimators;
  /// A copy for scripts: empty before the first registration.
  AnimatorMap registeredAnimators() const {
    return mainAvatarAnimators ? *mainAvatarAnimators : AnimatorMap();
  }
  std::vector<std::string> m_ActionNames;

  // --- Operations ---
  void mAwake(int index);
  void SetAvatarInfo(const XGUIAvatar::AvatarPartInfo& partInfo);
  void SetTransform(Vector3 pos, Vector3 rot, Vector3 scale);
  void UpdateAvatarTransform();
  void UpdateAvatarCustomLight();
  void SetPartScale(int partType, float scale);
  void SetMulityColors(uint32_t colorNum1, uint32_t colorNum2, uint32_t colorNum3);
  void SetHairColor(uint32_t colorNum);
  void SetSaturation(int /*saturation*/) {}
  void SetAvatarMaterialPure(int index, int oldIndex);
  void SetUpStarMaterial();
  void ReleaseStarMaterial();
  void SetSpringManager(bool isSmEnabled);
  void ClearAvatar();
  void SetAnimations(std::vector<std::string> anims) { m_ActionNames = std::move(anims); }
  void PlayAnim(int /*animNum*/, int /*partType*/) {}

  // --- Animation, addressed by tag (-1: every registered animator) ---
  void Anim_PlayStand(int tag);
  void Anim_PlayRun(int tag);
  void Anim_PlayRunAdd(int tag);
  void Anim_StandRunBlendIndex(int stand, int run);
  void Anim_SetTrigger(int id, int tag);
  void Anim_SetBool(int id, bool value, int tag);
  void Anim_SetFloat(int id, float value, int tag);
  void Anim_SetInteger(int id, int value, int tag);
  void Anim_SetTriggerInteger(int trigger, int integer, int integerValue, int tag);
  void Anim_SetTriggerFloat(int trigger, int integer, float floatValue, int tag);
  void Anim_SetSpeed(float speed, int tag);
  void Anim_SetUpdateMode(AnimatorUpdateMode mode, int tag);
  void Anim_PlayAnim(const std::string& name, int tag);
  void Anim_PlayQueue(const std::string& str, int tag, bool needCross);
  float Get_AnimClipLength(const std::string& animStr, int tag);
  void Anim_SetAnimationController(const std::string& assetName, int partType);
  void Anim_SetAnimationControllerEx(const std::string& exName, int partType);
  std::optional<std::string> Anim_GetAnimationController(int partType) const;
  Handle<Animator> Anim_GetAnimator(int partType, bool isMainAvatar) const;

 private:
  template <class>
  friend struct Bindings;
  using Part = std::shared_ptr<XAvatarPart>;

  void OnDestroy() override;

  void OnPartComplete(Part part);
  void OnPartUninstall(Part part);
  void OnBodyComplete(const Part& part);
  void RegisterAnimator(const Part& part);
  void UpdatePivotPose();
  void ReleaseStaticParts();
  /// The registered animators that an operation with this tag reaches, in part-type order.
  std::vector<Animator*> Addressed(int tag) const;
  static bool IsUsable(const Handle<Animator>& animator);
  bool HasAnimators() const;
  void RefreshRunSpeed();
  void SetAllIntegers(int id, int value, int tag);

  Handle<XGUIMultiAvatar> m_xGUIMultiAvatar;
  Handle<Transform> m_AvatarTs;
  Handle<XAvatar> m_XAvatar;
  Vector3 m_UIPosistion = c_NotSet;
  Vector3 m_UIRotation = c_NotSet;
  Vector3 m_UIScale = c_NotSet;
  Handle<Transform> m_Transform;
  Handle<Transform> m_PivotTs;
  int m_index = 0;
  Handle<XTouchRotTarget> m_XTouchRotTarget;
  bool mbAwake = false;
  float m_StandBlendTreeIdx = 0;
  float m_RunBlendTreeIdx = 0;
  bool m_CrossBool = false;
  float m_RunAnimationSpeed = 1;
  /// The part types of `mainAvatarAnimators` in the order their animators were registered.
  std::vector<int> m_RegistrationOrder;
};

}  // namespace waystone
