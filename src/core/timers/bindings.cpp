#include "core/timers/timer_manager.h"
#include "core/timers/xfps_listener.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Timers) {
  using Tick = TimerManager::Tick;
  using Timer = TimerManager::Timer;
  using TimerType = TimerManager::TimerType;

  registry.Class<TimerManager, Component>("TimerManager")
      .Static("AddTimer", Taking<Tick, float, int, float, bool>(&TimerManager::AddTimer),
              Defaults(1, 1, 0, true))
      .Static("AddTimer", Taking<TimerType, Tick, float, float, int, bool>(&TimerManager::AddTimer),
              Defaults(1, 1, true))
      .Static("AddFrame", &TimerManager::AddFrame, Defaults(1, 1, 1, true))
      .Static("DelTimer", &TimerManager::DelTimer)
      .Static("SetTimerName", &TimerManager::SetTimerName)
      .Static("ResetStart", &TimerManager::ResetStart)
      .Static("AddRoutine", &TimerManager::AddRoutine)
      .Static("DelRoutine", &TimerManager::DelRoutine)
      .Static("InitTimerManager", &TimerManager::InitTimerManager)
      .StaticProperty("AllTimer", &TimerManager::AllTimer);

  registry.Enum<TimerType>("TimerManager.TimerType")
      .Value("NORM", TimerType::NORM)
      .Value("FRAME", TimerType::FRAME);

  registry.Class<Timer>("TimerManager.Timer")
      .Property("tid", &Timer::tid)
      .Property("type", &Timer::type)
      .Property("delay", &Timer::delay)
      .Property("interval", &Timer::interval)
      .Property("durationCount", &Timer::durationCount)
      .Property("isDestory", &Timer::isDestory)
      .Field("name", &Timer::name);

  registry.Class<XFPSListener, Component>("XFPSListener")
      .Field("onLowFrame", &XFPSListener::onLowFrame)
      .Field("triggerDuration", &XFPSListener::triggerDuration, Stored)
      .Field("triggerFrameCount", &XFPSListener::triggerFrameCount, Stored)
      .Field("calculateFrame", &XFPSListener::calculateFrame, Stored)
      .Field("litening", &XFPSListener::litening, Stored)
      .Field("curDuration", &XFPSListener::curDuration)
      .Field("curFrame", &XFPSListener::curFrame)
      .Field("curTime", &XFPSListener::curTime)
      .Field("frameCount", &XFPSListener::frameCount)
      .Method("StartListen", &XFPSListener::StartListen)
      .Method("Clear", &XFPSListener::Clear);
}

}  // namespace waystone
