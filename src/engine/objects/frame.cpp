/*
 * Runs the main loop over one shared Loop state. Run paces the calls to Step, which goes through
 * the phases in enum order, doing each one's built-in work before its handlers, and then frees
 * destroyed objects. Pause and focus changes reach the components through TellComponents. Shutdown
 * ends the run in stages, each of which may still use what the later ones take down.
 */
#include "engine/objects/frame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/threads.h"
#include "engine/objects/asset.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"
#include "engine/objects/updates.h"

namespace waystone {
namespace {

// Destruction must stay the last Phase, since the array of events and the loop in Step take their
// length from it.
constexpr int c_PhaseCount = static_cast<int>(Phase::Destruction) + 1;

struct Loop {
  std::array<Event<>, c_PhaseCount> phases;
  Event<> onStopping;
  std::vector<Callback<void()>> atExit;
  std::optional<int> quitRequest;
  int targetFrameRate = 60;
  bool stepping = false;
  bool playing = true;
  bool paused = false;
  bool focused = true;
};

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

/// Oldest first.
template <class T>
std::vector<Handle<T>> AllOf() {
  std::vector<Handle<T>> found;
  for (Object* object : Object::All()) {
    if (T* match = As<T>(object)) found.emplace_back(match);
  }
  std::sort(found.begin(), found.end());
  return found;
}

void DoWorkOf(Phase phase) {
  switch (phase) {
    case Phase::Completions:
      Log::DeliverPending();
      return MainThread::RunPosted();
    case Phase::FixedUpdate:
      return Updates::RunFixed();
    case Phase::Update:
      return Updates::RunUpdate();
    case Phase::Routines:
      return Routines::Advance(false);
    case Phase::LateUpdate:
      return Updates::RunLate();
    case Phase::EndOfFrame:
      return Routines::Advance(true);
    case Phase::Destruction:
      return Destruction::RunDue();
    default:
      return;
  }
}

}  // namespace

Event<>& Frame::On(Phase phase) { return TheLoop().phases[static_cast<int>(phase)]; }
int Frame::targetFrameRate() { return TheLoop().targetFrameRate; }
void Frame::set_targetFrameRate(int rate) { TheLoop().targetFrameRate = rate; }
void Frame::RequestQuit(int exitCode) { TheLoop().quitRequest = exitCode; }
std::optional<int> Frame::quitRequest() { return TheLoop().quitRequest; }
bool Frame::isPlaying() { return TheLoop().playing; }
Event<>& Frame::onStopping() { return TheLoop().onStopping; }
void Frame::AtExit(Callback<void()> close) { TheLoop().atExit.push_back(std::move(close)); }

void Frame::Step() {
  if (std::exchange(TheLoop().stepping, true)) throw Error("a frame cannot begin inside another");
  Time::BeginFrame();
  for (int index = 0; index < c_PhaseCount; ++index) {
    const auto phase = static_cast<Phase>(index);
    // The fixed phase runs once per due step: with three due, work and handlers run three times,
    // and with none due neither runs.
    if (phase != Phase::FixedUpdate) RunPhase(phase);
    while (phase == Phase::FixedUpdate && Time::BeginFixedStep()) RunPhase(phase);
  }
  Object::FreeDestroyed();
  TheLoop().stepping = false;
}

void Frame::RunPhase(Phase phase) {
  DoWorkOf(phase);
  On(phase).InvokeGuarded();
}

void Frame::Run(std::optional<int> maxFrames) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point due = Clock::now();
  for (int64_t frame = 0; !quitRequest() && (!maxFrames || frame < *maxFrames); ++frame) {
    std::this_thread::sleep_until(due);
    Step();
    // Unpaced frames leave due in the past, so the next sleep returns at once.
    if (targetFrameRate() <= 0 || Time::isStepped()) continue;
    // A late frame is not made up for.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / targetFrameRate(), Clock::now());
  }
}

void Frame::TellComponents(auto tell) {
  // Works on a snapshot of handles, since a callback may create or destroy components. One
  // destroyed meanwhile reads as empty and is skipped, and one created meanwhile is not told.
  for (const Handle<Component>& component : AllOf<Component>()) {
    if (component && component->m_Awake) Guarded([&] { tell(*component); });
  }
}

void Frame::SetPaused(bool paused) {
  if (std::exchange(TheLoop().paused, paused) == paused) return;
  TellComponents([&](Component& component) { component.OnPause(paused); });
}

void Frame::SetFocused(bool focused) {
  if (std::exchange(TheLoop().focused, focused) == focused) return;
  TellComponents([&](Component& component) { component.OnFocus(focused); });
}

// The game's scenes go before the managers that serve them. A destroy callback may make new
// objects, and scenes for them, hence the loop.
void Frame::DestroyScenes() {
  for (auto scenes = AllOf<Scene>(); !scenes.empty(); scenes = AllOf<Scene>()) {
    const Handle<Scene> persistent = Scene::persistent();
    // Open scenes go first, then the persistent one, and the last pass takes those that were not
    // open. Handles are tested again because one unload may destroy other scenes.
    for (const Handle<Scene>& scene : scenes) {
      if (scene && scene->isOpen() && scene != persistent) scene->Unload();
    }
    persistent->Unload();
    for (const Handle<Scene>& scene : scenes) {
      if (scene) scene->Unload();
    }
  }
}

void Frame::Shutdown() {
  Loop& loop = TheLoop();
  if (!loop.playing) return;
  TellComponents([](Component& component) { component.OnQuit(); });
  // Cleared after OnQuit, whose handlers still see a playing game, but before the scenes go, so
  // that destroy callbacks do not.
  loop.playing = false;
  DestroyScenes();
  Routines::Advance(true);  // lets go of the routines that ended with their objects
  Object::FreeDestroyed();  // and of the callbacks they held, before the stopping handlers count them

  // Detached first, so a handler added while these run is not called.
  std::exchange(loop.onStopping, {}).InvokeGuarded();
  ThreadPool::Join();
  MainThread::DropPosted();

  for (const Handle<Asset>& asset : AllOf<Asset>()) {
    if (asset) Guarded([&] { asset->DestroyImmediate(); });
  }
  Object::FreeDestroyed();

  loop.phases = {};
  while (!loop.atExit.empty()) {
    // Taken off the list before it runs, so that it may add another, which then runs next. With A
    // and B given and B adding C, the order is B, C, A.
    const Callback<void()> close = std::move(loop.atExit.back());
    loop.atExit.pop_back();
    Guarded(close);
  }
}

}  // namespace waystone
