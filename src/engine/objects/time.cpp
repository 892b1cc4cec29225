/*
 * Advances a shared set of clocks once a frame and hands out their values. BeginFrame takes the
 * real time that passed, then caps and scales it into game time. BeginFixedStep is then called
 * until it returns false: the fixed clock catches up with game time, and deltaTime reports the
 * fixed step until that last call.
 */
#include "engine/objects/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/base/error.h"

namespace waystone {
namespace {

constexpr float c_MaxTimeScale = 100;
/// The weight of the newest frame in the smoothed frame time.
constexpr float c_Smoothing = 0.2f;

// Sums are doubles because a float past 131072 s, about a day and a half, moves in steps of 1/64
// s.
struct Clocks {
  double step = 0;        // 0 on the machine's clock
  double realOffset = 0;  // when stepped, all of the real time
  double unscaled = 0;
  double game = 0;
  double fixed = 0;
  float unscaledDelta = 0;
  float delta = 0;
  float smoothDelta = 0;
  float scale = 1;
  bool inFixedStep = false;
};

Clocks s_Clocks;
std::atomic<int> s_FrameCount;

double MachineTime() {
  // Starts counting at the first call, which therefore gives about 0.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

float Time::time() { return static_cast<float>(s_Clocks.game); }
float Time::deltaTime() { return s_Clocks.inFixedStep ? c_FixedDeltaTime : s_Clocks.delta; }
float Time::smoothDeltaTime() { return s_Clocks.smoothDelta; }
float Time::unscaledTime() { return static_cast<float>(s_Clocks.unscaled); }
float Time::unscaledDeltaTime() { return s_Clocks.unscaledDelta; }
float Time::realTime() { return static_cast<float>(preciseRealTime()); }
int Time::frameCount() { return s_FrameCount.load(std::memory_order_relaxed); }
double Time::preciseTime() { return s_Clocks.game; }
double Time::preciseRealTime() { return s_Clocks.realOffset + (isStepped() ? 0 : MachineTime()); }
float Time::timeScale() { return s_Clocks.scale; }
bool Time::isStepped() { return s_Clocks.step > 0; }
void Time::Skip(double seconds) { s_Clocks.realOffset += seconds; }

void Time::set_timeScale(float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale >= 0 && scale <= c_MaxTimeScale))
    throw Error("the time scale must lie in 0 to {0}", c_MaxTimeScale);
  s_Clocks.scale = scale;
}

void Time::UseSteps(double seconds) {
  if (!(seconds > 0)) throw Error("a step must be longer than 0");
  // Real time resumes from the last frame's, so the next frame lasts exactly one step: from 4.0
  // with a step of 0.1 it reaches 4.1. A later change of the step keeps the offset.
  if (!isStepped()) s_Clocks.realOffset = s_Clocks.unscaled;
  s_Clocks.step = seconds;
}

void Time::BeginFrame() {
  s_FrameCount.fetch_add(1, std::memory_order_relaxed);
  s_Clocks.realOffset += s_Clocks.step;
  const double now = preciseRealTime();
  const double elapsed = now - s_Clocks.unscaled;
  // A step longer than the cap raises it. At scale 2, a frame of 0.5 s on the machine's clock
  // gives 1/3 * 2 = 0.67 s of game time, but a step of 0.5 gives 1.0.
  const double scaled = std::min(elapsed, std::max<double>(c_MaxDeltaTime, s_Clocks.step)) * s_Clocks.scale;
  s_Clocks.unscaled = now;
  s_Clocks.unscaledDelta = static_cast<float>(elapsed);
  s_Clocks.game += scaled;
  s_Clocks.delta = static_cast<float>(scaled);
  // The first frame counts in full, or the average would creep up from 0.
  s_Clocks.smoothDelta += (s_Clocks.delta - s_Clocks.smoothDelta) * (frameCount() == 1 ? 1 : c_Smoothing);
}

bool Time::BeginFixedStep() {
  // With game time at 0.05 the fixed clock goes to 0.02 and 0.04, then stops; the remaining 0.01
  // carries over to the next frame.
  s_Clocks.inFixedStep = s_Clocks.fixed + c_FixedDeltaTime <= s_Clocks.game;
  if (s_Clocks.inFixedStep) s_Clocks.fixed += c_FixedDeltaTime;
  return s_Clocks.inFixedStep;
}

}  // namespace waystone
