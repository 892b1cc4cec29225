#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/objects/scene_object.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/animation_track.h"
#include "engine/timeline/director.h"
#include "story/tracks/story_action_track.h"
#include "story/tracks/transform_tween_track.h"

namespace waystone {
namespace {

constexpr int c_Tracks = 40;
constexpr int c_ClipsPerTrack = 5;
constexpr int c_Frames = 300;
constexpr double c_Length = 10;
constexpr double c_Overlap = 0.5;
constexpr double c_Ease = 0.5;
constexpr double c_ClipLength = c_Length / c_ClipsPerTrack + c_Overlap;

/// Where the clip `c` of the track `t` takes its object: a place of its own, turned about two axes.
Vector3 EndPosition(int t, int c) { return {float(c), float(t), 0}; }
Quaternion EndRotation(int t, int c) { return Quaternion::Euler(float(5 * c), float(15 * c + t), 0); }

/// A tween clip in the engine's own words: position and rotation keyed from the start pose to the
/// end pose over the clip, linearly, as the tween's default curve moves them. Every ride sets off
/// from the origin, unturned: the first tween from its rider's own pose, which stands there, and
/// the later ones, which have no start object either, from the start pose they keep.
Ref<AnimationClip> Ride(int t, int c) {
  const Vector3 to = EndPosition(t, c);
  const Quaternion turn = EndRotation(t, c);
  const float length = float(c_ClipLength);
  Ref<AnimationClip> ride = MakeAsset<AnimationClip>();
  ride->AddTrack({.target = TrackTarget::LocalPosition,
                  .width = 3,
                  .times = {0, length},
                  .values = {0, 0, 0, to.x, to.y, to.z}});
  ride->AddTrack({.target = TrackTarget::LocalRotation,
                  .width = 4,
                  .times = {0, length},
                  .values = {0, 0, 0, 1, turn.x, turn.y, turn.z, turn.w}});
  return ride;
}

/// Half the story's tracks are tweens, each riding its own object through five end marks; the
/// other half are action tracks of markers and plays.
Ref<ClipAsset> StoryClip(Director& director, bool tween, int t, int c) {
  if (!tween) {
    Ref<XStoryActionClip> clip = MakeAsset<XStoryActionClip>();
    clip->storyAction =
        c % 2 ? XStoryActionBehaviour::StoryAction::Play : XStoryActionBehaviour::StoryAction::Marker;
    clip->markerLabel = "m" + std::to_string(c);
    return clip;
  }
  const std::string mark = "track" + std::to_string(t) + "/" + std::to_string(c);
  SceneObject& end = SceneObject::Create(mark);
  end.transform().set_position(EndPosition(t, c));
  end.transform().set_rotation(EndRotation(t, c));
  director.SetReferenceValue(mark, &end);
  Ref<XSTransformTweenClip> clip = MakeAsset<XSTransformTweenClip>();
  clip->endLocation = ExposedReference{mark};
  return clip;
}

/// The same timeline of the engine's plain tracks: an animation track moving the same object
/// through the same poses with the same blending, and an activation track for the action track.
Ref<ClipAsset> PlainClip(bool tween, int t, int c) {
  if (!tween) return MakeAsset<ActivationClipAsset>();
  Ref<AnimationClipAsset> clip = MakeAsset<AnimationClipAsset>();
  clip->clip = Ride(t, c);
  return clip;
}

Ref<TrackAsset> MakeTrack(bool story, bool tween) {
  if (story)
    return tween ? Ref<TrackAsset>(MakeAsset<XSTransformTweenTrack>()) : MakeAsset<XStoryActionTrack>();
  return tween ? Ref<TrackAsset>(MakeAsset<AnimationTrackAsset>()) : MakeAsset<ActivationTrack>();
}

Object& BindingOf(SceneObject& rider, bool story, bool tween) {
  if (!tween) return rider;
  if (story) return rider.transform();
  return rider.AddComponent<Animator>();
}

/// Both timelines share the layout: five clips a track, each overlapping the next and easing in and out.
Director& Build(bool story) {
  const Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
  Director& director = SceneObject::Create(story ? "story" : "plain").AddComponent<Director>();
  for (int t = 0; t < c_Tracks; ++t) {
    const std::string name = "track" + std::to_string(t);
    const bool tween = t % 2 == 0;
    const Ref<TrackAsset> track = MakeTrack(story, tween);
    track->set_name(name);
    timeline->AddTrack(track);
    director.SetBinding(name, &BindingOf(SceneObject::Create(name), story, tween));
    for (int c = 0; c < c_ClipsPerTrack; ++c) {
      const Ref<ClipAsset> asset = story ? StoryClip(director, tween, t, c) : PlainClip(tween, t, c);
      TimelineClip& clip = track->AddClip(asset, c * c_Length / c_ClipsPerTrack, c_ClipLength);
      clip.easeInDuration = c_Ease;
      clip.easeOutDuration = c_Ease;
    }
  }
  director.timeUpdateMode = DirectorUpdateMode::Manual;
  director.timeline = timeline;
  director.Play();
  return director;
}

const Transform& RiderOf(const Director& director, int t) {
  Object* bound = director.GetBinding("track" + std::to_string(t)).Get();
  if (auto* animator = As<Animator>(bound)) return animator->transform();
  return *As<Transform>(bound);
}

/// The reference is only fair while it shows what the story shows: at times inside single clips,
/// in overlaps and in eases, every tween rider stands where its plain twin does. Turns differ by a
/// fraction of a degree in a blend: the tween normalises each clip's turn, the animation their sum.
void ExpectSamePoses(Director& story, Director& plain) {
  for (const double time : {0.1, 1.0, 2.2, 2.4, 5.0, 8.3, 9.9}) {
    for (Director* director : {&story, &plain}) {
      director->set_time(time);
      director->Evaluate();
    }
    for (int t = 0; t < c_Tracks; t += 2) {
      const Transform &ours = RiderOf(story, t), &theirs = RiderOf(plain, t);
      if (Distance(ours.position(), theirs.position()) > 1e-3f ||
          Angle(ours.rotation(), theirs.rotation()) > 1)
        throw Error("at {0} s the rider of track {1} stands apart from the plain track's", time, t);
    }
  }
}

}  // namespace

BENCHMARK(story) {
  Director& story = Build(true);
  Director& plain = Build(false);
  ExpectSamePoses(story, plain);
  const auto run = [](Director& director) {
    return [&director] {
      for (int frame = 0; frame < c_Frames; ++frame) {
        director.set_time(frame * (c_Length / c_Frames));
        director.Evaluate();
      }
    };
  };
  bench::Compare("story: a frame of 40 tracks holding 200 clips, ours against our own plain tracks", c_Frames,
                 run(story), run(plain), 1.3);
  bench::ExpectNoAllocation("story: a frame", run(story));
  bench::ExpectNoAllocation("story: a frame of plain tracks", run(plain));
}

}  // namespace waystone
