#include "bench/bench.h"
#include "engine/objects/scene_object.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/director.h"
#include "story/tracks/story_action_track.h"
#include "story/tracks/transform_tween_track.h"

namespace waystone {
namespace {

constexpr int c_Tracks = 40;
constexpr int c_ClipsPerTrack = 5;
constexpr int c_Frames = 300;
constexpr double c_Length = 10;

/// A story of tween tracks, each riding its own object through five end marks, and action tracks of
/// markers and plays; or the same layout of plain tracks whose clips do nothing.
Director& Build(bool story) {
  const Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
  Director& director = SceneObject::Create(story ? "story" : "plain").AddComponent<Director>();
  for (int t = 0; t < c_Tracks; ++t) {
    const std::string name = "track" + std::to_string(t);
    const bool tween = t % 2 == 0;
    Ref<TrackAsset> track;
    if (!story) {
      track = MakeAsset<ActivationTrack>();
    } else if (tween) {
      track = MakeAsset<XSTransformTweenTrack>();
    } else {
      track = MakeAsset<XStoryActionTrack>();
    }
    track->set_name(name);
    timeline->AddTrack(track);
    SceneObject& rider = SceneObject::Create(name);
    director.SetBinding(name, story ? static_cast<Object*>(&rider.transform()) : &rider);
    for (int c = 0; c < c_ClipsPerTrack; ++c) {
      const double start = c * c_Length / c_ClipsPerTrack;
      const double length = c_Length / c_ClipsPerTrack + 0.5;  // neighbours overlap and blend
      Ref<ClipAsset> asset;
      if (!story) {
        asset = MakeAsset<ActivationClipAsset>();
      } else if (tween) {
        const std::string mark = name + "/" + std::to_string(c);
        SceneObject& end = SceneObject::Create(mark);
        end.transform().set_position({float(c), float(t), 0});
        director.SetReferenceValue(mark, &end);
        Ref<XSTransformTweenClip> clip = MakeAsset<XSTransformTweenClip>();
        clip->endLocation = ExposedReference{mark};
        asset = clip;
      } else {
        Ref<XStoryActionClip> clip = MakeAsset<XStoryActionClip>();
        clip->storyAction =
            c % 2 ? XStoryActionBehaviour::StoryAction::Play : XStoryActionBehaviour::StoryAction::Marker;
        clip->markerLabel = "m" + std::to_string(c);
        asset = clip;
      }
      TimelineClip& clip = track->AddClip(asset, start, length);
      clip.easeInDuration = 0.5;
      clip.easeOutDuration = 0.5;
    }
  }
  director.timeUpdateMode = DirectorUpdateMode::Manual;
  director.timeline = timeline;
  director.Play();
  return director;
}

}  // namespace

BENCHMARK(story) {
  Director& story = Build(true);
  Director& plain = Build(false);
  const auto run = [](Director& director) {
    return [&director] {
      for (int frame = 0; frame < c_Frames; ++frame) {
        director.set_time(frame * (c_Length / c_Frames));
        director.Evaluate();
      }
    };
  };
  bench::Compare("story: a frame of 40 tracks holding 200 clips", c_Frames, run(story), run(plain), 1.3);
  bench::ExpectNoAllocation("story: a frame", run(story));
}

}  // namespace waystone
