#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/reflect/callback.h"
#include "engine/reflect/handle.h"

namespace waystone {

class RoutineState;

/// Something that finishes, and that a routine can `co_await` through its shared_ptr.
class Waitable {
 public:
  virtual ~Waitable() = default;
  virtual bool isDone() const = 0;
};

/// Work that the engine does in the background. It finishes between frames, never inside the call
/// that began it.
class AsyncOperation : public Waitable {
 public:
  bool isDone() const final { return m_Done; }
  virtual float progress() const { return m_Done ? 1 : 0; }

  Event<> onCompleted;

 protected:
  void Complete();

 private:
  bool m_Done = false;
};

/// A coroutine that runs a step at a time, and the handle to it: copies refer to the same one.
/// It does nothing until a component starts it or another routine awaits it.
///
///     Routine Door::Swing(float angle) {
///       co_await Seconds(0.5f);
///       co_await Creak();  // a nested routine; its error is raised here
///     }
///
/// Take parameters by value, and keep other objects in handles: a reference may not outlive a wait.
/// A member routine of an object, and one whose first parameter is an object, ends with that object:
/// a routine handed on and started, or awaited, once its object is destroyed takes no further step.
class Routine {
 public:
  struct promise_type;

  Routine() = default;

  /// False for one that was made empty.
  explicit operator bool() const { return m_State != nullptr; }
  /// Started, and neither ended nor stopped.
  bool isRunning() const;
  /// Ends it and what is nested in it. From inside, the step goes on until its next wait.
  void Stop() const;

  bool operator==(const Routine&) const = default;

 private:
  friend class RoutineState;
  friend class Routines;
  explicit Routine(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}

  std::shared_ptr<RoutineState> m_State;
};

/// What a routine waits for; made by the functions below, or from a routine or a Waitable.
/// Waiting for something that has already finished costs no frame.
class Wait {
 public:
  /// The next frame.
  Wait() = default;
  Wait(Routine routine) : m_Kind(Kind::Routine), m_Routine(std::move(routine)) {}
  template <std::derived_from<Waitable> T>
  Wait(std::shared_ptr<T> work) : m_Kind(Kind::Work), m_Work(std::move(work)) {}

 private:
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Routine, Work };
  friend class RoutineState;
  friend Wait EndOfFrame();
  friend Wait Seconds(float);
  friend Wait RealSeconds(float);

  explicit Wait(Kind kind, float seconds = 0) : m_Kind(kind), m_Seconds(seconds) {}

  Kind m_Kind = Kind::NextFrame;
  float m_Seconds = 0;
  Routine m_Routine;
  std::shared_ptr<const Waitable> m_Work;
};

inline Wait NextFrame() { return {}; }
/// After this frame is drawn.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
// Both last at least until the next frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }

/// The coroutine behind a Routine, and what it waits for.
class RoutineState {
 public:
  explicit RoutineState(std::coroutine_handle<> coroutine) : m_Coroutine(coroutine) {}
  RoutineState(const RoutineState&) = delete;
  ~RoutineState() { Stop(); }

 private:
  friend class Routine;
  friend class Routines;
  friend struct Routine::promise_type;
  enum class Status { Unstarted, Running, Ended };

  void Start();
  void Advance(bool endOfFrame);
  void Stop();
  void Resume();
  /// Whether the routine has to be suspended for it.
  bool BeginWait(Wait wait);
  bool WaitIsOver(bool endOfFrame);
  void EndWait();

  std::coroutine_handle<> m_Coroutine;
  Status m_Status = Status::Unstarted;
  bool m_Executing = false;
  std::exception_ptr m_Error;
  /// The object whose routine this is, if any; it is not resumed once that object is gone.
  Handle<Object> m_Owner;
  bool m_HasOwner = false;

  Wait m_Wait;
  bool m_WaitIsNested = false;
  int m_WaitFrame = 0;
  double m_Deadline = 0;
};

struct Routine::promise_type {
  struct Awaiter {
    RoutineState* state;
    bool suspends;

    bool await_ready() const { return !suspends; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const { state->EndWait(); }
  };

  promise_type() = default;
  /// For a member routine of an object, the object itself comes first.
  template <class Self, class... Args>
    requires std::derived_from<std::remove_cv_t<Self>, Object>
  explicit promise_type(Self& self, Args&...)
      : owner(const_cast<std::remove_cv_t<Self>*>(&self)), owned(true) {}

  Routine get_return_object() {
    auto shared = std::make_shared<RoutineState>(std::coroutine_handle<promise_type>::from_promise(*this));
    shared->m_Owner = owner;
    shared->m_HasOwner = owned;
    state = shared.get();
    return Routine(std::move(shared));
  }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { state->m_Error = std::current_exception(); }
  Awaiter await_transform(Wait wait) { return {state, state->BeginWait(std::move(wait))}; }

  RoutineState* state = nullptr;
  Handle<Object> owner;
  bool owned = false;
};

/// Runs the started routines. For components and the frame.
class Routines {
 public:
  /// Runs the first step. Throws for a routine that is empty or was started before.
  static void Start(const Routine& routine);
  static void Advance(bool endOfFrame);
};

}  // namespace waystone
