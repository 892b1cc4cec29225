#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/hits/hit_filter.h"

namespace waystone {

class Graphic;

/// Clips the graphics below its object to its rectangle, taken upright on the root canvas. It cuts their
/// meshes, so it works with every shader and costs no draw call.
class RectMask final : public CanvasElement, public HitFilter {
 public:
  /// The nearest enabled mask above an object. A canvas between the two that sorts by itself shields
  /// the object, unless `throughCanvases`.
  static Handle<RectMask> Above(const Transform& node, bool throughCanvases = false);

  /// A graphic has one clipping parent: this takes it from the one before.
  void AddClippable(Graphic& graphic);
  /// Does nothing to a graphic that is another mask's.
  void RemoveClippable(Graphic& graphic);

  /// What it and the masks above it leave visible, in the space of the root canvas.
  Rect canvasRect();

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

 private:
  void OnEnable() override { RecalculateBelow(); }
  void OnDisable() override { RecalculateBelow(); }
  void OnRectChanged() override { Invalidate(); }
  void OnParentChanged() override { m_CanvasRect.reset(); }
  void OnCanvasHierarchyChanged() override { m_CanvasRect.reset(); }
  void OnTransformChanged() override { m_CanvasRect.reset(); }

  void RecalculateBelow();
  void Invalidate();

  std::optional<Rect> m_CanvasRect;
};

}  // namespace waystone
