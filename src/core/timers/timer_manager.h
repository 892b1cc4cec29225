#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/slot_map.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Fires callbacks after a delay, in real time or in frames, and runs the routines of code that has
/// no scene object of its own. Main thread only.
///
/// Adding and deleting take effect at the next pass, so a callback may do either. Callbacks are not
/// guarded: an error ends the pass, and the timers behind it wait for the next frame.
class TimerManager : public Component {
 public:
  using Tick = Callback<void()>;
  enum class TimerType { NORM, FRAME };

  class Timer {
   public:
    int tid() const { return m_Tid; }
    TimerType type() const { return m_TType; }
    float delay() const { return m_Delay; }
    float interval() const { return m_Interval; }
    int durationCount() const { return m_DurationCount; }
    bool isDestory() const { return m_IsDestory; }
    bool IsDue(float now, int frame) const {
      return m_TType == TimerType::FRAME ? frame >= m_NextFrame : now >= m_NextTime;
    }

    /// A label for diagnostics.
    std::string name;

   private:
    friend class TimerManager;

    void Restart();
    void Fire(float now);
    /// Whether the firing just made was its last.
    bool IsOver(float now) const;

    static inline int s_tid = 99;

    TimerType m_TType = TimerType::NORM;
    float m_NextTime = -1;
    int m_NextFrame = -1;
    bool m_IsDestory = false;
    bool m_RunBackground = true;
    int m_Tid = ++s_tid;
    float m_Interval = 0;
    /// The interval in whole frames, for a frame timer.
    int m_FramesApart = 0;
    float m_Delay = 0;
    float m_StartTime = 0;
    int m_DurationCount = 0;
    int m_CurrentCount = 0;
    Tick m_Tick;
  };
  using Timers = SlotMap<int, std::shared_ptr<Timer>>;

  // Each returns the timer's id, or -1 once the game is shutting down. A `durationCount` of 0 or
  // less never ends. With `runback` a real-time timer also ends when its planned span has passed.
  static int AddTimer(Tick tick, float interval = 1, int durationCount = 1, float delay = 0,
                      bool runback = true);
  static int AddFrame(Tick tick, float interval = 1, int durationCount = 1, float delay = 1,
                      bool runback = true);
  static int AddTimer(TimerType tType, Tick tick, float interval, float delay = 1, int durationCount = 1,
                      bool runback = true);

  /// A timer that is deleted during a pass can still fire in that pass.
  static void DelTimer(int id);
  static void SetTimerName(int id, std::string name);
  /// Starts an active timer's schedule, but not its count, anew. Returns the id, or -1.
  static int ResetStart(int id);
  static const Timers& AllTimer() { return s_AllTimer; }

  /// Nothing once the game is shutting down.
  static std::optional<Routine> AddRoutine(Routine routine);
  static void DelRoutine(const std::optional<Routine>& routine);

  /// Makes sure that the manager exists; false when it cannot.
  static bool InitTimerManager();

 private:
  void OnUpdate() override;
  void OnDestroy() override;

  class Pass;

  static void ActivatePending();
  static void DropRemoved();
  static void FireDue();

  static inline Timers s_AllTimer;
  static inline Timers s_AddAwait;
  static inline Timers s_RemoveAwait;
  static inline Handle<TimerManager> s_TimerManager;
};

}  // namespace waystone
