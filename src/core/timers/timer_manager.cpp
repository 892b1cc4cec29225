#include "core/timers/timer_manager.h"

#include <algorithm>
#include <utility>

#include "core/logging/xlogger.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

/// A count of frames given as a number, whole and not below none.
int WholeFrames(float frames) { return std::max(0, Truncate(frames)); }

int FramesLater(int frame, int frames) { return Saturate(int64_t{frame} + frames); }

}  // namespace

void TimerManager::Timer::Restart() {
  m_IsDestory = false;
  m_NextFrame = FramesLater(Time::frameCount(), WholeFrames(m_Delay));
  m_StartTime = Time::realTime();
  m_NextTime = m_StartTime + (m_Delay == 0 ? m_Interval : m_Delay);
}

void TimerManager::Timer::Fire(float now) {
  ++m_CurrentCount;
  if (m_TType == TimerType::FRAME) {
    m_NextFrame = FramesLater(m_NextFrame, m_FramesApart);
  } else {
    // Measured from this firing: a late tick is not made up for.
    m_NextTime = now + m_Interval;
  }
  m_Tick();
  if (IsOver(now)) m_IsDestory = true;
}

bool TimerManager::Timer::IsOver(float now) const {
  if (m_DurationCount <= 0) return false;
  if (m_CurrentCount >= m_DurationCount) return true;
  const float plannedEnd = m_Delay + m_StartTime + m_Interval * static_cast<float>(m_DurationCount);
  return m_TType == TimerType::NORM && m_RunBackground && now >= plannedEnd;
}

int TimerManager::AddTimer(Tick tick, float interval, int durationCount, float delay, bool runback) {
  return AddTimer(TimerType::NORM, std::move(tick), interval, delay, durationCount, runback);
}

int TimerManager::AddFrame(Tick tick, float interval, int durationCount, float delay, bool runback) {
  return AddTimer(TimerType::FRAME, std::move(tick), interval, delay, durationCount, runback);
}

int TimerManager::AddTimer(TimerType tType, Tick tick, float interval, float delay, int durationCount,
                           bool runback) {
  if (!InitTimerManager()) return -1;
  const auto timer = std::make_shared<Timer>();
  timer->m_TType = tType;
  timer->m_Tick = std::move(tick);
  timer->m_Interval = std::max(0.0f, interval);
  timer->m_FramesApart = WholeFrames(interval);
  timer->m_Delay = delay;
  timer->m_DurationCount = durationCount;
  timer->m_RunBackground = runback;
  timer->Restart();
  s_AddAwait.Add(timer->tid(), timer);
  return timer->tid();
}

void TimerManager::DelTimer(int id) {
  if (const auto* active = s_AllTimer.Find(id)) s_RemoveAwait.TryAdd(id, *active);
  s_AddAwait.erase(id);
}

void TimerManager::SetTimerName(int id, std::string name) {
  if (name.empty()) return XLogger::WARNING_Format("TimerManager.SetTimerName name is null  id = {0}", id);
  const auto* timer = s_AllTimer.contains(id) ? s_AllTimer.Find(id) : s_AddAwait.Find(id);
  if (timer) (*timer)->name = std::move(name);
}

int TimerManager::ResetStart(int id) {
  const auto* timer = s_AllTimer.Find(id);
  if (!timer) return -1;
  (*timer)->Restart();
  return id;
}

std::optional<Routine> TimerManager::AddRoutine(Routine routine) {
  if (!InitTimerManager()) return std::nullopt;
  return s_TimerManager->StartRoutine(std::move(routine));
}

void TimerManager::DelRoutine(const std::optional<Routine>& routine) {
  if (InitTimerManager() && routine) routine->Stop();
}

bool TimerManager::InitTimerManager() {
  if (!s_TimerManager && Frame::isPlaying()) {
    s_TimerManager = SceneObject::CreateService("TimerManager").AddComponent<TimerManager>();
  }
  return !!s_TimerManager;
}

/// The firing of the due timers. A callback may destroy the manager, which then leaves the timers
/// to the pass: it stops after that callback and drops them on its way out, by an error too.
class TimerManager::Pass {
 public:
  Pass() { s_Running = true; }
  Pass(const Pass&) = delete;
  ~Pass() {
    s_Running = false;
    if (std::exchange(s_ManagerGone, false)) s_AllTimer.clear();
  }

  /// For OnDestroy: whether a pass is running, which is to drop the timers.
  static bool TakesOverTimers() {
    s_ManagerGone = s_Running;
    return s_Running;
  }
  bool isManagerGone() const { return s_ManagerGone; }

 private:
  static inline bool s_Running = false;
  static inline bool s_ManagerGone = false;
};

void TimerManager::OnUpdate() {
  ActivatePending();
  DropRemoved();
  FireDue();
}

// By reference, with no count taken on each timer: nothing frees one during the pass.
void TimerManager::FireDue() {
  const Pass pass;
  const float now = Time::realTime();
  const int frame = Time::frameCount();
  for (const auto& [id, timer] : s_AllTimer) {
    if (!timer->IsDue(now, frame)) continue;
    timer->Fire(now);
    if (pass.isManagerGone()) return;
    if (timer->isDestory()) s_RemoveAwait.TryAdd(id, timer);
  }
}

void TimerManager::ActivatePending() {
  if (s_AddAwait.empty()) return;
  for (const auto& [id, timer] : s_AddAwait) s_AllTimer.Add(id, timer);
  s_AddAwait.clear();
}

void TimerManager::DropRemoved() {
  if (s_RemoveAwait.empty()) return;
  for (const auto& [id, timer] : s_RemoveAwait) {
    timer->m_Tick = nullptr;
    s_AllTimer.erase(id);
  }
  s_RemoveAwait.clear();
}

void TimerManager::OnDestroy() {
  for (const auto& [id, timer] : s_AllTimer) timer->m_Tick = nullptr;
  if (!Pass::TakesOverTimers()) s_AllTimer.clear();
}

}  // namespace waystone
