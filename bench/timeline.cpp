/*
 * Times evaluating a timeline through Director and its playable graph against a plain loop over
 * the same clips and curves. Each clip's behaviour stores the value of its curve, and its track's
 * mixer adds the weighted values of its inputs to one sum shared by all tracks. The plain loop
 * adds the same products to a sum of its own, and the two sums must agree before anything is
 * timed.
 */
#include "bench/bench.h"
#include "engine/base/animation_curve.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/describe.h"
#include "engine/timeline/director.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Tracks = 40;
constexpr int c_ClipsPerTrack = 5;
constexpr int c_Keys = 16;
constexpr double c_Length = 10;
constexpr int c_Frames = 100;

AnimationCurve Wobble(int seed) {
  std::vector<Keyframe> keys;
  for (int key = 0; key < c_Keys; ++key) {
    // Dividing by one less than the number of keys puts the first key at 0 and the last exactly at
    // c_Length, so the curve covers the whole clip.
    const float time = static_cast<float>(c_Length) * static_cast<float>(key) / (c_Keys - 1);
    // Values are whole numbers from 0 to 16 that depend on the seed: seed 3 and key 2 give 47 % 17
    // = 13.
    keys.push_back({time, static_cast<float>((seed * 7 + key * 13) % 17), 0.5f, -0.25f});
  }
  return AnimationCurve(std::move(keys));
}

/// Weighted sums of overlapping clips' curves, as an animated property would have them.
struct CurveBehaviour : PlayableBehaviour {
  // Points at the curve inside the CurveClip that made this behaviour, so that asset must outlive
  // the graph.
  const AnimationCurve* curve = nullptr;
  float value = 0;
  void ProcessFrame(const Playable& playable, const FrameInfo&, Object*) override {
    value = curve->Evaluate(static_cast<float>(playable.time()));
  }
};

struct CurveMixer : PlayableBehaviour {
  float* sink = nullptr;
  std::vector<CurveBehaviour*> inputs;
  void OnGraphStart(const Playable& playable) override {
    // CreateTrackMixer knows just the number of inputs, so the behaviours are looked up when the
    // graph starts. `inputs` already has its full size by then, and ProcessFrame can read the
    // values without a lookup.
    for (int i = 0; i < playable.inputCount(); ++i)
      inputs[i] = playable.GetInput(i).GetBehaviour<CurveBehaviour>();
  }
  void ProcessFrame(const Playable& playable, const FrameInfo&, Object*) override {
    // Reads what the clips' behaviours stored, so they must have been processed earlier in the
    // same frame.
    float sum = 0;
    for (int i = 0, count = playable.inputCount(); i < count; ++i)
      sum += playable.GetInputWeight(i) * inputs[i]->value;
    *sink += sum;
  }
};

struct CurveClip : ClipAsset {
  AnimationCurve curve;
  Playable CreatePlayable(PlayableGraph& graph, SceneObject&) override {
    CurveBehaviour behaviour;
    behaviour.curve = &curve;
    return graph.Add(behaviour);
  }
};

struct CurveTrack : TrackAsset {
  float* sink = nullptr;
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject&, int inputCount) override {
    CurveMixer mixer;
    mixer.sink = sink;
    mixer.inputs.resize(inputCount);
    return graph.Add(mixer, inputCount);
  }
};

}  // namespace

BINDINGS(TimelineBench) {
  registry.Class<CurveClip, ClipAsset>("Bench.CurveClip");
  registry.Class<CurveTrack, TrackAsset>("Bench.CurveTrack");
}

BENCHMARK(timeline) {
  float ours = 0;
  float plain = 0;
  const Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
  // The plain loop's own list: each clip with its curve, as a hand-written player would keep them.
  struct PlainClip {
    const TimelineClip* clip;
    const AnimationCurve* curve;
  };
  std::vector<PlainClip> clips;
  for (int t = 0; t < c_Tracks; ++t) {
    const Ref<CurveTrack> track = MakeAsset<CurveTrack>();
    track->set_name("track" + std::to_string(t));
    track->sink = &ours;
    timeline->AddTrack(track);
    for (int c = 0; c < c_ClipsPerTrack; ++c) {
      const Ref<CurveClip> asset = MakeAsset<CurveClip>();
      asset->curve = Wobble(t * c_ClipsPerTrack + c);
      // Clips that overlap all through, fading in and out over different lengths.
      TimelineClip& clip = track->AddClip(asset, 0, c_Length);
      clip.easeInDuration = 0.5 + c;
      clip.easeOutDuration = 0.25 * c;
      // The addresses are kept while more clips and tracks are added, so both the clip and its
      // asset must stay where they are.
      clips.push_back({&clip, &asset->curve});
    }
  }
  Director& director = SceneObject::Create("director").AddComponent<Director>();
  director.timeUpdateMode = DirectorUpdateMode::Manual;
  director.timeline = timeline;
  director.Play();

  // Times run from 0 to 9.9 in steps of 0.1, before the end of the clips at 10, so all 200 clips
  // are active in each frame.
  const auto timeAt = [](int frame) { return (frame % c_Frames) * (c_Length / c_Frames); };
  const auto frames = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      director.set_time(timeAt(frame));
      director.Evaluate();
    }
  };
  const auto plainLoop = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      const double time = timeAt(frame);
      for (const PlainClip& plainClip : clips) {
        const double local = time - plainClip.clip->start;
        const float value = plainClip.curve->Evaluate(static_cast<float>(local));
        plain += plainClip.clip->WeightAt(local, true) * value;  // every clip here blends
      }
    }
  };
  frames();
  plainLoop();
  // Both sums only ever grow by what their loops add, so they can be compared only while each loop
  // has run equally often, before the timing. The tolerance is relative because the two add their
  // floats in a different order and round differently.
  if (std::abs(ours - plain) > 1e-3f * std::abs(plain))
    throw Error("the graph summed {0}, the loop {1}", ours, plain);
  bench::Compare("timeline: a frame of 40 tracks holding 200 clips", c_Frames, frames, plainLoop, 1.5);
  bench::ExpectNoAllocation("timeline: a frame", frames);
}

}  // namespace waystone
