#pragma once

#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Plays a chain of animator states one after another, each for the length of its clip, with one
/// chain for every tag (a part type of the character it sits on). The owners register the animators
/// of the parts in `animations` as the parts load; a tag without an animator plays nothing.
///
///     queue.animations[0] = bodyAnimator;
///     queue.PlayAnimation("hero|attack|stand", 0);  // "attack" for the clip hero_attack, then "stand"
///
/// A chain for a tag replaces that tag's running one and leaves the others alone. The first state is
/// played directly and the rest with a short cross-fade. Disabling the component stops every chain
/// and forgets the animators. Main thread only.
class XGUIAvatarAnimationQueue : public Component {
 public:
  /// Between two states of a chain, as a part of the current clip.
  static constexpr float c_CrossFadeDuration = 0.1f;

  /// Starts (or restarts) the chain of `tag`: the text is a clip prefix, then state names, joined
  /// by "|". The first state plays at once, posed before this returns.
  void PlayAnimation(const std::string& queueText, int tag);
  /// Seconds of the first clip of that name in the tag's controller; 0 when the tag, its animator
  /// or the clip is missing. Makes the tag's animator the current one.
  float GetAnimClipLength(const std::string& clipName, int tag);
  /// Ends every running chain; their entries stay in `m_Queues`.
  void StopAnimation();

  /// By tag.
  std::map<int, Handle<Animator>> animations;
  /// The animator last looked up.
  Handle<Animator> animation;
  /// By tag.
  std::map<int, Routine> m_Queues;
  /// Whether the next state of a chain fades in; each chain sets it as it goes.
  bool needCrossFade = false;
  /// Suffix of the clip prefix, by tag.
  std::map<int, std::string> partName{{9, "jj"}, {11, "wb"}};

 private:
  void OnDisable() override;

  Routine PlayQueue(std::string queueText, int tag);
  /// The tag's animator when it can play: alive, with a controller.
  Handle<Animator> PlayableAnimator(int tag) const;
  std::string ClipName(const std::string& prefix, int tag, const std::string& state) const;
};

}  // namespace waystone
