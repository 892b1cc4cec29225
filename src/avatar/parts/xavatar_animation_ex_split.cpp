/*
 * Loads an extra override controller named after the animator's current one, and separately
 * rebuilds an animator's overrides on another base controller. The load is asynchronous: the
 * request is held until its completion callback or Clear drops it. Both paths handle overrides as
 * clip pairs, and the rebuild matches them by the name of the key clip.
 */
#include "avatar/parts/xavatar_animation_ex_split.h"

#include "assets/asset_utility.h"
#include "core/logging/xlogger.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"

namespace waystone {
namespace {

constexpr std::string_view c_ExSuffix = "_ex.overrideController";
constexpr std::string_view c_PlayerBase = "GME_Player";
constexpr std::string_view c_CommonBase = "GME_Common";

std::string ClipName(const Ref<AnimationClip>& clip) { return clip ? clip->name() : std::string("null"); }

}  // namespace

Ref<AnimationClip> AnimationClipOverrides::get_Item(const std::string& name) const {
  for (const AnimationClipPair& pair : m_Pairs) {
    // A null result is ambiguous: either no key has this name, or the key has no replacement clip.
    if (pair.Key && pair.Key->name() == name) return pair.Value;
  }
  return nullptr;
}

// Overwrites the first pair whose key has this name; an unknown name is ignored, so the list never
// grows.
void AnimationClipOverrides::set_Item(const std::string& name, Ref<AnimationClip> clip) {
  for (AnimationClipPair& pair : m_Pairs) {
    if (pair.Key && pair.Key->name() == name) {
      pair.Value = std::move(clip);
      return;
    }
  }
}

// --- The extra controller ---

Handle<Animator> XAvatarAnimationExSplit::mainAnimator() {
  if (!m_MainAnimator) m_MainAnimator = GetComponent<Animator>();
  return m_MainAnimator;
}

void XAvatarAnimationExSplit::LoadAnimction() {
  if (m_AnimatorOverrideController) return;
  const Handle<Animator> animator = mainAnimator();
  if (!animator || !animator->runtimeAnimatorController()) {
    XLogger::WARNING_Format("XAvatarAnimationExSplit.LoadAnimction runtimeAnimatorController null");
    return;
  }
  // One request at a time: a call made while a load is pending adds no second callback.
  if (m_AssetInternalLoader) return;
  // A controller named Hero asks for Hero_ex.overrideController; when no such asset exists, the
  // method returns without a warning.
  const std::string name = animator->runtimeAnimatorController()->name() + std::string(c_ExSuffix);
  if (!AssetUtility::Contains(name)) return;
  m_AssetInternalLoader = AssetUtility::LoadAsset<AnimatorOverrideController>(name);
  if (!m_OnComplete) m_OnComplete = {this, &XAvatarAnimationExSplit::OnComplete};
  if (m_AssetInternalLoader) m_AssetInternalLoader->onComplete.Add(m_OnComplete);
}

void XAvatarAnimationExSplit::OnComplete(const LoadHandle& loader) {
  // Dropped before the checks, so a failed load does not block a later LoadAnimction.
  m_AssetInternalLoader = nullptr;
  if (!loader || !loader->Error().empty()) return;
  const Handle<AnimatorOverrideController> controller = loader->GetRawObject<AnimatorOverrideController>();
  if (!controller) return;
  AnimationClipOverrides overrides(controller->overridesCount());
  overrides.pairs() = controller->GetOverrides();
  for (const AnimationClipPair& pair : overrides.pairs()) {
    XLogger::DEBUG_Format("key[{0}]  -> value[{1}]", ClipName(pair.Key), ClipName(pair.Value));
  }
  XLogger::DEBUG_Format("XAvatarAnimationExSplit.OnComplete  {0}", controller->name());
  // Nothing installs it, so the reference that reading it took goes back at once.
  AssetUtility::DestroyAsset(controller, 0);
}

void XAvatarAnimationExSplit::Clear() {
  if (m_AssetInternalLoader) {
    // Detached before the handle is dropped, so a load that finishes later does not call back into
    // a cleared component.
    m_AssetInternalLoader->onComplete.Remove(m_OnComplete);
    m_AssetInternalLoader = nullptr;
  }
  if (m_AnimatorOverrideController) {
    AssetUtility::DestroyAsset(m_AnimatorOverrideController, 0);
    m_AnimatorOverrideController = nullptr;
  }
}

// --- Preview ---

void XAvatarAnimationControllerPreview::Replace() {
  const Handle<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  const Handle<AnimatorOverrideController> current =
      Handle<RuntimeAnimatorController>(animator->runtimeAnimatorController())
          .As<AnimatorOverrideController>();
  // Only an override controller with a base can be rebased; anything else leaves the animator as
  // it was.
  if (!current || !current->runtimeAnimatorController()) return;
  const std::string baseName = current->runtimeAnimatorController()->name();
  Ref<RuntimeAnimatorController> base;
  // Chosen by prefix: a base named GME_Player_01 takes `controller`, provided that one is set.
  if (baseName.starts_with(c_PlayerBase) && controller) {
    base = controller;
  } else if (baseName.starts_with(c_CommonBase) && common) {
    base = common;
  } else {
    return;
  }
  const Ref<AnimatorOverrideController> rebased = MakeAsset<AnimatorOverrideController>(base);
  AnimationClipOverrides target(rebased->overridesCount());
  // Starts from the new base's own pairs, so its keys decide what can be overridden; current
  // overrides for clip names it lacks are dropped.
  target.pairs() = rebased->GetOverrides();
  for (const AnimationClipPair& pair : current->GetOverrides()) {
    Guarded([&] {
      if (pair.Key) target.set_Item(pair.Key->name(), pair.Value);
    });
  }
  animator->set_runtimeAnimatorController(rebased);
  rebased->ApplyOverrides(target.pairs());
}

}  // namespace waystone
