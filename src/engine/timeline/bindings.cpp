/*
 * Registers the timeline enums, assets and director with the reflection registry under "Engine."
 * names, together with the members that can be reached by name. Entries marked Stored are the ones
 * that reading a record fills from a file; TimelineReader first takes out the keys it handles
 * itself and passes on the rest. A property given without a setter can only be read. Two small
 * adapters turn a bare string into an exposed reference, and the marker pointer of a timeline into
 * an optional copy.
 */
#include "engine/reflect/describe.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/animation_track.h"
#include "engine/timeline/audio_track.h"
#include "engine/timeline/control_track.h"
#include "engine/timeline/director.h"

namespace waystone {
namespace {

// Accepts any text, an empty one too, so it never yields nullopt; an empty name makes a reference
// that resolves to an empty handle.
std::optional<ExposedReference> ExposedName(std::string_view text) {
  return ExposedReference{std::string(text)};
}

// Hands out a copy, so the caller keeps no pointer that depends on the timeline, and a label that
// is not found becomes nullopt instead of null.
std::optional<Marker> FindMarker(const TimelineAsset& timeline, std::string_view label) {
  const Marker* marker = timeline.FindMarker(label);
  return marker ? std::optional<Marker>(*marker) : std::nullopt;
}

}  // namespace

BINDINGS(Timelines) {
  registry.Enum<ClipCaps>("Engine.ClipCaps")
      .Value("None", ClipCaps::None)
      .Value("Blending", ClipCaps::Blending);
  registry.Enum<PostPlaybackState>("Engine.PostPlaybackState")
      .Value("Active", PostPlaybackState::Active)
      .Value("Inactive", PostPlaybackState::Inactive)
      .Value("Revert", PostPlaybackState::Revert);
  // Behaviours meet these values in FrameInfo::effectivePlayState: ControlBehaviour switches its
  // object off on Paused but not on Held, which a graph passes while it is being destroyed.
  registry.Enum<PlayState>("Engine.PlayState")
      .Value("Paused", PlayState::Paused)
      .Value("Playing", PlayState::Playing)
      .Value("Held", PlayState::Held);

  // Both fields are Stored, so an entry of a file's "markers" such as { "label": "cue", "time":
  // 1.5 } fills them directly.
  registry.Class<Marker>("Engine.Marker")
      .Field("label", &Marker::label, Stored)
      .Field("time", &Marker::time, Stored);
  registry.Class<TrackOutput>("Engine.TrackOutput")
      .Field("streamName", &TrackOutput::streamName)
      .Field("source", &TrackOutput::source);
  // The short form lets a plain string stand for the whole record: "Door" goes through ExposedName
  // and becomes a reference whose exposedName is "Door".
  registry.Class<ExposedReference>("Engine.ExposedReference")
      .Field("exposedName", &ExposedReference::exposedName, Stored)
      .ShortForm<&ExposedName>();
  registry.Class<PlayableBehaviour>("Engine.PlayableBehaviour");

  // The caps are a virtual answer of the class, as in ControlClipAsset, which returns None, so
  // they are a read-only property and not a stored value.
  registry.Class<ClipAsset, Asset>("Engine.ClipAsset").Property("clipCaps", &ClipAsset::clipCaps);
  // `asset` goes without Stored because the reader takes that key out and makes the object itself,
  // from the class named there or the track's default. Taking<double> picks the WeightAt overload
  // by its parameter.
  registry.Class<TimelineClip, Asset>("Engine.TimelineClip")
      .Field("displayName", &TimelineClip::displayName, Stored)
      .Field("start", &TimelineClip::start, Stored)
      .Field("duration", &TimelineClip::duration, Stored)
      .Field("easeInDuration", &TimelineClip::easeInDuration, Stored)
      .Field("easeOutDuration", &TimelineClip::easeOutDuration, Stored)
      .Field("asset", &TimelineClip::asset)
      .Property("end", &TimelineClip::end)
      .Property("track", &TimelineClip::track)
      .Method("WeightAt", Taking<double>(&TimelineClip::WeightAt));

  // `muted` is the one stored field that this base gives to its tracks; "type", "name", "clips"
  // and "children" are taken out by TimelineReader before the record is read.
  registry.Class<TrackAsset, Asset>("Engine.TrackAsset")
      .Field("muted", &TrackAsset::muted, Stored)
      .Property("clips", &TrackAsset::clips)
      .Property("children", &TrackAsset::children)
      .Property("parent", &TrackAsset::parent)
      .Property("timeline", &TrackAsset::timeline)
      .Property("isGroup", &TrackAsset::isGroup)
      .Property("isMutedInTimeline", &TrackAsset::isMutedInTimeline);
  registry.Class<GroupTrack, TrackAsset>("Engine.GroupTrack");

  // `markers` goes without Stored, as the reader fills it through its own branch for that key.
  // FindMarker here is the free function above, which takes the timeline as its first parameter.
  registry.Class<TimelineAsset, Asset>("Engine.TimelineAsset")
      .Field("markers", &TimelineAsset::markers)
      .Property("rootTracks", &TimelineAsset::rootTracks)
      .Property("duration", &TimelineAsset::duration)
      .Method("outputs", &TimelineAsset::outputs)
      .Method("allTracks", &TimelineAsset::allTracks)
      .Method("FindMarker", &FindMarker);

  registry.Class<AnimationClipAsset, ClipAsset>("Engine.AnimationClipAsset")
      .Field("clip", &AnimationClipAsset::clip, Stored);
  registry.Class<AnimationTrackAsset, TrackAsset>("Engine.AnimationTrackAsset");
  registry.Class<ActivationClipAsset, ClipAsset>("Engine.ActivationClipAsset");
  // The end state belongs to the track here, one value for all its clips, whereas ControlClipAsset
  // keeps one in each clip.
  registry.Class<ActivationTrack, TrackAsset>("Engine.ActivationTrack")
      .Field("postPlayback", &ActivationTrack::postPlayback, Stored);
  registry.Class<ControlClipAsset, ClipAsset>("Engine.ControlClipAsset")
      .Field("sourceGameObject", &ControlClipAsset::sourceGameObject, Stored)
      .Field("active", &ControlClipAsset::active, Stored)
      .Field("updateParticle", &ControlClipAsset::updateParticle, Stored)
      .Field("updateDirector", &ControlClipAsset::updateDirector, Stored)
      .Field("postPlayback", &ControlClipAsset::postPlayback, Stored);
  registry.Class<ControlTrack, TrackAsset>("Engine.ControlTrack");
  registry.Class<AudioClipAsset, ClipAsset>("Engine.AudioClipAsset")
      .Field("clip", &AudioClipAsset::clip, Stored)
      .Field("loop", &AudioClipAsset::loop, Stored)
      .Field("volume", &AudioClipAsset::volume, Stored);
  registry.Class<AudioTrack, TrackAsset>("Engine.AudioTrack");

  // Separate from PlayState: a director has Stopped, the state that EndGraph leaves it in, where a
  // playable has Held.
  registry.Enum<DirectorState>("Engine.DirectorState")
      .Value("Stopped", DirectorState::Stopped)
      .Value("Paused", DirectorState::Paused)
      .Value("Playing", DirectorState::Playing);
  registry.Enum<DirectorEndMode>("Engine.DirectorEndMode")
      .Value("Stop", DirectorEndMode::Stop)
      .Value("Hold", DirectorEndMode::Hold)
      .Value("Loop", DirectorEndMode::Loop);
  registry.Enum<DirectorUpdateMode>("Engine.DirectorUpdateMode")
      .Value("GameTime", DirectorUpdateMode::GameTime)
      .Value("UnscaledGameTime", DirectorUpdateMode::UnscaledGameTime)
      .Value("Manual", DirectorUpdateMode::Manual);

  // The settings and both lookup tables are Stored, the two events are not. Play and SetBinding
  // are registered twice, with Taking choosing the C++ overload for each argument list. Writing
  // `time` goes through set_time, which throws on a value that is not finite and raises a negative
  // one to 0. DriveTo and EndDrive are not registered, so driving a nested director is left to C++
  // code.
  registry.Class<Director, Component>("Engine.Director")
      .Field("timeline", &Director::timeline, Stored)
      .Field("playOnActivation", &Director::playOnActivation, Stored)
      .Field("endMode", &Director::endMode, Stored)
      .Field("timeUpdateMode", &Director::timeUpdateMode, Stored)
      .Field("bindings", &Director::bindings, Stored)
      .Field("references", &Director::references, Stored)
      .Field("stopped", &Director::stopped)
      .Field("markerReached", &Director::markerReached)
      .Method("Play", Taking<>(&Director::Play))
      .Method("Play", Taking<Ref<TimelineAsset>>(&Director::Play))
      .Method("Pause", &Director::Pause)
      .Method("Resume", &Director::Resume)
      .Method("Stop", &Director::Stop)
      .Method("Evaluate", &Director::Evaluate)
      .Property("state", &Director::state)
      .Property("time", &Director::time, &Director::set_time)
      .Property("duration", &Director::duration)
      .Method("SetBinding", Taking<const std::string&, Handle<Object>>(&Director::SetBinding))
      .Method("SetBinding", Taking<const TrackAsset&, Handle<Object>>(&Director::SetBinding))
      .Method("GetBinding", &Director::GetBinding)
      .Method("ClearBinding", &Director::ClearBinding)
      .Method("SetReferenceValue", &Director::SetReferenceValue)
      .Method("GetReferenceValue", &Director::GetReferenceValue)
      .Method("ClearReferenceValue", &Director::ClearReferenceValue);
}

}  // namespace waystone
