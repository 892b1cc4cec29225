#pragma once

#include <memory>

#include "engine/animation/animation_pose.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// One clip of an Animation, with its own time, speed and weight. It lives as long as its entry.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
 public:
  std::string name;
  Ref<AnimationClip> clip;
  /// Seconds since it began, before the wrap mode.
  float time = 0;
  float speed = 1;
  float weight = 0;
  /// Whether it plays, and is posed.
  bool enabled = false;
  /// Default takes the Animation's, and then the clip's.
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;

  float length() const { return clip ? clip->length() : 0; }
  /// Laps of the clip.
  float normalizedTime() const { return length() > 0 ? time / length() : 0; }
  void set_normalizedTime(float laps) { time = laps * length(); }

 private:
  friend class Animation;
  /// Per second, while a cross-fade moves it; 0 otherwise.
  float m_Fade = 0;
};

/// Plays clips by name on the objects below its own, without a controller: one at a time with Play,
/// blended for a while with CrossFade, or posed by hand by setting times and calling Sample. It
/// advances in the animation phase. A clip that does not loop stops at its end, unless its wrap mode
/// is ClampForever. Main thread only.
class Animation final : public Component {
 public:
  /// What Play() plays; also among the states.
  Ref<AnimationClip> clip;
  /// Added as states, by their names, when it wakes.
  std::vector<Ref<AnimationClip>> clips;
  bool playAutomatically = true;
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  /// Stops the others. False when there is no such clip.
  bool Play() { return clip && Play(clip->name()); }
  bool Play(std::string_view name);
  /// Fades it in, and the others out, over `fadeLength` seconds.
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  /// Back to the start of every state.
  void Rewind();
  /// Poses the enabled states at their times, now.
  void Sample();

  /// Null for a name it lacks.
  std::shared_ptr<AnimationState> get_Item(std::string_view name) const;
  void AddClip(Ref<AnimationClip> clip, std::string name);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return Count(m_States); }

  static void UpdateAll();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds);
  AnimationWrapMode WrapOf(const AnimationState& state) const;

  std::vector<std::shared_ptr<AnimationState>> m_States;
  std::unique_ptr<AnimationPose> m_Pose;
};

}  // namespace waystone
