#include "story/tracks/transform_tween_track.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/objects/destruction.h"
#include "engine/objects/frame.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

using Mixer = XSTransformTweenMixerBehaviour;

Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vector3 Scaled(Vector3 v, float m) { return {v.x * m, v.y * m, v.z * m}; }
Vector3 Sum(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
float QuaternionDot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// Component by component, without normalising.
Quaternion LerpComponents(const Quaternion& a, const Quaternion& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace

AnimationCurve XSTransformTweenBehaviour::Segment(float startSlope, float endSlope) {
  AnimationCurve curve({Keyframe{0, 0, 0, startSlope}, Keyframe{1, 1, endSlope, 0}});
  curve.preWrapMode = WrapMode::Clamp;
  curve.postWrapMode = WrapMode::Clamp;
  return curve;
}

const AnimationCurve& XSTransformTweenBehaviour::CurveOf(TweenType type) const {
  switch (type) {
    case TweenType::Deceleration:
      return m_DecelerationCurve;
    case TweenType::Harmonic:
      return m_HarmonicCurve;
    case TweenType::Custom:
      return m_CustomCurve;
    case TweenType::Linear:
    default:
      return m_LinearCurve;
  }
}

void XSTransformTweenBehaviour::OnGraphStart(const Playable& playable) {
  const double duration = playable.duration();
  if (std::abs(duration) < 1e-6) {
    Log::Error("A TransformTween cannot have a duration of zero.");
    inverseDuration = 0;
  } else {
    inverseDuration = static_cast<float>(1 / duration);
  }
  m_CustomCurve = Segment(customStartingSpeed * k_RightAngleInRads, customEndingSpeed * k_RightAngleInRads);
  currentCurve = CurveOf(tweenType);
  if (startLocation) {
    startingPosition = startLocation->position();
    startingRotation = startLocation->rotation();
  }
}

Playable XSTransformTweenClip::CreatePlayable(PlayableGraph& graph, SceneObject& /*owner*/) {
  XSTransformTweenBehaviour behaviour = template_;
  behaviour.startLocation = startLocation.Resolve<Transform>(graph.resolver());
  behaviour.endLocation = endLocation.Resolve<Transform>(graph.resolver());
  return graph.Add(behaviour);
}

float Mixer::QuaternionMagnitude(const Quaternion& q) { return std::sqrt(QuaternionDot(q, q)); }

Quaternion Mixer::NormalizeQuaternion(const Quaternion& q) {
  const float magnitude = QuaternionMagnitude(q);
  if (!(magnitude > 0)) {
    Log::Warning("Cannot normalize a quaternion with zero magnitude.");
    return Quaternion::identity;
  }
  return ScaleQuaternion(q, 1 / magnitude);
}

Quaternion Mixer::ScaleQuaternion(const Quaternion& q, float m) {
  return {q.x * m, q.y * m, q.z * m, q.w * m};
}

Quaternion Mixer::AddQuaternions(const Quaternion& a, const Quaternion& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

void Mixer::ProcessFrame(const Playable& playable, const FrameInfo& /*info*/, Object* binding) {
  auto* bound = As<Transform>(binding);
  if (!bound) return;
  const Vector3 p0 = bound->position();
  const Quaternion r0 = bound->rotation();
  Vector3 positionSum;
  Quaternion rotationSum(0, 0, 0, 0);
  float positionWeight = 0;
  float rotationWeight = 0;

  const int count = playable.inputCount();
  if (static_cast<int>(m_Clips.size()) != count) {
    m_Clips.assign(count, nullptr);
    for (int i = 0; i < count; ++i) {
      const Playable input = playable.GetInput(i);
      if (input.IsValid()) m_Clips[i] = input.GetBehaviour<XSTransformTweenBehaviour>();
    }
  }
  for (int i = 0; i < count; ++i) {
    XSTransformTweenBehaviour* clip = m_Clips[i];
    if (!clip || !clip->endLocation || clip->inverseDuration == 0) continue;
    const float weight = playable.GetInputWeight(i);
    if (weight > 0) {
      hasMove = true;
      m_LastPlayed = i;
    }
    if (!m_FirstFrameHappened && !clip->startLocation) {
      clip->startingPosition = p0;
      clip->startingRotation = r0;
      m_FirstFrameHappened = true;
    }
    if (!(weight > 0)) continue;
    const float progress =
        clip->currentCurve.Evaluate(static_cast<float>(playable.GetInput(i).time()) * clip->inverseDuration);
    const Transform& end = *clip->endLocation;
    if (clip->tweenPosition) {
      positionWeight += weight;
      positionSum =
          Sum(positionSum, Scaled(LerpUnclamped(clip->startingPosition, end.position(), progress), weight));
    }
    if (clip->tweenRotation) {
      Quaternion desired =
          NormalizeQuaternion(LerpComponents(clip->startingRotation, end.rotation(), progress));
      if (QuaternionDot(rotationSum, desired) < 0) desired = ScaleQuaternion(desired, -1);
      rotationSum = AddQuaternions(rotationSum, ScaleQuaternion(desired, weight));
      rotationWeight += weight;
    }
  }

  if (positionWeight > 0 || rotationWeight > 0) {
    // What the clips do not weigh stays the binding's own pose, added once.
    const float ownPosition = std::max(0.f, 1 - positionWeight);
    const float ownRotation = std::max(0.f, 1 - rotationWeight);
    positionSum = Sum(positionSum, Scaled(p0, ownPosition));
    Quaternion own = ScaleQuaternion(r0, ownRotation);
    if (QuaternionDot(rotationSum, own) < 0) own = ScaleQuaternion(own, -1);
    rotationSum = AddQuaternions(rotationSum, own);
    if (positionWeight + ownPosition > 1)
      positionSum = Scaled(positionSum, 1 / (positionWeight + ownPosition));
    bound->set_position(positionSum);
    bound->set_rotation(NormalizeQuaternion(rotationSum));
    return;
  }
  if (!hasMove || m_LastPlayed < 0) return;
  // No clip weighs: hold the end pose of the clip that played last.
  const XSTransformTweenBehaviour* clip = m_Clips[m_LastPlayed];
  if (!clip || !clip->endLocation) return;
  bound->set_position(clip->endLocation->position());
  bound->set_rotation(clip->endLocation->rotation());
}

void Mixer::OnPlayableDestroy(const Playable& /*playable*/) {
  m_FirstFrameHappened = false;
  m_Clips.clear();
}

const ClassInfo* XSTransformTweenTrack::bindingType() const { return &ClassOf<Transform>(); }
const ClassInfo* XSTransformTweenTrack::defaultClipType() const { return &ClassOf<XSTransformTweenClip>(); }

Playable XSTransformTweenTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject& /*owner*/,
                                                 int inputCount) {
  return graph.Add(XSTransformTweenMixerBehaviour(), inputCount);
}

Playable CustomTemplateControlPlayable::Create(PlayableGraph& graph, Handle<SceneObject> templateObject,
                                               Handle<Transform> parentTransform) {
  if (!templateObject) return {};
  const Playable playable = graph.Add(CustomTemplateControlPlayable());
  playable.GetBehaviour<CustomTemplateControlPlayable>()->Initialize(templateObject, parentTransform);
  return playable;
}

Handle<SceneObject> CustomTemplateControlPlayable::Initialize(Handle<SceneObject> templateObject,
                                                              Handle<Transform> parentTransform) {
  if (!templateObject) throw Error("missing argument: Template cannot be null");
  if (m_Instance) {
    Log::Warning("Template Control Playable (" + templateObject->name() +
                 ") has already been initialized with a Template (" + m_Instance->name() + ").");
    return m_Instance;
  }
  SceneObject& instance = SceneObject::Instantiate(*templateObject, parentTransform);
  instance.set_name(templateObject->name() + " [Timeline]");
  instance.SetActive(false);
  SetHideFlagsRecursive(&instance);
  m_Instance = &instance;
  return m_Instance;
}

void CustomTemplateControlPlayable::SetHideFlagsRecursive(Handle<SceneObject> /*sceneObject*/) {}

void CustomTemplateControlPlayable::DestroyInstance() {
  if (m_Instance) std::exchange(m_Instance, nullptr)->DestroyImmediate();
}

void CustomTemplateControlPlayable::OnBehaviourPlay(const Playable& /*playable*/, const FrameInfo& /*info*/) {
  if (m_Instance) m_Instance->SetActive(true);
}

void CustomTemplateControlPlayable::OnBehaviourPause(const Playable& /*playable*/, const FrameInfo& info) {
  if (m_Instance && info.effectivePlayState == PlayState::Paused) m_Instance->SetActive(false);
}

void CustomTemplateControlPlayable::OnPlayableDestroy(const Playable& /*playable*/) {
  if (!m_Instance) return;
  if (!Frame::isPlaying() || postPlayback == PostPlaybackState::Inactive) DestroyInstance();
}

}  // namespace waystone
