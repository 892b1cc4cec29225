/*
 * Builds the avatar from parts, adjusts its looks and answers touches on the stage. SetAvatarInfo
 * adds and describes a part, and OnPartComplete takes a part that has its transform, enters its
 * animator in the animation queue and registers it for the Anim_ methods. OnPartUninstall and
 * ClearAvatar take such things back. The pivot, m_PivotTs, is shared by the bone pose, the effect
 * template and drag rotation, while path moves and part scaling work on m_AvatarTs.
 */
#include "assets/templates/template_loader.h"
#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "avatar/bones/entity_avatar_part_static.h"
#include "avatar/parts/xavatar_body_part.h"
#include "avatar/parts/xavatar_part.h"
#include "core/utility/xutility.h"
#include "engine/animation/spring_bone.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "ui/avatars/stage/path_moves.h"
#include "ui/avatars/stage/xgui_avatar.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/controls/touch/xtouch_rot_target.h"

namespace waystone {
namespace {

// All three axes must be -999 for the vector to count as not set; {-999, 0, -999} is a real value.
bool IsUnset(Vector3 value) { return value.x == -999 && value.y == -999 && value.z == -999; }

}  // namespace

// --- Parts ---

void XGUIAvatar::SetAvatarInfo(const AvatarPartInfo& info, const std::string& /*fileName*/) {
  if (m_XTouchRotTarget && m_XTouchRotTarget->target) Tweens::Kill(m_XTouchRotTarget->target, false);
  if (!m_XAvatar) return;
  const Part part = m_XAvatar->AddPart(info.partType);
  info.DescribePart(*part);
  // Read later by OnPartComplete, which pins the part, and by ClearAvatar, which removes the pin.
  part->isStaticUI = info.isStaticUI;
}

void XGUIAvatar::AvatarPartInfo::DescribePart(XAvatarPart& part) const {
  if (part.partType() == XAvatar::bodyType) {
    // The asset names for body, hair and face exist only on XAvatarBodyPart, so the cast guards
    // against a part of body type that is another class.
    if (auto* body = dynamic_cast<XAvatarBodyPart*>(&part)) {
      body->set_bodyAssetName(meshAssetName);
      body->set_hairAssetName(hairAssetName);
      body->set_faceAssetName(faceAssetName);
    }
  }
  part.set_assetName(sklAssetName);
  part.set_parentPartType(attachPartType);
  part.set_parentBoneName(attachBoneName);
  // An empty controller name leaves the one the part already has.
  if (!animatorController.empty()) part.set_animationAssetName(animatorController);
}

void XGUIAvatar::OnPartComplete(Part part) {
  if (!part || !part->transform()) return;
  Transform& instance = *part->transform();
  const Found<Animator> animator = instance.sceneObject().GetComponent<Animator>();
  if (part->partType() == 0) {
    UpdateAvatarTransform();
    UpdateUIBoneTransform();
    UpdateAvatarCustomLight();
    if (m_AvatarTs) {
      // Part type 0 creates the queue if it is missing; other types only use one that is already
      // there. The animator is stored even when null, which replaces the entry of an earlier
      // instance.
      auto& queue = m_AvatarTs->sceneObject().GetOrAddComponent<XGUIAvatarAnimationQueue>();
      queue.animations[0] = animator;
    }
    if (const Found<SpringManager> springs = instance.sceneObject().GetComponent<SpringManager>()) {
      springs->set_enabled(true);
    }
  } else if (m_AvatarTs) {
    if (const Found<XGUIAvatarAnimationQueue> queue =
            m_AvatarTs->sceneObject().GetComponent<XGUIAvatarAnimationQueue>()) {
      queue->animations[part->partType()] = animator;
    }
  }
  RegisterAnimator(part);
  if (part->isStaticUI) {
    instance.sceneObject().GetOrAddComponent<EntityAvatarPartStatic>().SetStatic(true);
  }
  // Runs last, so the listener finds the animator registered and the part already pinned.
  if (onPartLoadDone) onPartLoadDone(part->partType());
}

void XGUIAvatar::RegisterAnimator(const Part& part) {
  // ForAddressed would pass over a type without a tag, so its animator is not kept.
  if (!typeToTag.contains(part->partType())) return;
  if (const Found<Animator> animator = part->transform()->sceneObject().GetComponent<Animator>()) {
    // Keeps the animation running even while no renderer of the part is visible.
    animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    animator->set_enabled(true);
    // Created once on first need; a second emplace would throw away the animators registered so
    // far.
    if (!mainAvatarAnimators) mainAvatarAnimators.emplace();
    (*mainAvatarAnimators)[part->partType()] = animator;
  }
  // Puts the parts under tag 1 into the standing state together, so a newly loaded part does not
  // differ from those already there.
  Anim_PlayStand(1);
}

void XGUIAvatar::OnPartUninstall(Part part) {
  // From here on ForAddressed no longer reaches the animator of the departing part. Erasing a type
  // that was not registered does nothing.
  if (part && mainAvatarAnimators) mainAvatarAnimators->erase(part->partType());
  Anim_PlayStand(1);
}

void XGUIAvatar::ClearAvatar() {
  if (!m_XAvatar) return;
  if (const auto& parts = m_XAvatar->avatarParts()) {
    for (const auto& [type, part] : *parts) {
      if (!part->isStaticUI || !part->transform()) continue;
      if (const Found<EntityAvatarPartStatic> pin =
              part->transform()->sceneObject().GetComponent<EntityAvatarPartStatic>()) {
        // The pin is released while its component still exists, and before m_XAvatar->Clear, while
        // the parts can still be reached through the avatar.
        pin->SetStatic(false);
        pin->DestroyImmediate();
      }
    }
  }
  m_XAvatar->Clear();
}

// --- Looks ---

void XGUIAvatar::SetMulityColors(uint32_t c1, uint32_t c2, uint32_t c3) {
  // The colours are kept even without an avatar; only the material call needs one.
  color1 = XUtility::UintToColor(c1);
  color2 = XUtility::UintToColor(c2);
  color3 = XUtility::UintToColor(c3);
  if (m_XAvatar) m_XAvatar->Material_SetMulityColors(color1, color2, color3);
}

void XGUIAvatar::SetHairColor(uint32_t c) {
  color1 = XUtility::UintToColor(c);
  if (m_XAvatar) m_XAvatar->Material_SetHairColor(color1);
}

// Gives a part a scale measured against m_Transform, whatever the scale of the bone it hangs on.
// Moving it there and back with its world pose kept lets the engine work out the local scale.
// Under a parent of uniform scale 2, a requested 1.5 ends as a local scale of 0.75.
void XGUIAvatar::SetPartScale(int partType, float scale) {
  if (!m_XAvatar || !m_AvatarTs) return;
  const Vector3 noted = m_AvatarTs->localScale();
  // Set to one during the measurement so that the avatar's own scale is not cancelled out of the
  // part; it applies again once restored below.
  m_AvatarTs->set_localScale(Vector3::one);
  const Part part = m_XAvatar->GetPart(partType);
  if (part && part->transform()) {
    Transform& instance = *part->transform();
    const Handle<Transform> parent = instance.parent();
    instance.SetParent(m_Transform, true);
    instance.set_localScale({scale, scale, scale});
    instance.SetParent(parent, true);
  }
  // m_UIScale wins over the noted scale unless it still holds the -999 marker.
  m_AvatarTs->set_localScale(IsUnset(m_UIScale) ? noted : m_UIScale);
}

void XGUIAvatar::set_uiSpeciallyBoneName(const std::string& name) {
  if (name == m_UISpeciallyBoneName) return;
  m_UISpeciallyBoneName = name;
  UpdateUIBoneTransform();
}

void XGUIAvatar::UpdateUIBoneTransform() {
  if (uiBoneName.empty() || !m_PivotTs) return;
  // These neutral values stay when there is no body or no bone, so the pivot is reset instead of
  // keeping the pose of an earlier avatar.
  Vector3 position = Vector3::zero, angles = Vector3::zero, scale = Vector3::one;
  if (const Part body = m_XAvatar ? m_XAvatar->GetPart(0) : nullptr) {
    Handle<Transform> bone;
    if (!m_UISpeciallyBoneName.empty()) bone = body->GetBoneOther(m_UISpeciallyBoneName);
    // The special bone comes first; uiBoneName is tried when that name is empty or gives no bone.
    if (!bone) bone = body->GetBoneOther(uiBoneName);
    if (bone) {
      position = bone->localPosition();
      angles = bone->localEulerAngles();
      scale = bone->localScale();
    }
  }
  m_PivotTs->set_localPosition(position);
  m_PivotTs->set_localEulerAngles(angles);
  // With iscombination set, the bone still gives position and angles but not its scale.
  m_PivotTs->set_localScale(iscombination ? Vector3::one : scale);
}

void XGUIAvatar::set_effectTemplate(const std::string& name) {
  if (name == m_EffectTemplate) return;
  m_EffectTemplate = name;
  UpdateEffect();
}

// Without a pivot the name simply stays in m_EffectTemplate, and OnSceneLoadComplete calls this
// again if it is not empty. The loader is added once and then reused.
void XGUIAvatar::UpdateEffect() {
  if (!m_PivotTs) return;
  if (!m_TemplateLoader) m_TemplateLoader = &m_PivotTs->sceneObject().GetOrAddComponent<TemplateLoader>();
  m_TemplateLoader->set_assetName(m_EffectTemplate);
}

void XGUIAvatar::PlayAnim(int animNum, int /*partType*/) {
  // Limited for the scripts' sake and used nowhere.
  [[maybe_unused]] const int limited = std::clamp(animNum, 1, 4);
}

// --- Interaction ---

void XGUIAvatar::SetClickAvatar(Callback<void(std::string)> callback, Handle<Graphic> graphic) {
  if (callback == m_OnClickAvatar) return;
  m_OnClickAvatar = callback;
  const Handle<Graphic> target = graphic ? graphic : Handle<Graphic>(m_RawImage);
  if (!target) return;
  SceneObject& object = target->sceneObject();
  // A null callback removes the click component; any other routes touches through OnClickModel,
  // which calls m_OnClickAvatar.
  if (m_OnClickAvatar) {
    object.GetOrAddComponent<XTouchClick>().onClick = {this, &XGUIAvatar::OnClickModel};
  } else if (const Found<XTouchClick> click = object.GetComponent<XTouchClick>()) {
    click->DestroyImmediate();
  }
}

void XGUIAvatar::OnClickModel(PointerEventData& event) {
  const Vector2 screenPosition = event.position;
  if (!m_CameraActive || !m_Camera) return;
  // Turns pixels into the 0 to 1 range the camera expects: x 480 on a screen 1920 wide becomes
  // 0.25.
  const Vector2 viewport{screenPosition.x / static_cast<float>(Screen::width()),
                         screenPosition.y / static_cast<float>(Screen::height())};
  const std::optional<RaycastHit> hit = Physics::Raycast(m_Camera->ViewportPointToRay(viewport));
  if (!hit || !hit->collider) return;
  // Stored before the callback runs, so the hit is already in place when the callback is called.
  tempRaycastHit = *hit;
  if (m_OnClickAvatar) m_OnClickAvatar(hit->collider->sceneObject().name());
}

void XGUIAvatar::SetDragTarget(Handle<Transform> target) {
  if (!target) return;
  m_XTouchRotTarget = &target->sceneObject().GetOrAddComponent<XTouchRotTarget>();
  // The given transform receives the touches, but it is the pivot that turns.
  m_XTouchRotTarget->target = m_PivotTs;
}

void XGUIAvatar::Move_AddFind3DLua(LuaValue path, Callback<void()> done) {
  if (!m_AvatarTs) return;
  // The earlier path is stopped first; otherwise two sequences would move m_AvatarTs at once, and
  // the end of the old one would call the new callback.
  if (m_PathMove) m_PathMove->Kill(false);
  const Sequence::Ptr sequence = Tweens::NewSequence();
  AppendPathMoves(*sequence, *m_AvatarTs, path);
  m_PathDone = std::move(done);
  sequence->AppendCallback({this, &XGUIAvatar::PathEnded});
  m_PathMove = sequence;
}

// The callback may start another path. Clearing m_PathMove first keeps that new path from being
// lost, and calling a copy keeps the callable alive while m_PathDone is replaced.
void XGUIAvatar::PathEnded() {
  m_PathMove = nullptr;
  if (const Callback<void()> done = m_PathDone) done();
}

void XGUIAvatar::UpdateCameraCurveMotion(int /*curveId*/, bool /*isBack*/, float /*time*/) {
  if (!m_SceneSceneObject) return;
  const Handle<Transform> camera = m_SceneSceneObject->transform().Find("Camera");
  if (!camera) return;
  // The vector (-1, -1, -1) means no position is remembered yet. The first call stores the
  // camera's position and later calls put it back; the angles below work the same way. A call to
  // set_sceneAssetName forgets both.
  if (orginalCameraPos == Vector3(-1, -1, -1)) {
    orginalCameraPos = camera->localPosition();
  } else {
    camera->set_localPosition(orginalCameraPos);
  }
  if (orginalCameraAngel == Vector3(-1, -1, -1)) {
    orginalCameraAngel = camera->localEulerAngles();
  } else {
    camera->set_localEulerAngles(orginalCameraAngel);
  }
}

void XGUIAvatar::set_activeBloomQuality(bool active) {
  m_ActiveBloomQuality = active;
  UpdateUIBloomQuality();
}

void XGUIAvatar::UpdateUIBloomQuality() {
  if (!m_SceneSceneObject) return;
  // The stage camera is looked up; the stage's bloom settings are held for the scripts only.
  [[maybe_unused]] const Handle<Transform> camera = m_SceneSceneObject->transform().Find("Camera");
}

XGUIAvatar::BloomParameter XGUIAvatar::set_bloomParameter(BloomParameter parameter) {
  m_BloomParameter = parameter;
  return m_BloomParameter;
}

}  // namespace waystone
