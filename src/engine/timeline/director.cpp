/*
 * Runs the director's life: it builds a playback from the timeline, moves the time on each frame,
 * fires markers and evaluates the graph. Directors keeps the enabled ones and calls Advance after
 * late update; Advance works out the new time and ends in EvaluateNow, the one place that
 * evaluates. Since behaviours and handlers may call back into the director, m_Evaluating counts
 * the evaluations under way, and a graph ended meanwhile waits in m_Ending until the outermost one
 * returns.
 */
#include "engine/timeline/director.h"

#include <cmath>

#include "engine/objects/activation.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/timeline/timeline_playback.h"

namespace waystone {

/// The directors that are enabled, moved on in each frame after late update: after the animators
/// have posed, so that a timeline's pose is the one that counts, and before the constraints follow it.
class Directors {
 public:
  static void Join(Director& director) {
    // A static local, so the frame hook is added once, by the first director to join.
    static const bool c_Hooked = (Frame::On(Phase::LateUpdate).Add(&AdvanceAll), true);
    (void)c_Hooked;
    s_Live.emplace_back(&director);
  }
  static void Leave(Director& director) {
    for (Handle<Director>& live : s_Live) {
      // Emptied and not erased, because AdvanceAll may be walking the list by index when a
      // director is disabled; its next run drops the empty entries.
      if (live.Get() == &director) live = nullptr;
    }
  }

 private:
  static void AdvanceAll() {
    std::erase_if(s_Live, [](const Handle<Director>& director) { return !director; });
    // By index: an evaluation may enable more directors.
    for (size_t i = 0; i < s_Live.size(); ++i) {
      // Read from the list at its turn, as an earlier director's evaluation may have disabled this
      // one.
      Director* director = s_Live[i].Get();
      if (director) Guarded([&] { director->Advance(DeltaOf(*director)); });
    }
  }
  static double DeltaOf(const Director& director) {
    return director.timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime()
                                                                           : Time::deltaTime();
  }

