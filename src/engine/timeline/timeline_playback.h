#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/timeline/playable.h"
#include "engine/timeline/timeline_asset.h"

namespace waystone {

class Director;

/// The graph of one play of a timeline, and the schedule that gives its clips their times and
/// weights. Nothing is allocated after the build. For the director.
class TimelinePlayback {
 public:
  /// Each track's mixer, then its clips' playables, track by track; muted tracks are left out.
  TimelinePlayback(Director& director, const TimelineAsset& timeline);
  TimelinePlayback(const TimelinePlayback&) = delete;
  ~TimelinePlayback();

  PlayableGraph& graph() const { return *m_Graph; }
  const std::shared_ptr<PlayableGraph>& sharedGraph() const { return m_Graph; }

  /// Starts the graph; the mixers play, or are held when `playing` is false.
  void Start(bool playing);
  /// Every playable that plays is held, or plays again.
  void Hold();
  void Resume();
  /// `atEnd`: the time is the timeline's end, where the clips that end there still count.
  void Evaluate(double time, double deltaTime, bool atEnd, bool playing);
  /// Stops an evaluation under way after the track it is in.
  void Interrupt() { m_Interrupted = true; }
  /// The director's state has changed: the clips that hold the playhead in an evaluation under way
  /// follow it from the next clip.
  void DirectorStateChanged();
  void Destroy();

  void Rebind(std::string_view outputName, Object* object);

 private:
  // What an evaluation reads is laid out flat and worked out at the build: the clips of every
  // track in one array, in track order, each with its timing, its playable's node and behaviour and
  // its mixer input at hand; a clip that made no playable is left out. The playables are kept made, since
  // making one counts a reference to the graph.
  struct ClipSlot {
    /// A clip that does not blend has no eases here, which weighs it 1 all through.
    ClipTiming timing;
    float* weight = nullptr;
    /// Its node keeps the behaviour, which is never swapped; the frame reads both through it rather
    /// than from copies here, which keeps a slot small.
    Playable playable;
  };
  struct TrackSlot {
    Ref<TrackAsset> track;
    const ClassInfo* bindingType = nullptr;
    Handle<Object> binding;
    Playable mixer;
    PlayableBehaviour* mixerBehaviour = nullptr;
    size_t firstClip = 0;
    size_t clipCount = 0;
    /// Its clips in the array, set once the array is whole.
    const ClipSlot* clips = nullptr;
    const ClipSlot* clipsEnd = nullptr;
  };

  /// Every output below `tracks` that is not muted, depth first in track order.
  void BuildTracks(const std::vector<Ref<TrackAsset>>& tracks, SceneObject& owner);
  void BuildTrack(const Ref<TrackAsset>& track, SceneObject& owner);
  ClipSlot BuildClip(const Ref<TrackAsset>& track, const Playable& mixer, int input, SceneObject& owner);
  /// One evaluation's tracks. `AtEnd`: a clip that ends at `time` still holds it; fixed for an
  /// evaluation, so each case is a loop of its own.
  template <bool AtEnd>
  void EvaluateTracks(double time, double deltaTime);
  template <bool AtEnd>
  void EvaluateTrack(const TrackSlot& track, double time, double deltaTime);
  template <bool AtEnd>
  void EvaluateClips(const TrackSlot& track, double time, FrameInfo& info, Object* binding);

  Director& m_Director;
  std::shared_ptr<PlayableGraph> m_Graph;
  std::vector<TrackSlot> m_Tracks;
  std::vector<ClipSlot> m_Clips;
  bool m_Interrupted = false;
  /// Whether the director played when the evaluation under way began; false between evaluations.
  bool m_EvaluationPlays = false;
  /// What a clip that holds the playhead is: playing, or held once its director has paused or
  /// stopped. Kept by the director's changes rather than read for each clip.
  PlayState m_Inside = PlayState::Held;
};

}  // namespace waystone
