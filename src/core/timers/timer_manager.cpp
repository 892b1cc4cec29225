#include "core/timers/timer_manager.h"

#include <algorithm>

#include "core/logging/xlogger.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

int FramesLater(int frame, float frames) { return Saturate(int64_t{frame} + std::max(0, Truncate(frames))); }

}  // namespace

void TimerManager::Timer::Restart() {
  m_IsDestory = false;
  m_NextFrame = FramesLater(Time::frameCount(), m_Delay);
  m_StartTime = Time::realTime();
  m_NextTime = m_StartTime + (m_Delay == 0 ? m_Interval : m_Delay);
}

void TimerManager::Timer::Fire(float now) {
  ++m_CurrentCount;
  if (m_TType == TimerType::FRAME) {
    m_NextFrame = FramesLater(m_NextFrame, m_Interval);
  } else {
    // Measured from this firing: a late tick is not made up for.
    m_NextTime = now + m_Interval;
  }
  m_Tick();

  const float plannedEnd = m_Delay + m_StartTime + m_Interval * static_cast<float>(m_DurationCount);
  const bool endsWithItsSpan = m_TType == TimerType::NORM && m_DurationCount > 0 && m_RunBackground;
  const bool isUsedUp = m_DurationCount > 0 && m_CurrentCount >= m_DurationCount;
  if (isUsedUp || (endsWithItsSpan && now >= plannedEnd)) m_IsDestory = true;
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

void TimerManager::OnUpdate() {
  ActivatePending();
  DropRemoved();
  const float now = Time::realTime();
  const int frame = Time::frameCount();
  for (const auto& [id, entry] : s_AllTimer) {
    if (!entry->IsDue(now, frame)) continue;
    const std::shared_ptr<Timer> timer = entry;  // its callback may destroy the manager
    timer->Fire(now);
    if (timer->isDestory()) s_RemoveAwait.TryAdd(timer->tid(), timer);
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
  s_AllTimer.clear();
}

}  // namespace waystone
