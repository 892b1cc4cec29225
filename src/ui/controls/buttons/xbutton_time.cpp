#include "ui/controls/buttons/xbutton_time.h"

#include "core/timers/timer_manager.h"
#include "engine/objects/time.h"

namespace waystone {

void XButtonTime::SetTime(std::string format, int time) {
  set_label(Format(format, time));
  m_FormatStr = std::move(format);
  m_TimeCount = time;
  StartTimer();
}

void XButtonTime::StartTimer() {
  ClearTimer();
  m_Stopwatch = Time::preciseRealTime();
  const auto id = std::make_shared<int>(c_NoTimer);
  const auto tick = [button = Handle<XButtonTime>(this), run = m_Run, id] {
    // One that is destroyed while it is hidden has had no disable step to end the count.
    if (!button) return TimerManager::DelTimer(*id);
    if (run == button->m_Run) button->OnTimer();
  };
  // It ends itself: a timer with a count could give its last tick just short of the last second.
  m_TimeId = *id = TimerManager::AddTimer(tick, 1, 0);
}

void XButtonTime::OnTimer() {
  // The timers' clock is rounded, so a tick may be a hair early.
  constexpr double c_Tolerance = 0.01;
  const int elapsed = Truncate(Time::preciseRealTime() - m_Stopwatch + c_Tolerance);
  const int remaining = m_TimeCount > elapsed ? m_TimeCount - elapsed : 0;
  UpdateLabel(remaining);
  if (remaining > 0) return;
  if (m_TimeCount > 0) ClearTimer();
  if (onTimeFinish) {
    FireGuarded(onTimeFinish);
  } else if (m_AutoClick) {
    FireGuarded(onClick);
  }
}

void XButtonTime::ClearTimer() {
  TimerManager::DelTimer(std::exchange(m_TimeId, c_NoTimer));
  ++m_Run;
}

void XButtonTime::ClearEvent() {
  XButton::ClearEvent();
  onTimeFinish = nullptr;
}

void XButtonTime::OnDisable() {
  XButton::OnDisable();
  ClearTimer();
  onTimeFinish = nullptr;
}

}  // namespace waystone
