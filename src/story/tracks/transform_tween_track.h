#pragma once

#include <memory>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/objects/transform.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/timeline_asset.h"

namespace waystone {

/// One clip of a transform tween in a running graph: from a start pose to its end object's pose,
/// along an easing curve, over the clip's length.
class XSTransformTweenBehaviour : public PlayableBehaviour {
 public:
  enum class TweenType : int32_t { Linear = 0, Deceleration = 1, Harmonic = 2, Custom = 3 };
  static constexpr float k_RightAngleInRads = 1.5707964f;

  Handle<Transform> startLocation;
  Handle<Transform> endLocation;
  bool tweenPosition = true;
  bool tweenRotation = true;
  TweenType tweenType = TweenType::Linear;
  /// The slopes of the custom curve at its ends, in right angles.
  float customStartingSpeed = 0;
  float customEndingSpeed = 0;
  /// 1 / the clip's seconds; 0 for a clip of no length, which takes no part.
  float inverseDuration = 0;
  Vector3 startingPosition;
  Quaternion startingRotation = Quaternion::identity;
  AnimationCurve currentCurve;
  AnimationCurve m_LinearCurve = Segment(1, 1);
  AnimationCurve m_DecelerationCurve = Segment(k_RightAngleInRads, 0);
  AnimationCurve m_HarmonicCurve = Segment(0, 0);
  AnimationCurve m_CustomCurve;

  void OnGraphStart(const Playable& playable) override;

  /// A Hermite segment from (0, 0) to (1, 1) with these end slopes, clamped outside.
  static AnimationCurve Segment(float startSlope, float endSlope);
  const AnimationCurve& CurveOf(TweenType type) const;
};

/// A clip of a transform tween track; it blends with its neighbours.
class XSTransformTweenClip final : public ClipAsset {
 public:
  /// Shared, as a record inside the clip: a behaviour lives in the graph only as a copy of it.
  std::shared_ptr<XSTransformTweenBehaviour> template_ = std::make_shared<XSTransformTweenBehaviour>();
  ExposedReference startLocation;
  ExposedReference endLocation;

  Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

/// Poses the track's transform from its clips' weighted tweens, and holds the end pose of the
/// clip last played once none weighs.
class XSTransformTweenMixerBehaviour final : public PlayableBehaviour {
 public:
  bool m_FirstFrameHappened = false;
  /// Some clip has weighed; never cleared while the mixer lives.
  bool hasMove = false;

  void ProcessFrame(const Playable& playable, const FrameInfo& info, Object* binding) override;
  void OnPlayableDestroy(const Playable& playable) override;

  static float QuaternionMagnitude(const Quaternion& q);
  /// The identity, with a warning, for a quaternion of no length.
  static Quaternion NormalizeQuaternion(const Quaternion& q);
  static Quaternion ScaleQuaternion(const Quaternion& q, float m);
  static Quaternion AddQuaternions(const Quaternion& a, const Quaternion& b);

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  /// The weighted sums of the clips in one frame.
  struct Blend {
    Vector3 position;
    Quaternion rotation{0, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  Transform* Bound(Object* binding);
  void FindClips(const Playable& playable);
  void AddClip(int input, float weight, const Pose& own, Blend& blend);
  static void Apply(Transform& bound, const Blend& blend, const Pose& own);
  void HoldLastEnd(Transform& bound) const;

  Handle<Transform> m_Bound;
  /// The input that weighed last.
  int m_LastPlayed = -1;
  /// What feeds an input: looked up in the first frame, as the graph keeps its playables in place.
  struct Input {
    Playable playable;
    XSTransformTweenBehaviour* clip = nullptr;
  };
  std::vector<Input> m_Clips;
};

/// Moves and turns a bound transform along its clips.
class XSTransformTweenTrack final : public TrackAsset {
 public:
  const ClassInfo* bindingType() const override;
  const ClassInfo* defaultClipType() const override;
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount) override;
};

/// Makes an instance of a template when the graph is built, shows it while its clip plays and hides
/// it when the clip is left.
class CustomTemplateControlPlayable final : public PlayableBehaviour {
 public:
  Handle<SceneObject> m_Instance;
  PostPlaybackState postPlayback = PostPlaybackState::Revert;

  /// A null playable for a null template.
  static Playable Create(PlayableGraph& graph, Handle<SceneObject> templateObject,
                         Handle<Transform> parentTransform);
  /// Instantiates once; a second call warns and keeps the first instance.
  Handle<SceneObject> Initialize(Handle<SceneObject> templateObject, Handle<Transform> parentTransform);
  Handle<SceneObject> templateInstance() const { return m_Instance; }
  void DestroyInstance();
  /// Instances are made at run time and never saved with content: nothing to mark here.
  static void SetHideFlagsRecursive(Handle<SceneObject> sceneObject);

  void OnBehaviourPlay(const Playable& playable, const FrameInfo& info) override;
  void OnBehaviourPause(const Playable& playable, const FrameInfo& info) override;
  void OnPlayableDestroy(const Playable& playable) override;
};

}  // namespace waystone
