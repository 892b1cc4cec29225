/*
 * Moves and turns a bound transform along timeline clips, and shows an instance of a template
 * object while its clip plays. Building a graph copies a clip's template into a behaviour with
 * both locations resolved; OnGraphStart then fixes its rate, its curve and, given a start object,
 * its start pose. Per frame the mixer sums the weighted clip poses into a Blend, fills up the
 * missing weight with the transform's own pose and writes the result. When nothing weighs, it
 * falls back on the clip that played last. Weights, clip entries and the last played clip share
 * one index, the input number.
 */
#include "story/tracks/transform_tween_track.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/objects/destruction.h"
#include "engine/objects/frame.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

using Mixer = XSTransformTweenMixerBehaviour;

// t may leave 0..1, because a custom curve can overshoot: a starting speed of 4 with an ending
// speed of 0 gives about 1.29 at half time, which lands beyond the end position.
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
Vector3 Scaled(Vector3 v, float m) { return {v.x * m, v.y * m, v.z * m}; }
Vector3 Sum(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
// The sign tells whether two quaternions can be added without cancelling; a quaternion with itself
// gives its squared length.
float QuaternionDot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// Component by component, without normalising.
Quaternion LerpComponents(const Quaternion& a, const Quaternion& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace

// The inner slopes shape the curve: at a quarter of the way slopes (1, 1) give 0.25, (0, 0) give
// about 0.16 and (right angle, 0) about 0.38. The outer slopes are 0, and the clamp holds 0 before
// the segment and 1 after it.
AnimationCurve XSTransformTweenBehaviour::Segment(float startSlope, float endSlope) {
  AnimationCurve curve({Keyframe{0, 0, 0, startSlope}, Keyframe{1, 1, endSlope, 0}});
  curve.preWrapMode = WrapMode::Clamp;
  curve.postWrapMode = WrapMode::Clamp;
  return curve;
}

// A value outside the enum falls through to the linear curve.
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
  // Dividing by a length near zero would blow up the rate, so 0 stands for "no length" and AddClip
  // leaves such a clip out. A clip of 2 seconds gets 0.5.
  if (std::abs(duration) < 1e-6) {
    Log::Error("A TransformTween cannot have a duration of zero.");
    inverseDuration = 0;
  } else {
    inverseDuration = static_cast<float>(1 / duration);
  }
  // Must come before CurveOf, since currentCurve is a copy: a custom curve built later would not
  // reach it. For the same reason a change of tweenType or of the speeds takes effect at the next
  // graph start.
  m_CustomCurve = Segment(customStartingSpeed * k_RightAngleInRads, customEndingSpeed * k_RightAngleInRads);
  currentCurve = CurveOf(tweenType);
  // The start pose is read once here, so a start object that moves later is not followed. Without
  // one, the start pose is left to AddClip.
  if (startLocation) {
    startingPosition = startLocation->position();
    startingRotation = startLocation->rotation();
  }
}

Playable XSTransformTweenClip::CreatePlayable(PlayableGraph& graph, SceneObject& /*owner*/) {
  // Works on a copy, so the start pose and curve one graph computes do not leak into the shared
  // template or into another graph.
  XSTransformTweenBehaviour behaviour = template_ ? *template_ : XSTransformTweenBehaviour();
  behaviour.startLocation = startLocation.Resolve<Transform>(graph.resolver());
  behaviour.endLocation = endLocation.Resolve<Transform>(graph.resolver());
  return graph.Add(behaviour);
}

float Mixer::QuaternionMagnitude(const Quaternion& q) { return std::sqrt(QuaternionDot(q, q)); }

Quaternion Mixer::NormalizeQuaternion(const Quaternion& q) {
  const float magnitude = QuaternionMagnitude(q);
  // Written as a negation so that a NaN magnitude also ends in the identity instead of spreading
  // into the blend.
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
  Transform* const bound = Bound(binding);
  if (!bound) return;
  if (m_Clips.empty()) FindClips(playable);
  // Read before anything is written: it is both the start pose for a clip without a start object
  // and the filler for missing weight in Apply.
  const Pose own{bound->position(), bound->rotation()};
  Blend blend;
  for (int i = 0, count = static_cast<int>(m_Clips.size()); i < count; ++i) {
    const float weight = playable.GetInputWeight(i);
    // Once a start pose is taken, a clip without weight has nothing to do in this frame.
    if (weight > 0 || !m_FirstFrameHappened) AddClip(i, weight, own, blend);
  }
  if (blend.positionWeight > 0 || blend.rotationWeight > 0) {
    Apply(*bound, blend, own);
  } else {
    HoldLastEnd(*bound);
  }
}

Transform* Mixer::Bound(Object* binding) {
  // The cast is checked once for each binding: a track keeps its transform frame after frame.
  if (!binding) return nullptr;
  // The same object as in the last frame skips the cast; the handle is compared as an Object
  // because that is what the track passes in.
  if (Transform* last = m_Bound.Get(); last && static_cast<Object*>(last) == binding) return last;
  Transform* bound = As<Transform>(binding);
  m_Bound = bound;
  return bound;
}

void Mixer::FindClips(const Playable& playable) {
  // A playable's inputs are fixed when it is made.
  const int count = playable.inputCount();
  // A null input keeps its empty entry, so that an index here stays equal to the input number used
  // for weights and m_LastPlayed.
  m_Clips.assign(count, {});
  for (int i = 0; i < count; ++i) {
    Playable input = playable.GetInput(i);
    if (input.IsNull()) continue;
    m_Clips[i].clip = input.GetBehaviour<XSTransformTweenBehaviour>();
    // Kept because AddClip reads the clip's time from it; the move comes last, as the behaviour is
    // looked up through the same object.
    m_Clips[i].playable = std::move(input);
  }
}

void Mixer::AddClip(int input, float weight, const Pose& own, Blend& blend) {
  const auto& [source, clip] = m_Clips[input];
  // Null inputs, clips without an end object and clips of no length add nothing and do not count
  // as played.
  if (!clip || !clip->endLocation || clip->inverseDuration == 0) return;
  if (weight > 0) {
    hasMove = true;
    // Inputs are visited in rising order, so when clips overlap the highest input with weight is
    // the one remembered.
    m_LastPlayed = input;
  }
  // Runs ahead of the weight test below, so the pose can be taken while the clip still weighs
  // nothing and has not moved the transform.
  if (!m_FirstFrameHappened && !clip->startLocation) {
    clip->startingPosition = own.position;
    clip->startingRotation = own.rotation;
    m_FirstFrameHappened = true;
  }
  if (!(weight > 0)) return;
  // Half a second into a clip of 2 seconds is 0.25 of its length; the harmonic curve turns that
  // into about 0.16.
  const float progress =
      clip->currentCurve.Evaluate(static_cast<float>(source.time()) * clip->inverseDuration);
  // The end pose is read anew in each frame, so a moving end object is followed, unlike the start.
  const Transform& end = *clip->endLocation;
  if (clip->tweenPosition) {
    blend.positionWeight += weight;
    blend.position =
        Sum(blend.position, Scaled(LerpUnclamped(clip->startingPosition, end.position(), progress), weight));
  }
  if (clip->tweenRotation) {
    Quaternion desired =
        NormalizeQuaternion(LerpComponents(clip->startingRotation, end.rotation(), progress));
    // q and -q are the same rotation, but summed with opposite signs they would cancel. For the
    // first clip the sum is still zero, the dot is 0 and nothing is flipped.
    if (QuaternionDot(blend.rotation, desired) < 0) desired = ScaleQuaternion(desired, -1);
    blend.rotation = AddQuaternions(blend.rotation, ScaleQuaternion(desired, weight));
    blend.rotationWeight += weight;
  }
}

// With position weight 0.25 towards x = 8 and an own x of 4, the result is 2 + 3 = 5. A part no
// clip weighs gets the own pose at full weight and so stays where it was.
void Mixer::Apply(Transform& bound, const Blend& blend, const Pose& own) {
  // What the clips do not weigh stays the binding's own pose, added once.
  const float ownPosition = std::max(0.f, 1 - blend.positionWeight);
  const float ownRotation = std::max(0.f, 1 - blend.rotationWeight);
  Vector3 position = Sum(blend.position, Scaled(own.position, ownPosition));
  Quaternion ownTurn = ScaleQuaternion(own.rotation, ownRotation);
  if (QuaternionDot(blend.rotation, ownTurn) < 0) ownTurn = ScaleQuaternion(ownTurn, -1);
  const Quaternion rotation = AddQuaternions(blend.rotation, ownTurn);
  // Only overlapping clips get here: weights 0.8 and 0.6 leave no own share, and the sum is
  // divided by 1.4. With less clip weight the own share brings the total to 1.
  if (blend.positionWeight + ownPosition > 1)
    position = Scaled(position, 1 / (blend.positionWeight + ownPosition));
  bound.set_position(position);
  // The transform keeps its rotation of unit length; only a sum of no length needs a word.
  bound.set_rotation(QuaternionDot(rotation, rotation) > 0 ? rotation : NormalizeQuaternion(rotation));
}

// The end object is read on every call, so the held transform keeps following it. Before any clip
// has weighed, the transform is left alone.
void Mixer::HoldLastEnd(Transform& bound) const {
  // No clip weighs: hold the end pose of the clip that played last.
  if (!hasMove || m_LastPlayed < 0) return;
  const XSTransformTweenBehaviour* clip = m_Clips[m_LastPlayed].clip;
  if (!clip || !clip->endLocation) return;
  bound.set_position(clip->endLocation->position());
  bound.set_rotation(clip->endLocation->rotation());
}

// The entries point at behaviours inside the graph and must not outlive it; emptying the list also
// makes the next ProcessFrame look them up again.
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
  // The graph holds its own behaviour, so Initialize is called on the one fetched back from it;
  // the instance has to be recorded there for the play and pause callbacks to find it. The null
  // test above keeps Initialize from throwing.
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
  // Hidden until OnBehaviourPlay, as the graph is built before the clip is reached.
  instance.SetActive(false);
  SetHideFlagsRecursive(&instance);
  m_Instance = &instance;
  return m_Instance;
}

void CustomTemplateControlPlayable::SetHideFlagsRecursive(Handle<SceneObject> /*sceneObject*/) {}

void CustomTemplateControlPlayable::DestroyInstance() {
  // The handle is emptied before the object is destroyed, so a second call does nothing.
  if (m_Instance) std::exchange(m_Instance, nullptr)->DestroyImmediate();
}

void CustomTemplateControlPlayable::OnBehaviourPlay(const Playable& /*playable*/, const FrameInfo& /*info*/) {
  if (m_Instance) m_Instance->SetActive(true);
}

void CustomTemplateControlPlayable::OnBehaviourPause(const Playable& /*playable*/, const FrameInfo& info) {
  // A pause callback with any other effective state leaves the instance visible.
  if (m_Instance && info.effectivePlayState == PlayState::Paused) m_Instance->SetActive(false);
}

void CustomTemplateControlPlayable::OnPlayableDestroy(const Playable& /*playable*/) {
  if (!m_Instance) return;
  // While the game plays, the instance outlives the graph unless postPlayback is Inactive; outside
  // play it is always destroyed.
  if (!Frame::isPlaying() || postPlayback == PostPlaybackState::Inactive) DestroyInstance();
}

}  // namespace waystone
