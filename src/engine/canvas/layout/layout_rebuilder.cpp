#include "engine/canvas/layout/layout_rebuilder.h"

#include <algorithm>

#include "engine/canvas/canvas_updates.h"
#include "engine/canvas/layout_source.h"

namespace waystone {
namespace {

/// Layouts that keep marking each other go on in the next frame.
constexpr int c_MaxRounds = 8;

struct Rebuilds {
  std::vector<Handle<RectTransform>> marked, due;
  /// The root that is being rebuilt: what its own rebuild does to it does not mark it again.
  Handle<RectTransform> current;
  Event<> onBeforeRebuild;
  bool isRunning = false;
};

Rebuilds& TheRebuilds() {
  static Rebuilds rebuilds = [] {
    CanvasUpdates::onLayoutNeeded().Add(&LayoutRebuilder::MarkLayoutForRebuild);
    CanvasUpdates::onLayout().Add(&LayoutRebuilder::RebuildMarked);
    return Rebuilds();
  }();
  return rebuilds;
}

void ForEachController(const Transform& node, bool ofChildren, const auto& visit) {
  ForEachEnabledOn<LayoutController>(node, [&](LayoutController& controller) {
    if (controller.controlsChildren() == ofChildren) visit(controller);
  });
}

bool HasGroup(const Transform& node) {
  bool found = false;
  ForEachController(node, true, [&](LayoutController&) { found = true; });
  return found;
}

/// One axis of a rebuild.
struct Pass {
  int axis;
  /// Whether it goes on below objects that have no group.
  bool reachesAll;

  void ForEachChild(const Transform& node, void (Pass::*step)(const Transform&) const) const {
    if (!reachesAll && !HasGroup(node)) return;
    for (int i = 0; i < node.childCount(); ++i) {
      if (node.GetChild(i).sceneObject().activeInHierarchy()) (this->*step)(node.GetChild(i));
    }
  }

  void FitItself(const Transform& node) const {
    ForEachController(node, false, [&](LayoutController& fitter) { fitter.Arrange(axis); });
  }

  // An object fits itself here already, for a group above that takes its children's sizes as they are.
  void Measure(const Transform& node) const {
    ForEachChild(node, &Pass::Measure);
    ForEachEnabledOn<LayoutController>(node, [&](LayoutController& controller) { controller.Measure(axis); });
    FitItself(node);
  }

  void Arrange(const Transform& node) const {
    FitItself(node);
    ForEachController(node, true, [&](LayoutController& group) { group.Arrange(axis); });
    ForEachChild(node, &Pass::Arrange);
  }
};

void Rebuild(const Transform& root, bool reachesAll) {
  for (const Pass pass : {Pass{0, reachesAll}, Pass{1, reachesAll}}) {
    pass.Measure(root);
    pass.Arrange(root);
  }
}

float Wanted(const RectTransform& rect, float (LayoutSource::*size)(int), int axis) {
  std::pair<int, float> best(INT32_MIN, 0);
  ForEachEnabledOn<LayoutSource>(rect, [&](LayoutSource& source) {
    if (source.layoutPriority() < best.first) return;
    const float wanted = (source.*size)(axis);
    if (wanted >= 0) best = std::max(best, std::pair(source.layoutPriority(), wanted));
  });
  return best.second;
}

}  // namespace

void LayoutController::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

Event<>& LayoutRebuilder::onBeforeRebuild() { return TheRebuilds().onBeforeRebuild; }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* root = &rect;
  while (root->parent() && HasGroup(*root->parent())) root = root->parent()->asRect();
  if (!EnabledOn<LayoutController>(*root)) return;
  Rebuilds& rebuilds = TheRebuilds();
  const bool wasJustMarked = !rebuilds.marked.empty() && rebuilds.marked.back() == root;
  if (!wasJustMarked && rebuilds.current != root) rebuilds.marked.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect, true); }

void LayoutRebuilder::RebuildMarked() {
  Rebuilds& rebuilds = TheRebuilds();
  if (std::exchange(rebuilds.isRunning, true)) return;
  rebuilds.onBeforeRebuild.InvokeGuarded();
  for (int round = 0; round < c_MaxRounds && !rebuilds.marked.empty(); ++round) {
    std::vector<Handle<RectTransform>>& due = rebuilds.due;
    due.swap(rebuilds.marked);
    std::sort(due.begin(), due.end());
    due.erase(std::unique(due.begin(), due.end()), due.end());
    for (const Handle<RectTransform>& root : due) {
      rebuilds.current = root;
      if (root) Guarded([&] { Rebuild(*root, false); });
    }
    rebuilds.current = nullptr;
    due.clear();
  }
  rebuilds.isRunning = false;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Wanted(rect, &LayoutSource::minSize, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  return std::max(GetMinSize(rect, axis), Wanted(rect, &LayoutSource::preferredSize, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Wanted(rect, &LayoutSource::flexibleSize, axis);
}

}  // namespace waystone
