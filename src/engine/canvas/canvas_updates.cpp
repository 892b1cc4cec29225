/*
 * Keeps the canvases and the graphics that wait to be rebuilt, placed or faded, and works through
 * them in the frame's phases. All of it shares one State, which is hooked into the frame on first
 * use. Canvases are fitted first, then layouts run, then graphics rebuild, then batches update, so
 * that a later step sees what an earlier one changed. A graphic carries one flag per queue and so
 * waits in it at most once.
 */
#include "engine/canvas/canvas_updates.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/objects/frame.h"
#include "engine/objects/sibling_order.h"

namespace waystone {
namespace {

/// Graphics that keep marking each other dirty go on in the next frame.
constexpr int c_MaxRebuildRounds = 8;

/// Graphics that wait for a step. Those that are added while it is served wait for the next serving.
class GraphicQueue {
 public:
  void Add(Graphic& graphic) { m_Waiting.emplace_back(graphic); }
  bool isEmpty() const { return m_Waiting.empty(); }

  // Swapping first lets a step add to this queue without invalidating the loop's iterators, as
  // additions go to the other vector. Handles that yield null are skipped.
  void Serve(const auto& step) {
    m_Served.swap(m_Waiting);
    for (const Handle<Graphic>& waiting : m_Served) {
      if (Graphic* graphic = waiting.Get()) Guarded([&] { step(*graphic); });
    }
    m_Served.clear();
  }

 private:
  std::vector<Handle<Graphic>> m_Waiting;
  std::vector<Handle<Graphic>> m_Served;
};

struct State {
  std::vector<Handle<Canvas>> canvases;
  GraphicQueue toRebuild, toPlace, fading;
  Event<RectTransform&> onLayoutNeeded;
  Event<> onLayout;
  int64_t meshesBuilt = 0;
  bool hasJoinedFrame = false;
  bool isRunning = false;
};

State& TheState() {
  static State state;
  return state;
}

// By index: a step may enable and disable canvases.
void ForEachCanvas(const auto& step) {
  // The size is read again on each turn, so a canvas that a step adds is visited in the same pass.
  const std::vector<Handle<Canvas>>& canvases = TheState().canvases;
  for (size_t i = 0; i < canvases.size(); ++i) Guarded([&] { step(*canvases[i]); });
}

}  // namespace

Event<RectTransform&>& CanvasUpdates::onLayoutNeeded() { return TheState().onLayoutNeeded; }

Event<>& CanvasUpdates::onLayout() {
  JoinFrame();
  return TheState().onLayout;
}

int64_t CanvasUpdates::meshesBuilt() { return TheState().meshesBuilt; }

void CanvasUpdates::JoinFrame() {
  if (std::exchange(TheState().hasJoinedFrame, true)) return;
  Frame::On(Phase::Tweens).Add(&StepFades);
  Frame::On(Phase::Layout).Add(&Run);
  OnSiblingOrderChanged().Add([](Transform& moved) {
    if (Canvas* canvas = Canvas::Above(moved)) canvas->InvalidateOrder();
  });
  // Resetting the state also clears hasJoinedFrame, so the next use subscribes again.
  Frame::AtExit([] { TheState() = {}; });
}

void CanvasUpdates::Add(Canvas& canvas) {
  JoinFrame();
  TheState().canvases.emplace_back(canvas);
}

void CanvasUpdates::Remove(Canvas& canvas) { std::erase(TheState().canvases, Handle<Canvas>(canvas)); }

void CanvasUpdates::QueueRebuild(Graphic& graphic) {
  JoinFrame();
  if (!std::exchange(graphic.m_AwaitsRebuild, true)) TheState().toRebuild.Add(graphic);
}

void CanvasUpdates::QueuePlacing(Graphic& graphic) {
  JoinFrame();
  if (!std::exchange(graphic.m_AwaitsPlacing, true)) TheState().toPlace.Add(graphic);
}

void CanvasUpdates::QueueFade(Graphic& graphic) {
  if (!std::exchange(graphic.m_AwaitsFadeStep, true)) TheState().fading.Add(graphic);
}

void CanvasUpdates::StepFades() {
  TheState().fading.Serve([](Graphic& graphic) {
    // Cleared before the step, as QueueFade ignores a graphic whose flag is still set.
    graphic.m_AwaitsFadeStep = false;
    if (graphic.StepFade()) QueueFade(graphic);
  });
}

void CanvasUpdates::Run() {
  State& state = TheState();
  if (std::exchange(state.isRunning, true)) return;
  ForEachCanvas([](Canvas& canvas) { canvas.Fit(); });
  state.onLayout.InvokeGuarded();
  RebuildGraphics();
  ForEachCanvas([](Canvas& canvas) { canvas.UpdateBatches(); });
  state.isRunning = false;
}

void CanvasUpdates::RebuildGraphics() {
  State& state = TheState();
  // Rebuilding goes before placing, so a graphic that a rebuild queues for placing is placed in
  // the same round, while a rebuild queued by a placing takes another round. What is left after
  // the eighth stays queued with its flag set.
  for (int round = 0; round < c_MaxRebuildRounds; ++round) {
    if (state.toRebuild.isEmpty() && state.toPlace.isEmpty()) return;
    state.toRebuild.Serve([&](Graphic& graphic) {
      graphic.m_AwaitsRebuild = false;
      if (graphic.Rebuild()) ++state.meshesBuilt;
    });
    state.toPlace.Serve([](Graphic& graphic) {
      graphic.m_AwaitsPlacing = false;
      graphic.Place();
    });
  }
}

}  // namespace waystone
