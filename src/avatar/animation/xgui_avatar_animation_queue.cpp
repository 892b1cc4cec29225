/*
 * Runs chains of animator states as one coroutine for each tag, kept in m_Queues. PlayAnimation
 * checks the tag's animator, stops the tag's old chain and starts PlayQueue, which splits the
 * text, finds each state's clip by its built name and waits for that clip's length before the next
 * state.
 */
#include "avatar/animation/xgui_avatar_animation_queue.h"

#include <vector>

#include "engine/animation/animation_clip.h"

namespace waystone {
namespace {

// Gives at least one part, even for an empty text, so the caller may read the first part
// unchecked. For "hero|attack|stand" the bars lie at 4 and 11, which gives "hero", "attack" and
// "stand".
std::vector<std::string> SplitAtBars(const std::string& text) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', begin)) {
    parts.push_back(text.substr(begin, bar - begin));
    begin = bar + 1;
  }
  parts.push_back(text.substr(begin));
  return parts;
}

}  // namespace

void XGUIAvatarAnimationQueue::PlayAnimation(const std::string& queueText, int tag) {
  const Handle<Animator> animator = PlayableAnimator(tag);
  if (!animator) return;
  // The animator is checked before this, so a call for a tag that cannot play leaves the chain in
  // m_Queues untouched. The old chain stops first, so that two chains do not drive one animator.
  if (auto running = m_Queues.find(tag); running != m_Queues.end()) running->second.Stop();
  animation = animator;
  animator->Update(0);
  m_Queues[tag] = StartRoutine(PlayQueue(queueText, tag));
}

float XGUIAvatarAnimationQueue::GetAnimClipLength(const std::string& clipName, int tag) {
  const auto entry = animations.find(tag);
  if (entry == animations.end()) return 0;
  animation = entry->second;
  if (!animation || !animation->runtimeAnimatorController()) return 0;
  for (const Ref<AnimationClip>& clip : animation->runtimeAnimatorController()->animationClips()) {
    if (clip && clip->name() == clipName) return clip->length();
  }
  return 0;
}

void XGUIAvatarAnimationQueue::StopAnimation() {
  for (auto& [tag, queue] : m_Queues) queue.Stop();
}

void XGUIAvatarAnimationQueue::OnDisable() {
  StopAnimation();
  // After this PlayAnimation does nothing until the owners register their animators again.
  animations.clear();
}

Handle<Animator> XGUIAvatarAnimationQueue::PlayableAnimator(int tag) const {
  const auto entry = animations.find(tag);
  if (entry == animations.end()) return {};
  const Handle<Animator>& animator = entry->second;
  // An entry that lost its animator, or one without a controller, has nothing to play.
  if (!animator || !animator->runtimeAnimatorController()) return {};
  return animator;
}

// With the prefix "hero" and the state "attack", tag 9 gives "herojj_attack" and tag 0, which has
// no suffix, gives "hero_attack".
std::string XGUIAvatarAnimationQueue::ClipName(const std::string& prefix, int tag,
                                               const std::string& state) const {
  const auto suffix = partName.find(tag);
  return prefix + (suffix == partName.end() ? std::string() : suffix->second) + "_" + state;
}

// The text is taken by value because the coroutine reads it from its own frame, where the caller's
// string may be gone.
Routine XGUIAvatarAnimationQueue::PlayQueue(std::string queueText, int tag) {
  // The chain keeps to this animator, whatever another tag or a length query looks up meanwhile.
  const Handle<Animator> animator = PlayableAnimator(tag);
  if (!animator) co_return;
  animation = animator;
  const std::vector<std::string> elements = SplitAtBars(queueText);
  const std::vector<Ref<AnimationClip>> clips = animator->runtimeAnimatorController()->animationClips();
  needCrossFade = false;
  // Element 0 is the clip prefix, so the states begin at 1. A text without a bar plays nothing.
  for (size_t i = 1; i < elements.size(); ++i) {
    const std::string sought = ClipName(elements[0], tag, elements[i]);
    float length = 0;
    for (const Ref<AnimationClip>& clip : clips) {
      // The animator can be destroyed during the wait of the previous state, so it is tested again
      // before use.
      if (!animator) co_return;
      if (!clip || clip->name() != sought) continue;
      length = clip->length();
      if (!animator->sceneObject().activeInHierarchy()) co_return;
      if (needCrossFade) {
        animator->CrossFade(elements[i], c_CrossFadeDuration);
      } else {
        animator->Play(elements[i]);
      }
    }
    needCrossFade = true;
    co_await Seconds(length);
  }
}

}  // namespace waystone
