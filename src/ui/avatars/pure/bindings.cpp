/*
 * Publishes the pure avatar to the reflection registry as XGUI.XGUIPureAvatar. Callers obtain a
 * slot with the static Get and return it with Release, and in between they fill parts, place the
 * character and drive its animators. Shared tables are offered beside the members of the single
 * avatar, so a change to one of those tables is felt by the other avatars too.
 */
#include "avatar/parts/xavatar.h"
#include "engine/animation/spring_bone.h"
#include "engine/reflect/describe.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/avatars/queue/xgui_avatar_material.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {

// Callers find members by the quoted strings, so spellings such as uiPosistion belong to the
// interface and must not be corrected on one side alone.
BINDINGS(PureAvatars) {
  using P = XGUIPureAvatar;
  // The list of live avatars, the tag table and the move hash are functions that return values
  // built on first use, hence static properties; s_run_tag is plain static data. uiPosistion,
  // uiRotation and uiScale go through setters because each must place the root at once. uiBoneName
  // is a plain field that is read when a body completes, so it should be set before the body
  // loads. The name mainAvatarAnimators leads to the accessor registeredAnimators, not to the
  // member of that name. Anim_ methods with a tag take a set of bits, whereas those with a
  // partType take the type itself, and the two must not be mixed up.
  registry.Class<P, Component>("XGUI.XGUIPureAvatar")
      .StaticProperty("s_XGUIPureAvatars", &P::s_XGUIPureAvatars)
      .StaticProperty("typeToTag", &P::typeToTag)
      .StaticProperty("s_move_hash", &P::s_move_hash)
      .StaticField("s_run_tag", &P::s_run_tag)
      .Static("Get", &P::Get)
      .Static("Release", &P::Release)
      .Field("m_AvatarMaterial", &P::m_AvatarMaterial)
      .Property("xGUIMultiAvatar", &P::xGUIMultiAvatar, &P::set_xGUIMultiAvatar)
      .Property("avatarTs", &P::avatarTs)
      .Property("xAvatar", &P::xAvatar)
      .Property("pivotTs", &P::pivotTs)
      .Property("uiPosistion", &P::uiPosistion, &P::set_uiPosistion)
      .Property("uiRotation", &P::uiRotation, &P::set_uiRotation)
      .Property("uiScale", &P::uiScale, &P::set_uiScale)
      .Field("uiBoneName", &P::uiBoneName)
      .Field("onPartLoadDone", &P::onPartLoadDone)
      .Field("iscombination", &P::iscombination)
      .Field("sm", &P::sm)
      .Property("xTouchRotTarget", &P::xTouchRotTarget, &P::set_xTouchRotTarget)
      .Field("color1", &P::color1)
      .Field("color2", &P::color2)
      .Field("color3", &P::color3)
      .Property("mainAvatarAnimators", &P::registeredAnimators)
      .Property("standBlendTreeIdx", &P::standBlendTreeIdx)
      .Property("runBlendTreeIdx", &P::runBlendTreeIdx)
      .Property("crossBool", &P::crossBool)
      .Property("runAnimationSpeed", &P::runAnimationSpeed, &P::set_runAnimationSpeed)
      .Field("m_ActionNames", &P::m_ActionNames)
      .Method("mAwake", &P::mAwake)
      .Method("SetAvatarInfo", &P::SetAvatarInfo)
      .Method("SetTransform", &P::SetTransform)
      .Method("UpdateAvatarTransform", &P::UpdateAvatarTransform)
      .Method("UpdateAvatarCustomLight", &P::UpdateAvatarCustomLight)
      .Method("SetPartScale", &P::SetPartScale)
      .Method("SetMulityColors", &P::SetMulityColors)
      .Method("SetHairColor", &P::SetHairColor)
      .Method("SetSaturation", &P::SetSaturation)
      .Method("SetAvatarMaterialPure", &P::SetAvatarMaterialPure)
      .Method("SetUpStarMaterial", &P::SetUpStarMaterial)
      .Method("ReleaseStarMaterial", &P::ReleaseStarMaterial)
      .Method("SetSpringManager", &P::SetSpringManager)
      .Method("ClearAvatar", &P::ClearAvatar)
      .Method("SetAnimations", &P::SetAnimations)
      .Method("PlayAnim", &P::PlayAnim)
      .Method("Anim_PlayStand", &P::Anim_PlayStand)
      .Method("Anim_PlayRun", &P::Anim_PlayRun)
      .Method("Anim_PlayRunAdd", &P::Anim_PlayRunAdd)
      .Method("Anim_StandRunBlendIndex", &P::Anim_StandRunBlendIndex)
      .Method("Anim_SetTrigger", &P::Anim_SetTrigger)
      .Method("Anim_SetBool", &P::Anim_SetBool)
      .Method("Anim_SetFloat", &P::Anim_SetFloat)
      .Method("Anim_SetInteger", &P::Anim_SetInteger)
      .Method("Anim_SetTriggerInteger", &P::Anim_SetTriggerInteger)
      .Method("Anim_SetTriggerFloat", &P::Anim_SetTriggerFloat)
      .Method("Anim_SetSpeed", &P::Anim_SetSpeed)
      .Method("Anim_SetUpdateMode", &P::Anim_SetUpdateMode)
      .Method("Anim_PlayAnim", &P::Anim_PlayAnim)
      .Method("Anim_PlayQueue", &P::Anim_PlayQueue)
      .Method("Get_AnimClipLength", &P::Get_AnimClipLength)
      .Method("Anim_SetAnimationController", &P::Anim_SetAnimationController)
      .Method("Anim_SetAnimationControllerEx", &P::Anim_SetAnimationControllerEx)
      .Method("Anim_GetAnimationController", &P::Anim_GetAnimationController)
      .Method("Anim_GetAnimator", &P::Anim_GetAnimator);
}

}  // namespace waystone
