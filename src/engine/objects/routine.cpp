/*
 * Steps coroutines through the frame. Routines::Start runs the first step at once and lists what
 * is still running; Advance then goes over that list twice a frame, once for ordinary waits and
 * once for those until the end of the frame. A routine that is first started by being awaited is
 * not listed: its waiter steps it through WaitIsOver, passes on its error in EndWait and stops it
 * when stopped itself.
 */
#include "engine/objects/routine.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

/// Keeps a wait of exactly n frames from lasting n + 1 through rounding.
constexpr double c_DeadlineSlack = 1e-6;

std::vector<Routine> s_Started;

}  // namespace

void AsyncOperation::Complete() {
  m_Done = true;
  std::exchange(onCompleted, {}).InvokeGuarded();
}

bool Routine::isRunning() const { return m_State && m_State->m_Status == RoutineState::Status::Running; }

void Routine::Stop() const {
  // The copy keeps the state alive, since destroying the coroutine may destroy the object this
  // handle lies in.
  if (const std::shared_ptr<RoutineState> state = m_State) state->Stop();
}

void RoutineState::Start() {
  m_Status = Status::Running;
  Resume();
}

void RoutineState::Advance(bool endOfFrame) {
  if (m_Status != Status::Running || m_Executing) return;
  // Checking the wait may step a nested routine, which can stop this one, hence the second look at
  // the status.
  if (WaitIsOver(endOfFrame) && m_Status == Status::Running) Resume();
}

void RoutineState::Resume() {
  // Its next step would run on an object that is gone.
  if (m_HasOwner && !m_Owner) return Stop();
  m_Executing = true;
  m_Coroutine.resume();
  m_Executing = false;
  if (m_Coroutine.done() || m_Status == Status::Ended) Stop();
}

void RoutineState::Stop() {
  m_Status = Status::Ended;
  if (m_WaitIsNested) m_Wait.m_Routine.Stop();
  // A coroutine cannot be destroyed while it runs. Resume comes back here once the step has
  // suspended.
  if (m_Executing) return;
  m_Wait = {};
  if (const auto coroutine = std::exchange(m_Coroutine, nullptr)) coroutine.destroy();
}

bool RoutineState::BeginWait(Wait wait) {
  // True keeps the coroutine suspended, so that Resume can then destroy it.
  if (m_Status == Status::Ended) return true;
  m_Wait = std::move(wait);
  m_WaitFrame = Time::frameCount();
  const Routine awaited = m_Wait.m_Routine;
  m_WaitIsNested = awaited && awaited.m_State->m_Status == Status::Unstarted;
  switch (m_Wait.m_Kind) {
    case Wait::Kind::Seconds:
      m_Deadline = Time::preciseTime() + m_Wait.m_Seconds - c_DeadlineSlack;
      return true;
    case Wait::Kind::RealSeconds:
      m_Deadline = Time::preciseRealTime() + m_Wait.m_Seconds - c_DeadlineSlack;
      return true;
    case Wait::Kind::Routine:
      if (m_WaitIsNested) awaited.m_State->Start();
      return awaited.isRunning() || m_Status == Status::Ended;
    case Wait::Kind::Work:
      return m_Wait.m_Work && !m_Wait.m_Work->isDone();
    default:
      return true;
  }
}

bool RoutineState::WaitIsOver(bool endOfFrame) {
  if (const Routine awaited = m_Wait.m_Routine) {
    if (m_WaitIsNested) awaited.m_State->Advance(endOfFrame);
    return !awaited.isRunning();
  }
  if (endOfFrame != (m_Wait.m_Kind == Wait::Kind::EndOfFrame)) return false;
  // Even a wait of 0 seconds lasts until the next frame; one for the end of the frame may end in
  // the same frame.
  const bool frameHasPassed = Time::frameCount() > m_WaitFrame;
  switch (m_Wait.m_Kind) {
    case Wait::Kind::EndOfFrame:
      return true;
    case Wait::Kind::Seconds:
      return frameHasPassed && !(Time::preciseTime() < m_Deadline);
    case Wait::Kind::RealSeconds:
      return frameHasPassed && !(Time::preciseRealTime() < m_Deadline);
    case Wait::Kind::Work:
      return m_Wait.m_Work->isDone();
    default:
      return frameHasPassed;
  }
}

void RoutineState::EndWait() {
  const Wait ended = std::exchange(m_Wait, {});
  // Only a nested routine hands its error to the waiter; one started elsewhere reports its own
  // through Routines.
  if (!std::exchange(m_WaitIsNested, false)) return;
  if (const auto error = std::exchange(ended.m_Routine.m_State->m_Error, nullptr))
    std::rethrow_exception(error);
}

void Routines::Start(const Routine& routine) {
  const std::shared_ptr<RoutineState> state = routine.m_State;
  if (!state || state->m_Status != RoutineState::Status::Unstarted)
    throw Error("a routine can be started only once");
  state->Start();
  if (state->m_Error) Guarded([&] { std::rethrow_exception(state->m_Error); });
  if (state->m_Status == RoutineState::Status::Running) s_Started.push_back(Routine(state));
}

void Routines::Advance(bool endOfFrame) {
  // By index: a step may start more routines, which have had their first step already.
  for (size_t i = 0, count = s_Started.size(); i < count; ++i) {
    RoutineState& state = *s_Started[i].m_State;
    const bool completed = Guarded([&] {
      state.Advance(endOfFrame);
      if (state.m_Error) std::rethrow_exception(std::exchange(state.m_Error, nullptr));
    });
    // Also ends a routine whose wait check threw, which could otherwise throw again in each frame.
    if (!completed) state.Stop();
  }
  std::erase_if(s_Started, [](const Routine& routine) { return !routine.isRunning(); });
}

}  // namespace waystone