  static inline std::vector<Handle<Director>> s_Live;
};

// Defined here, where TimelinePlayback is complete, because the unique_ptr members need its
// destructor.
Director::Director() = default;
Director::~Director() = default;

void Director::OnEnable() {
  Directors::Join(*this);
  if (playOnActivation && timeline) Activation::AfterWakes({this, &Director::PlayOnActivation});
}

void Director::PlayOnActivation() {
  // Checked again because the director may have been disabled or started between OnEnable and this
  // deferred call.
  if (isActiveAndEnabled() && m_State == DirectorState::Stopped) Play();
}

void Director::OnDisable() {
  Directors::Leave(*this);
  EndGraph();
}

void Director::OnDestroy() { EndGraph(); }

void Director::Play(Ref<TimelineAsset> asset) {
  if (asset != timeline) {
    // Stopping the old graph also zeroes the time and fires `stopped`; with no graph, a time set
    // beforehand is kept for the new timeline.
    if (m_Playback) Stop();
    timeline = std::move(asset);
  }
  Play();
}

void Director::Play() {
  if (!timeline || m_State == DirectorState::Playing) return;
  if (m_State == DirectorState::Paused && m_Playback) return Resume();
  if (!m_Playback) Build(DirectorState::Playing);
  SetState(DirectorState::Playing);
  // Keeps Advance from moving the time in the frame that play begins, so the starting time gets a
  // frame of its own.
  m_PlayedInFrame = Time::frameCount();
  // Advance leaves out the start of its range, so a marker exactly at the starting time, such as
  // 0, has to fire here.
  ReachMarkers(m_Time, m_Time, true);
  EvaluateNow(0);
}

void Director::SetState(DirectorState state) {
  m_State = state;
  if (m_Playback) m_Playback->DirectorStateChanged();
  for (const std::unique_ptr<TimelinePlayback>& ending : m_Ending) ending->DirectorStateChanged();
}

void Director::Build(DirectorState state) {
  m_Playback = std::make_unique<TimelinePlayback>(*this, *timeline);
  // Kept for the life of the graph, so later edits to the timeline do not move the end of the
  // current play.
  m_Duration = timeline->duration();
  m_Playback->Start(state == DirectorState::Playing);
}

void Director::Pause() {
  if (m_State != DirectorState::Playing) return;
  SetState(DirectorState::Paused);
  m_Playback->Interrupt();
  m_Playback->Hold();
}

void Director::Resume() {
  if (m_State != DirectorState::Paused || !m_Playback) return;
  SetState(DirectorState::Playing);
  m_PlayedInFrame = Time::frameCount();
  m_Playback->Resume();
}

void Director::Stop() {
  // Noted first, because EndGraph empties m_Playback. The time is zeroed before the event, so a
  // handler reads 0 and can start the director again.
  const bool hadGraph = m_Playback != nullptr;
  EndGraph();
  m_Time = 0;
  if (hadGraph) stopped.InvokeGuarded(this);
}

void Director::EndGraph() {
  SetState(DirectorState::Stopped);
  m_Driven = false;
  if (!m_Playback) return;
  m_Playback->Interrupt();
  // The playback may have its Evaluate on the stack, so it is set aside and EvaluateNow destroys
  // it later.
  if (m_Evaluating > 0) {
    m_Ending.push_back(std::move(m_Playback));
  } else {
    // The member is null before Destroy runs, so a behaviour that stops the director from there
    // finds no graph to end twice.
    std::exchange(m_Playback, nullptr)->Destroy();
  }
}

void Director::Evaluate() {
  if (!m_Playback) {
    if (!timeline) return;
    Build(DirectorState::Paused);
    SetState(DirectorState::Paused);
  }
  EvaluateNow(0);
}

void Director::set_time(double time) {
  if (!std::isfinite(time)) throw Error("a director's time must be finite, not {0}", time);
  // Takes effect at the next evaluation. Markers between the old and the new time do not fire,
  // since Advance counts from the new one.
  m_Time = std::max(0.0, time);
}

double Director::duration() const {
  if (m_Playback) return m_Duration;
  return timeline ? timeline->duration() : 0;
}

std::shared_ptr<PlayableGraph> Director::playableGraph() const {
  return m_Playback ? m_Playback->sharedGraph() : nullptr;
}

void Director::SetBinding(const std::string& outputName, Handle<Object> object) {
  // Comes before the move below, which may empty `object`.
  if (m_Playback) m_Playback->Rebind(outputName, object.Get());
  bindings[outputName] = std::move(object);
}

Handle<Object> Director::GetBinding(std::string_view outputName) const {
  const auto found = bindings.find(outputName);
  return found == bindings.end() ? Handle<Object>() : found->second;
}

void Director::ClearBinding(std::string_view outputName) {
  if (const auto found = bindings.find(outputName); found != bindings.end()) bindings.erase(found);
  if (m_Playback) m_Playback->Rebind(outputName, nullptr);
}

Handle<Object> Director::GetReferenceValue(std::string_view name) const {
  const auto found = references.find(name);
  return found == references.end() ? Handle<Object>() : found->second;
}

void Director::ClearReferenceValue(std::string_view name) {
  if (const auto found = references.find(name); found != references.end()) references.erase(found);
}

void Director::Advance(double deltaTime) {
  if (m_State != DirectorState::Playing || m_Driven || timeUpdateMode == DirectorUpdateMode::Manual) return;
  if (m_PlayedInFrame == Time::frameCount()) return;
  const double before = m_Time;
  double now = before + deltaTime;
  if (now >= m_Duration) {
    switch (endMode) {
      case DirectorEndMode::Stop:
        m_Time = m_Duration;
        ReachMarkers(before, m_Duration, false);
        EvaluateNow(deltaTime);
        // A marker handler or a behaviour may have stopped or paused the director already; then it
        // is left so.
        if (m_State == DirectorState::Playing) Stop();
        return;
      case DirectorEndMode::Hold:
        // The state stays Playing and the last frame is evaluated again each time, but markers do
        // not repeat, as the range from the end to the end is empty.
        now = m_Duration;
        break;
      case DirectorEndMode::Loop:
        // With a duration of 10, a step from 9.5 by 1 fires the markers after 9.5 up to 10, then
        // those from 0 to 0.5, and evaluates at 0.5. A zero duration must avoid fmod, which would
        // give NaN.
        ReachMarkers(before, m_Duration, false);
        now = m_Duration > 0 ? std::fmod(now, m_Duration) : 0;
        ReachMarkers(0, now, true);
        m_Time = now;
        return EvaluateNow(deltaTime);
    }
  }
  m_Time = now;
  ReachMarkers(before, now, false);
  EvaluateNow(deltaTime);
}

void Director::ReachMarkers(double after, double upTo, bool inclusiveStart) {
  if (!timeline || markerReached.count() == 0) return;
  for (const Marker& marker : timeline->markers) {
    // Leaving out the start keeps neighbouring frames from firing a marker twice: one at 1.5 fires
    // in the step 1.0 to 1.5 and not in 1.5 to 2.0.
    const bool reached = (inclusiveStart ? marker.time >= after : marker.time > after) && marker.time <= upTo;
    if (reached) markerReached.InvokeGuarded(marker.label, marker.time);
  }
}

void Director::EvaluateNow(double deltaTime) {
  if (!m_Playback) return;
  ++m_Evaluating;
  // Bound before the call, since a behaviour that stops the director moves m_Playback away.
  TimelinePlayback& playback = *m_Playback;
  playback.Evaluate(m_Time, deltaTime, m_Time >= m_Duration, m_State == DirectorState::Playing);
  if (--m_Evaluating == 0) {
    // The list is emptied before the walk, so callbacks from Destroy cannot change what is being
    // walked.
    for (std::unique_ptr<TimelinePlayback>& ending : std::exchange(m_Ending, {})) ending->Destroy();
  }
}

void Director::DriveTo(double time, double deltaTime) {
  // Directors whose control tracks drive each other would recurse without end: the one that is
  // under way is left as it is.
  if (m_Evaluating > 0) return;
  if (!m_Playback) {
    if (!timeline) return;
    Build(DirectorState::Playing);
  }
  SetState(DirectorState::Playing);
  // Makes Advance pass this director over, so its time comes from the driving clip alone. No
  // markers fire on this path.
  m_Driven = true;
  m_Time = std::max(0.0, time);
  EvaluateNow(deltaTime);
}

void Director::EndDrive() {
  // A director that plays by itself is left running, and a second call does nothing, because Stop
  // clears the flag.
  if (m_Driven) Stop();
}

}  // namespace waystone
