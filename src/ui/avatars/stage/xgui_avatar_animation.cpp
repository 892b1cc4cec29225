/*
 * Drives the animators of an avatar's parts through one filter, ForAddressed, which picks the
 * registered animators that match a tag and are able to play. The methods that write animator
 * parameters hand a small action to that filter and then call RefreshRunSpeed, so the playback
 * speed follows the move parameter. The animators come from mainAvatarAnimators, which holds
 * nothing until a part registers one, while the controller methods go to the parts of m_XAvatar
 * instead.
 */
#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "avatar/parts/xavatar_part.h"
#include "engine/base/text.h"
#include "ui/avatars/stage/xgui_avatar.h"

namespace waystone {
namespace {

bool CanPlay(const Animator& animator) {
  return animator.isActiveAndEnabled() && animator.runtimeAnimatorController() && animator.isInitialized();
}

}  // namespace

// Part types missing from typeToTag are passed over even with tag -1. The action must not add or
// erase animators, because the loop is walking that map.
template <class F>
void XGUIAvatar::ForAddressed(int tag, F&& act) const {
  if (!mainAvatarAnimators) return;
  for (const auto& [type, animator] : *mainAvatarAnimators) {
    const auto bit = typeToTag.find(type);
    if (bit == typeToTag.end() || !animator || !CanPlay(*animator)) continue;
    // Every bit of the type's tag must be in the given tag. A type tagged 2 is reached by tag 3,
    // as 2 & ~3 is 0, but not by tag 1, as 2 & ~1 is 2.
    if (tag == -1 || (bit->second & ~tag) == 0) act(type, *animator);
  }
}

void XGUIAvatar::RefreshRunSpeed() {
  if (!mainAvatarAnimators) return;
  const auto body = mainAvatarAnimators->find(bodyType);
  if (body == mainAvatarAnimators->end() || !body->second || !CanPlay(*body->second)) return;
  // The body's move parameter decides for all parts under s_run_tag: 0 gives speed 1, any other
  // value the run speed.
  const float speed = body->second->GetInteger(s_move_hash) != 0 ? m_RunAnimationSpeed : 1;
  ForAddressed(s_run_tag, [speed](int, Animator& animator) { animator.speed = speed; });
}

void XGUIAvatar::Anim_PlayStand(int tag) { Anim_SetInteger(s_move_hash, 0, tag); }

void XGUIAvatar::Anim_PlayRun(int tag) {
  if (!m_XAvatar || !mainAvatarAnimators) return;
  // Stored before the parameter is written, because Anim_SetInteger ends in RefreshRunSpeed, which
  // reads it.
  s_run_tag = tag;
  Anim_SetInteger(s_move_hash, 1, tag);
}

void XGUIAvatar::Anim_PlayRunAdd(int tag) {
  if (!m_XAvatar || !mainAvatarAnimators) return;
  s_run_tag = tag;
  Anim_SetInteger(s_move_hash, 2, tag);
}

void XGUIAvatar::Anim_SetInteger(int id, int value, int tag) {
  if (!m_XAvatar) return;
  ForAddressed(tag, [id, value](int, Animator& animator) { animator.SetInteger(id, value); });
  RefreshRunSpeed();
}

void XGUIAvatar::Anim_SetTrigger(int id, int tag) {
  if (!m_XAvatar) return;
  ForAddressed(tag, [id](int, Animator& animator) { animator.SetTrigger(id); });
  RefreshRunSpeed();
}

void XGUIAvatar::Anim_SetBool(int id, bool value, int tag) {
  if (!m_XAvatar) return;
  ForAddressed(tag, [id, value](int, Animator& animator) { animator.SetBool(id, value); });
  RefreshRunSpeed();
}

void XGUIAvatar::Anim_SetFloat(int id, float value, int tag) {
  if (!m_XAvatar) return;
  ForAddressed(tag, [id, value](int, Animator& animator) { animator.SetFloat(id, value); });
  RefreshRunSpeed();
}

void XGUIAvatar::Anim_SetTriggerInteger(int triggerId, int integerId, int value, int tag) {
  if (!m_XAvatar) return;
  ForAddressed(tag, [=](int, Animator& animator) {
    animator.SetTrigger(triggerId);
    animator.SetInteger(integerId, value);
  });
  RefreshRunSpeed();
}

void XGUIAvatar::Anim_PlayQueue(const std::string& text, int tag, bool needCross) {
  if (!m_XAvatar || !m_AvatarTs) return;
  const Found<XGUIAvatarAnimationQueue> queue =
      m_AvatarTs->sceneObject().GetComponent<XGUIAvatarAnimationQueue>();
  // One queue serves all addressed parts, so its animator and cross-fade flag are set again before
  // each PlayAnimation.
  ForAddressed(tag, [&](int type, Animator& animator) {
    if (!queue) return;
    queue->animation = &animator;
    queue->needCrossFade = needCross;
    queue->PlayAnimation(text, type);
  });
  RefreshRunSpeed();
}

// Makes no call to RefreshRunSpeed, which would overwrite the speed at once on parts under
// s_run_tag. The next parameter call does so.
void XGUIAvatar::Anim_SetSpeed(float speed, int tag) {
  if (!m_XAvatar) return;
  ForAddressed(tag, [speed](int, Animator& animator) { animator.speed = speed; });
}

void XGUIAvatar::Anim_SetUpdateMode(int mode, int tag) {
  if (mode < 0 || mode > static_cast<int>(AnimatorUpdateMode::UnscaledTime)) return;
  ForAddressed(
      tag, [mode](int, Animator& animator) { animator.updateMode = static_cast<AnimatorUpdateMode>(mode); });
}

void XGUIAvatar::Anim_PlayAnim(const std::string& state, int tag) {
  if (!m_XAvatar || state.empty()) return;
  ForAddressed(tag, [&state](int, Animator& animator) { animator.Play(state); });
}

void XGUIAvatar::Anim_StandRunBlendIndex(int stand, int run) {
  standBlendTreeIdx = static_cast<float>(stand);
  runBlendTreeIdx = static_cast<float>(run);
  Anim_PlayStand(1);
}

// Takes effect immediately while the body's move parameter is not 0; when it is 0, the value waits
// for a later refresh.
void XGUIAvatar::set_runAnimationSpeed(float speed) {
  if (speed == m_RunAnimationSpeed) return;
  m_RunAnimationSpeed = speed;
  RefreshRunSpeed();
}

void XGUIAvatar::Anim_SetAnimationController(const std::string& assetName, int partType) {
  if (const Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr)
    part->set_animationAssetName(assetName);
}

void XGUIAvatar::Anim_SetAnimationControllerEx(const std::string& variant, int partType) {
  if (const Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr)
    part->set_animationExName(variant);
}

std::optional<std::string> XGUIAvatar::Anim_GetAnimationController(int partType) const {
  const Part part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr;
  return part ? NullWhenEmpty(part->animationAssetName()) : std::nullopt;
}

// The result is not passed through CanPlay, so the animator may be disabled or not yet
// initialized.
Handle<Animator> XGUIAvatar::Anim_GetAnimator(int partType, bool /*unused*/) const {
  if (!mainAvatarAnimators) return nullptr;
  const auto found = mainAvatarAnimators->find(partType);
  return found == mainAvatarAnimators->end() ? nullptr : found->second;
}

}  // namespace waystone
