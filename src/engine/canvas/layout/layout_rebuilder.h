#pragma once

#include "engine/canvas/canvas_element.h"

namespace waystone {

/// A component that sets the rectangles of its children, or its own. A rebuild does all widths (axis 0)
/// and then all heights: for each it measures from the leaves up, and arranges from the root down.
class LayoutController : public CanvasElement {
 public:
  /// False for one that sizes its own object.
  virtual bool controlsChildren() const { return true; }
  virtual void Measure(int /*axis*/) {}
  virtual void Arrange(int axis) = 0;

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectChanged() override { SetDirty(); }
  void OnChildrenChanged() override { SetDirty(); }

  void SetDirty();
  /// For setters.
  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value && isActiveAndEnabled()) SetDirty();
  }
};

/// Runs the layouts. Main thread only.
class LayoutRebuilder {
 public:
  /// Has the layout that the rectangle takes part in rebuilt before this frame is drawn.
  static void MarkLayoutForRebuild(RectTransform& rect);
  /// Rebuilds all that is active on and below the rectangle, now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  /// Rebuilds all that is marked, now.
  static void RebuildMarked();
  /// The last chance to mark something, for changes that announce themselves to no one.
  static Event<>& onBeforeRebuild();
};

/// What the enabled layout sources on an object ask for: of those with an opinion and the highest
/// priority, the most. A group answers as of its last rebuild.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  /// Never less than the minimum.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace waystone
