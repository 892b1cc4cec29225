/*
 * Builds the tree of tracks and clips that makes up a timeline, and answers questions about it.
 * Adding a track, child or clip also sets its handles upward, while most queries recurse downward
 * through the lists. Nothing is cached, so a changed clip or muted flag shows in the next call.
 * The default factories at the track level serve the playback while it builds its graph.
 */
#include "engine/timeline/timeline_asset.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

void CollectTracks(const std::vector<Ref<TrackAsset>>& tracks, std::vector<Ref<TrackAsset>>& into) {
  for (const Ref<TrackAsset>& track : tracks) {
    into.push_back(track);
    CollectTracks(track->children(), into);
  }
}

// Only groups hold tracks, and only other tracks are outputs.
void CollectOutputs(const std::vector<Ref<TrackAsset>>& tracks, std::vector<TrackOutput>& into) {
  for (const Ref<TrackAsset>& track : tracks) {
    if (track->isGroup()) {
      CollectOutputs(track->children(), into);
    } else {
      into.push_back({track->name(), track});
    }
  }
}

// Walks rather than lists, so that a director may ask in every frame.
double LastEnd(const TrackAsset& track) {
  // Cuts off the whole subtree, so a muted group hides the clips of children that are not muted
  // themselves.
  if (track.muted) return 0;
  double end = 0;
  for (const Ref<TimelineClip>& clip : track.clips()) end = std::max(end, clip->end());
  for (const Ref<TrackAsset>& child : track.children()) end = std::max(end, LastEnd(*child));
  return end;
}

}  // namespace

void ApplyPostPlayback(SceneObject& object, PostPlaybackState state, bool wasActive) {
  object.SetActive(state == PostPlaybackState::Revert ? wasActive : state == PostPlaybackState::Active);
}

float TimelineClip::WeightAt(double localTime) const {
  // Without an asset there is no blending: the weight is 1 inside the clip, whatever its eases
  // say.
  return WeightAt(localTime, asset && asset->clipCaps() == ClipCaps::Blending);
}

bool TrackAsset::isMutedInTimeline() const {
  for (const TrackAsset* track = this; track; track = track->m_Parent.Get()) {
    if (track->muted) return true;
  }
  return false;
}

Playable TrackAsset::CreateTrackMixer(PlayableGraph& graph, SceneObject& /*owner*/, int inputCount) {
  return graph.AddPlayable(nullptr, inputCount);
}

Playable TrackAsset::CreateClipPlayable(PlayableGraph& graph, SceneObject& owner, TimelineClip& clip) {
  // The playback leaves out a clip whose playable is null, and its mixer input stays at weight 0.
  return clip.asset ? clip.asset->CreatePlayable(graph, owner) : Playable();
}

TimelineClip& TrackAsset::AddClip(Ref<ClipAsset> asset, double start, double duration) {
  // A group's own clips would never play, since the build only descends into its children, yet
  // they would lengthen the timeline.
  if (isGroup()) throw Error("the group \"{0}\" holds tracks, not clips", name());
  const Ref<TimelineClip> clip = MakeAsset<TimelineClip>();
  clip->asset = std::move(asset);
  clip->start = start;
  clip->duration = duration;
  clip->m_Track = this;
  m_Clips.push_back(clip);
  return *clip;
}

void TrackAsset::AddChild(Ref<TrackAsset> child) {
  if (!isGroup()) throw Error("only a group holds tracks, and \"{0}\" is none", name());
  // A group that is not in a timeline yet has none to pass on; its own adoption later reaches the
  // children.
  if (m_Timeline) child->Adopt(*m_Timeline, this);
  child->m_Parent = this;
  m_Children.push_back(std::move(child));
}

void TrackAsset::Adopt(TimelineAsset& timeline, TrackAsset* parent) {
  m_Timeline = &timeline;
  m_Parent = parent;
  for (const Ref<TrackAsset>& child : m_Children) child->Adopt(timeline, this);
}

std::vector<Ref<TrackAsset>> TimelineAsset::allTracks() const {
  std::vector<Ref<TrackAsset>> tracks;
  CollectTracks(m_Tracks, tracks);
  return tracks;
}

std::vector<TrackOutput> TimelineAsset::outputs() const {
  std::vector<TrackOutput> outputs;
  CollectOutputs(m_Tracks, outputs);
  return outputs;
}

// Clips at 2 for 3 seconds and at 1 for 6 give 7; with the second one's track muted, 5.
double TimelineAsset::duration() const {
  double end = 0;
  for (const Ref<TrackAsset>& track : m_Tracks) end = std::max(end, LastEnd(*track));
  return end;
}

const Marker* TimelineAsset::FindMarker(std::string_view label) const {
  const auto found = std::ranges::find(markers, label, &Marker::label);
  // Points into `markers`, so it dangles once that vector reallocates.
  return found == markers.end() ? nullptr : &*found;
}

void TimelineAsset::AddTrack(Ref<TrackAsset> track) {
  // Must come before the move, which empties `track`.
  track->Adopt(*this, nullptr);
  m_Tracks.push_back(std::move(track));
}

}  // namespace waystone
