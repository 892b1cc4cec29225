#pragma once

#include <string>
#include <vector>

#include "assets/loading/asset_internal_loader.h"
#include "engine/animation/animator_controller.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class Animator;

/// An override controller's pairs of a base clip and its replacement, by the base clip's name.
class AnimationClipOverrides {
 public:
  explicit AnimationClipOverrides(int capacity) {
    m_Pairs.reserve(static_cast<size_t>(std::max(capacity, 0)));
  }

  /// The replacement of the first pair whose base clip has that name; null when none has.
  Ref<AnimationClip> get_Item(const std::string& name) const;
  /// Replaces the first such pair's replacement; without one nothing happens.
  void set_Item(const std::string& name, Ref<AnimationClip> clip);

  std::vector<AnimationClipPair>& pairs() { return m_Pairs; }

 private:
  std::vector<AnimationClipPair> m_Pairs;
};

/// Sits on an avatar part's model, which gets it with an override controller, and looks for an extra
/// controller named after the installed one ("<controller>_ex.overrideController"). What it finds is
/// logged and installed nowhere. It survives model pooling. Main thread only.
class XAvatarAnimationExSplit final : public Component {
 public:
  /// The animator on its own object, looked up on first use.
  Handle<Animator> mainAnimator();
  void LoadAnimction();
  void OnComplete(const LoadHandle& loader);
  /// Forgets a pending load, whose completion then logs nothing.
  void Clear();

  Ref<AnimatorOverrideController> m_AnimatorOverrideController;
  LoadHandle m_AssetInternalLoader;

 private:
  Handle<Animator> m_MainAnimator;
  Callback<void(const LoadHandle&)> m_OnComplete;
};

/// For previewing a model template: when it wakes it re-bases the model's override controller onto
/// one of two shared base controllers, carrying the replacements over by clip name. The bases are
/// set by the preview tool. Main thread only.
class XAvatarAnimationControllerPreview final : public Component {
 public:
  static inline Ref<RuntimeAnimatorController> controller;
  static inline Ref<RuntimeAnimatorController> common;

  void Replace();

 private:
  void OnWake() override { Replace(); }
};

}  // namespace waystone
