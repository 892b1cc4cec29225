#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/objects/scene_object.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/timeline_asset.h"

namespace waystone {

class TimelinePlayback;

enum class DirectorState { Stopped, Paused, Playing };
/// What happens when the time reaches the end: stop (firing "stopped"), hold the last frame, or
/// go on from the beginning.
enum class DirectorEndMode { Stop, Hold, Loop };
/// Which clock moves the time; a manual director moves only when told.
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

/// Plays a timeline on the objects of its scene. Playing builds a graph of playables from the
/// timeline's tracks that are not muted; pausing keeps the graph and its place, and stopping
/// destroys it, zeroes the time and fires `stopped`. Each frame, after late update and so after the
/// animators, a playing director moves its time on and evaluates every track: its clips first, then
/// its mixer.
///
/// Pause, stop, a new time and a new binding may come from inside a behaviour's call, or from a
/// script that it calls: the graph that is being evaluated finishes that evaluation, skips the
/// tracks after the one that stopped or paused it, and is destroyed after it. Disabling the
/// director, or destroying its object, ends the graph without firing `stopped`.
///
/// `bindings` ties outputs to objects by output name; the track takes the component it wants from a
/// bound object. `references` is the table that the timeline's exposed references are resolved in.
/// Main thread only.
class Director final : public Component, public ExposedReferenceResolver {
 public:
  Ref<TimelineAsset> timeline;
  /// Plays once every component that the activation reaches has woken.
  bool playOnActivation = true;
  DirectorEndMode endMode = DirectorEndMode::Hold;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  std::map<std::string, Handle<Object>, std::less<>> bindings;
  std::map<std::string, Handle<Object>, std::less<>> references;

  Director();
  ~Director() override;

  Event<Handle<Director>> stopped;
  /// A marker's label and time, as the playhead reaches it while playing.
  Event<std::string, double> markerReached;

  /// Builds the graph and plays from the current time; resumes when paused. Without a timeline it
  /// does nothing.
  void Play();
  /// Another timeline stops the one that plays.
  void Play(Ref<TimelineAsset> asset);
  void Pause();
  /// Only a paused director.
  void Resume();
  void Stop();
  /// Evaluates at the current time, without moving it. A stopped director builds its graph and
  /// is paused afterwards.
  void Evaluate();

  DirectorState state() const { return m_State; }
  /// Seconds, from 0; settable in any state.
  double time() const { return m_Time; }
  void set_time(double time);
  /// The end of the last clip of the tracks that are not muted: as the graph was built, or, without
  /// one, as the timeline is now.
  double duration() const;

  /// The graph of the current play; null while stopped.
  std::shared_ptr<PlayableGraph> playableGraph() const;

  void SetBinding(const std::string& outputName, Handle<Object> object);
  void SetBinding(const TrackAsset& track, Handle<Object> object) {
    SetBinding(track.name(), std::move(object));
  }
  Handle<Object> GetBinding(std::string_view outputName) const;
  void ClearBinding(std::string_view outputName);

  void SetReferenceValue(const std::string& name, Handle<Object> value) {
    references[name] = std::move(value);
  }
  Handle<Object> GetReferenceValue(std::string_view name) const override;
  void ClearReferenceValue(std::string_view name);

  // For a track that drives a director inside its own clip: the nested one plays at the time given
  // and does not move by itself.
  void DriveTo(double time, double deltaTime);
  void EndDrive();

 private:
  friend class Directors;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void PlayOnActivation();
  /// Tells the graphs, the one that is ending too, since an evaluation of it may be under way.
  void SetState(DirectorState state);
  void Build(DirectorState state);
  /// Ends the graph after any evaluation under way.
  void EndGraph();
  void Advance(double deltaTime);
  void EvaluateNow(double deltaTime);
  void ReachMarkers(double after, double upTo, bool inclusiveStart);

  std::unique_ptr<TimelinePlayback> m_Playback;
  std::vector<std::unique_ptr<TimelinePlayback>> m_Ending;
  DirectorState m_State = DirectorState::Stopped;
  double m_Time = 0;
  double m_Duration = 0;
  int m_PlayedInFrame = -1;
  int m_Evaluating = 0;
  bool m_Driven = false;
};

}  // namespace waystone
