#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/asset.h"
#include "engine/timeline/playable.h"

namespace waystone {

class ClassInfo;
class SceneObject;
class TimelineAsset;
class TrackAsset;

/// What a clip's playable can do with the time the track gives it. Without blending its weight is 1
/// inside the clip and 0 outside; with it, the clip's ease-in and ease-out ramp it up and down.
enum class ClipCaps { None = 0, Blending = 1 };

/// What becomes of what a track or clip changed once the graph is destroyed.
enum class PostPlaybackState { Active, Inactive, Revert };
/// Activates `object`, deactivates it, or gives it back `wasActive`.
void ApplyPostPlayback(SceneObject& object, PostPlaybackState state, bool wasActive);

/// The shared part of a clip: what it plays. Derive from it for a clip of your own, describe it
/// with its stored fields, and make its playable from a copy of a behaviour template:
///
///     Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override {
///       return graph.Add(settings);   // settings: a MyBehaviour, stored with the clip
///     }
///
/// It belongs to the loaded timeline, so what a director changes in it outlives that director.
class ClipAsset : public Asset {
 public:
  /// `owner` holds the director. Called when the director builds its graph, after the track's mixer.
  virtual Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) = 0;
  virtual ClipCaps clipCaps() const { return ClipCaps::Blending; }
};

/// When a clip plays and how it fades, in seconds, as one value.
struct ClipTiming {
  double start = 0;
  double duration = 0;
  double easeInDuration = 0;
  double easeOutDuration = 0;

  /// Its weight at a time counted from its start: 0 outside it; inside, 1, or with blending the
  /// ramps of its eases.
  float WeightAt(double localTime, bool blending) const {
    if (localTime < 0 || localTime > duration) return 0;
    return blending ? EasedWeight(localTime) : 1;
  }
  float EasedWeight(double localTime) const {
    double weight = 1;
    if (easeInDuration > 0 && localTime < easeInDuration) weight = localTime / easeInDuration;
    if (easeOutDuration > 0 && duration - localTime < easeOutDuration)
      weight = std::min(weight, (duration - localTime) / easeOutDuration);
    return static_cast<float>(weight);
  }
};

/// One clip of a track: when it plays, and what.
class TimelineClip : public Asset {
 public:
  std::string displayName;
  /// Seconds of timeline time.
  double start = 0;
  double duration = 0;
  double easeInDuration = 0;
  double easeOutDuration = 0;
  Ref<ClipAsset> asset;

  double end() const { return start + duration; }
  ClipTiming timing() const { return {start, duration, easeInDuration, easeOutDuration}; }
  Handle<TrackAsset> track() const { return m_Track; }
  /// Its weight at a time counted from its start: 0 outside it, and with blending the ramps of its eases.
  float WeightAt(double localTime) const;
  /// The same, for a caller that knows whether its asset blends.
  float WeightAt(double localTime, bool blending) const { return timing().WeightAt(localTime, blending); }

 private:
  friend class TrackAsset;
  Handle<TrackAsset> m_Track;
};

/// A named place on the timeline.
struct Marker {
  std::string label;
  double time = 0;
};

/// One output of a timeline: a track that is not a group, named after it, to which a director binds
/// an object.
struct TrackOutput {
  std::string streamName;
  Ref<TrackAsset> source;
};

/// A row of a timeline. Derive from it for a track of your own: describe it, override what differs,
/// and files name it by its class. Its muted flag belongs to the shared timeline and counts from the
/// next graph that a director builds.
class TrackAsset : public Asset {
 public:
  bool muted = false;

  const std::vector<Ref<TimelineClip>>& clips() const { return m_Clips; }
  const std::vector<Ref<TrackAsset>>& children() const { return m_Children; }
  /// The group it lies in; empty at the root.
  Handle<TrackAsset> parent() const { return m_Parent; }
  Handle<TimelineAsset> timeline() const { return m_Timeline; }
  /// Muted itself, or inside a muted group.
  bool isMutedInTimeline() const;

  virtual bool isGroup() const { return false; }
  /// The class of what it is bound to, or null when it binds nothing.
  virtual const ClassInfo* bindingType() const { return nullptr; }
  /// The clip asset a clip gets when its file names no class; null when a file must name one.
  virtual const ClassInfo* defaultClipType() const { return nullptr; }
  /// Made before the playables of its clips, with an input for each. By default a mixer that does nothing.
  virtual Playable CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount);
  /// By default its asset's.
  virtual Playable CreateClipPlayable(PlayableGraph& graph, SceneObject& owner, TimelineClip& clip);

  /// Appends a clip, or a child track to a group. For files and for building timelines in code.
  TimelineClip& AddClip(Ref<ClipAsset> asset, double start, double duration);
  void AddChild(Ref<TrackAsset> child);

 private:
  friend class TimelineAsset;
  void Adopt(TimelineAsset& timeline, TrackAsset* parent);

  std::vector<Ref<TimelineClip>> m_Clips;
  std::vector<Ref<TrackAsset>> m_Children;
  Handle<TrackAsset> m_Parent;
  Handle<TimelineAsset> m_Timeline;
};

/// Holds tracks and plays nothing of its own; muting it mutes what it holds.
class GroupTrack final : public TrackAsset {
 public:
  bool isGroup() const override { return true; }
};

/// A timeline: nested tracks of clips, and markers. Loaded once and shared by every director that
/// plays it; a director builds its own graph from it.
class TimelineAsset : public Asset {
 public:
  const std::vector<Ref<TrackAsset>>& rootTracks() const { return m_Tracks; }
  /// Every track but the groups, depth first in track order, one output each.
  std::vector<TrackOutput> outputs() const;
  /// Every track, groups too, depth first.
  std::vector<Ref<TrackAsset>> allTracks() const;
  /// The end of the last clip of a track that is not muted; 0 without one.
  double duration() const;

  std::vector<Marker> markers;
  /// The time of the first marker so labelled; null without one.
  const Marker* FindMarker(std::string_view label) const;

  void AddTrack(Ref<TrackAsset> track);

 private:
  std::vector<Ref<TrackAsset>> m_Tracks;
};

}  // namespace waystone
