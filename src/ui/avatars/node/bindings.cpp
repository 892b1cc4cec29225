/*
 * Publishes the node avatar to the reflection registry, where scripts find it as
 * XGUI.XGUINodeAvatar. An entry ties a quoted name to a C++ member: properties go through accessor
 * functions, while fields expose the stored member itself. A script starts with the static Get,
 * which wakes the component, then sets its fields and callbacks and calls the methods for
 * placement, parts and animation.
 */
#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "engine/canvas/canvas.h"
#include "engine/reflect/describe.h"
#include "ui/avatars/node/xgui_node_avatar.h"
#include "ui/avatars/queue/xgui_avatar_material.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {

// The quoted names are what callers look up, so odd spellings such as SetMulityColors have to stay
// even if the C++ member is renamed.
BINDINGS(NodeAvatars) {
  using N = XGUINodeAvatar;
  // The properties xTouchRotTarget and canvas have no setter: the first is filled when a drag
  // target is set, the second by a search up the parents. uiBoneName and effectTemplate need their
  // setters, because a new value must also move the pivot or reach the template loader.
  // sortingOrder is a plain field, so writing it moves no renderer until an ordering step such as
  // UpdatePartsOrder runs.
  registry.Class<N, XView>("XGUI.XGUINodeAvatar")
      .Static("Get", &N::Get)
      .Field("iscombination", &N::iscombination, Stored)
      .Field("isVerticalScreenAdaptation", &N::isVerticalScreenAdaptation, Stored)
      .Field("isSetParentAdaptation", &N::isSetParentAdaptation, Stored)
      .Property("xAvatar", &N::xAvatar, &N::set_xAvatar)
      .Property("xTouchRotTarget", &N::xTouchRotTarget)
      .Property("uiBoneName", &N::uiBoneName, &N::set_uiBoneName)
      .Property("effectTemplate", &N::effectTemplate, &N::set_effectTemplate)
      .Property("isShadows", &N::isShadows, &N::set_isShadows)
      .Field("sortingOrder", &N::sortingOrder, Stored)
      .Property("canvas", &N::canvas)
      .Field("uiCfgName", &N::uiCfgName, Stored)
      .Field("onBodyLoadDone", &N::onBodyLoadDone)
      .Field("avatarLightDir", &N::avatarLightDir, Stored)
      .Field("onPartLoadDone", &N::onPartLoadDone)
      .Field("onPosChange", &N::onPosChange)
      .Field("isDraw", &N::isDraw, Stored)
      .Field("DrawUI", &N::DrawUI, Stored)
      .Field("TriggerAreas", &N::TriggerAreas, Stored)
      .Field("onDrawPostRenderer", &N::onDrawPostRenderer)
      .Field("m_AnimationQueue", &N::m_AnimationQueue, Private)
      .Field("m_AvatarMaterial", &N::m_AvatarMaterial, Private)
      .Field("mbAwake", &N::mbAwake, Private)
      .Method("SetAvatarTransform", &N::SetAvatarTransform)
      .Method("SetAvatarPosition", &N::SetAvatarPosition)
      .Method("SetAvatarRotation", &N::SetAvatarRotation)
      .Method("SetAvatarScale", &N::SetAvatarScale)
      .Method("SetPivotRotation", &N::SetPivotRotation)
      .Method("SetPivotPRS", &N::SetPivotPRS)
      .Method("SetAvatarInfo", &N::SetAvatarInfo)
      .Method("SetOtherAvatarInfo", &N::SetOtherAvatarInfo)
      .Method("ClearAvatar", &N::ClearAvatar)
      .Method("SetPartScale", &N::SetPartScale)
      .Method("SetPartPositionOffset", &N::SetPartPositionOffset)
      .Method("SetMulityColors", &N::SetMulityColors)
      .Method("SetHairColor", &N::SetHairColor)
      .Method("UpdatePartsOrder", &N::UpdatePartsOrder)
      .Method("SetAvatarMaterial", &N::SetAvatarMaterial)
      .Method("SetAvatarMaterialByIndexs", &N::SetAvatarMaterialByIndexs)
      .Method("SetAnimations", &N::SetAnimations)
      .Method("GetAnimations", &N::GetAnimations)
      .Method("Anim_PlayQueue", &N::Anim_PlayQueue)
      .Method("PlayActionAnim", &N::PlayActionAnim)
      .Method("Anim_SetInteger", &N::Anim_SetInteger)
      .Method("Anim_SetFloat", &N::Anim_SetFloat)
      .Method("Anim_SetTrigger", &N::Anim_SetTrigger)
      .Method("SetClickAvatar", &N::SetClickAvatar)
      .Method("SetDragTarget", &N::SetDragTarget)
      .Method("SetDragUITarget", &N::SetDragUITarget)
      .Method("Move_AddFind3DLua", &N::Move_AddFind3DLua)
      .Method("OnDestroy", &N::OnDestroy)
      .Method("mAwake", &N::mAwake, Private)
      .Method("UpdateOrder", &N::UpdateOrder, Private)
      .Method("ClearOrder", &N::ClearOrder, Private)
      .Method("UpdateUIBoneTransform", &N::UpdateUIBoneTransform, Private)
      .Method("UpdateEffect", &N::UpdateEffect, Private);
}

}  // namespace waystone
