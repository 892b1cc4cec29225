#include "engine/timeline/timeline_playback.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/timeline/director.h"

namespace waystone {

TimelinePlayback::TimelinePlayback(Director& director, const TimelineAsset& timeline)
    : m_Director(director), m_Graph(PlayableGraph::Create(&director, &director)) {
  try {
    BuildTracks(timeline.rootTracks(), director.sceneObject());
  } catch (...) {
    // What the tracks before the faulty one made still hears that it goes.
    m_Graph->Destroy();
    throw;
  }
  for (TrackSlot& track : m_Tracks) {
    track.clips = m_Clips.data() + track.firstClip;
    track.clipsEnd = track.clips + track.clipCount;
  }
  // Each output bound to what its name is bound to: every output of one name gets the same object.
  for (TrackSlot& track : m_Tracks) {
    track.binding = track.bindingType
                        ? ObjectAs(director.GetBinding(track.track->name()).Get(), *track.bindingType)
                        : nullptr;
  }
}

TimelinePlayback::~TimelinePlayback() { Destroy(); }

void TimelinePlayback::BuildTracks(const std::vector<Ref<TrackAsset>>& tracks, SceneObject& owner) {
  // The outputs in their order, walked in place rather than listed: most of a long timeline is
  // muted, and a muted group is passed over whole. By index, with the count read again, since a
  // track's build may add tracks; muting counts as it stands when the walk reaches a track.
  for (size_t i = 0; i < tracks.size(); ++i) {
    TrackAsset& track = *tracks[i];
    // Its own flag first: it is the one set on most tracks that are left out.
    if (track.muted || track.isMutedInTimeline()) continue;
    if (track.isGroup()) {
      BuildTracks(track.children(), owner);
    } else {
      BuildTrack(Ref<TrackAsset>(tracks[i]), owner);  // a copy: the list may grow under it
    }
  }
}

void TimelinePlayback::BuildTrack(const Ref<TrackAsset>& track, SceneObject& owner) {
  const int count = static_cast<int>(track->clips().size());
  const Playable mixer = track->CreateTrackMixer(*m_Graph, owner, count);
  if (mixer.IsNull() || &mixer.graph() != m_Graph.get())
    throw Error("the track \"{0}\" made no mixer in its graph", track->name());
  if (mixer.inputCount() < count)
    throw Error("the mixer of the track \"{0}\" has fewer inputs than the track has clips", track->name());
  m_Graph->MarkConnected(mixer.m_Index);
  TrackSlot slot{track, track->bindingType(), {}, mixer, mixer.m_Node->behaviour.get(), m_Clips.size()};
  // A clip that made no playable has nothing to do in a frame, and its input keeps the weight 0.
  for (int i = 0; i < count; ++i) {
    if (ClipSlot clip = BuildClip(track, mixer, i, owner); clip.playable.m_Node)
      m_Clips.push_back(std::move(clip));
  }
  slot.clipCount = m_Clips.size() - slot.firstClip;
  m_Tracks.push_back(std::move(slot));
}

TimelinePlayback::ClipSlot TimelinePlayback::BuildClip(const Ref<TrackAsset>& track, const Playable& mixer,
                                                       int input, SceneObject& owner) {
  TimelineClip& clip = *track->clips()[input];
  ClipSlot slot{clip.timing(), &mixer.m_Node->inputs[input].weight};
  if (!clip.asset || clip.asset->clipCaps() != ClipCaps::Blending)
    slot.timing.easeInDuration = slot.timing.easeOutDuration = 0;
  const Playable playable = track->CreateClipPlayable(*m_Graph, owner, clip);
  if (playable.IsNull()) return slot;
  m_Graph->Connect(playable, mixer, input, 0);
  playable.m_Node->duration = clip.duration;
  slot.playable = playable;
  return slot;
}

void TimelinePlayback::Rebind(std::string_view outputName, Object* object) {
  for (TrackSlot& track : m_Tracks) {
    if (track.track->name() != outputName) continue;
    track.binding = track.bindingType ? ObjectAs(object, *track.bindingType) : nullptr;
  }
}

void TimelinePlayback::Start(bool playing) {
  m_Graph->Start();
  if (!playing) return;
  for (const TrackSlot& track : m_Tracks) m_Graph->SetState(track.mixer.m_Index, PlayState::Playing, {});
}

void TimelinePlayback::Hold() {
  const FrameInfo info{.effectivePlayState = PlayState::Held};
  for (int i = 0; i < m_Graph->playableCount(); ++i) {
    if (m_Graph->m_Nodes[i].state == PlayState::Playing) m_Graph->SetState(i, PlayState::Held, info);
  }
}

void TimelinePlayback::Resume() {
  for (const TrackSlot& track : m_Tracks) {
    if (m_Graph->m_Nodes[track.mixer.m_Index].state != PlayState::Playing)
      m_Graph->SetState(track.mixer.m_Index, PlayState::Playing, {});
  }
  for (int i = 0; i < m_Graph->playableCount(); ++i) {
    if (m_Graph->m_Nodes[i].state == PlayState::Held) m_Graph->SetState(i, PlayState::Playing, {});
  }
}

// The clips' part of the frame is written out here, in one loop, as it runs for every clip.
template <bool AtEnd>
[[gnu::always_inline]] inline void TimelinePlayback::EvaluateClips(const TrackSlot& track, double time,
                                                                   FrameInfo& info, Object* binding) {
  for (const ClipSlot* slot = track.clips; slot != track.clipsEnd; ++slot) {
    PlayableNode* const node = slot->playable.m_Node;
    const ClipTiming& clip = slot->timing;
    const double local = time - clip.start;
    if (local >= 0 && (local < clip.duration || (AtEnd && local <= clip.duration))) {
      info.weight = clip.EasedWeight(local);
      // Read for each clip: a clip before this one may have paused or stopped the director.
      info.effectivePlayState = m_Inside;
      *slot->weight = info.weight;
      node->time = local;
      if (node->state != info.effectivePlayState)
        m_Graph->SetState(slot->playable.m_Index, info.effectivePlayState, info);
      Guarded([&] { node->behaviour->ProcessFrame(slot->playable, info, binding); });
    } else {
      info.weight = 0;
      info.effectivePlayState = PlayState::Paused;
      *slot->weight = 0;
      node->time = std::min(std::max(local, 0.0), clip.duration);  // a script may make the duration negative
      if (node->state != PlayState::Paused)
        m_Graph->SetState(slot->playable.m_Index, PlayState::Paused, info);
    }
  }
}

// Inlined into the loop over the tracks: it runs for every track in every frame.
template <bool AtEnd>
[[gnu::always_inline]] inline void TimelinePlayback::EvaluateTrack(const TrackSlot& track, double time,
                                                                   double deltaTime) {
  // A track that binds nothing keeps an empty handle.
  Object* const binding = track.bindingType ? track.binding.Get() : nullptr;
  // One record for the clips, each setting its own weight and state; a behaviour sees only its own.
  FrameInfo info{.deltaTime = deltaTime};
  EvaluateClips<AtEnd>(track, time, info, binding);
  info.weight = 1;
  info.effectivePlayState = m_Inside;
  Guarded([&] { track.mixerBehaviour->ProcessFrame(track.mixer, info, binding); });
}

template <bool AtEnd>
void TimelinePlayback::EvaluateTracks(double time, double deltaTime) {
  // A behaviour may add playables, but the tracks stay as built, and so does this playback until the
  // evaluation is over.
  const TrackSlot* const end = m_Tracks.data() + m_Tracks.size();
  for (const TrackSlot* track = m_Tracks.data(); track != end && !m_Interrupted; ++track)
    EvaluateTrack<AtEnd>(*track, time, deltaTime);
}

void TimelinePlayback::Evaluate(double time, double deltaTime, bool atEnd, bool playing) {
  m_Interrupted = false;
  // A behaviour may evaluate the director again from inside a call: the evaluation that made the
  // call goes on as it began.
  const bool outer = std::exchange(m_EvaluationPlays, playing);
  DirectorStateChanged();
  atEnd ? EvaluateTracks<true>(time, deltaTime) : EvaluateTracks<false>(time, deltaTime);
  m_EvaluationPlays = outer;
  DirectorStateChanged();
}

void TimelinePlayback::DirectorStateChanged() {
  const bool plays = m_EvaluationPlays && m_Director.state() == DirectorState::Playing;
  m_Inside = plays ? PlayState::Playing : PlayState::Held;
}

void TimelinePlayback::Destroy() {
  m_Interrupted = true;
  m_Graph->Destroy();
}

}  // namespace waystone
