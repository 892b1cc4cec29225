/*
 * Finds the mask that clips an object, works out the rectangle it leaves visible on the root
 * canvas, and tells the graphics below when either may have changed. The rectangle is computed on
 * demand and cached in m_CanvasRect. An outer mask's rectangle is part of it, so Invalidate also
 * clears the caches of the enabled masks below. Switching a mask on or off goes through
 * RecalculateBelow, a change of its rectangle through Invalidate alone.
 */
#include "engine/canvas/masks/rect_mask.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/hits/rect_utility.h"

namespace waystone {

Handle<RectMask> RectMask::Above(const Transform& node, bool throughCanvases) {
  // A node's own canvas is tested before its parent's mask, so a mask on the same object as a
  // canvas that sorts by itself still clips the children of both.
  for (const Transform* below = &node; below->parent(); below = below->parent().Get()) {
    const Canvas* canvas = throughCanvases ? nullptr : EnabledOn<Canvas>(*below);
    if (canvas && canvas->overrideSorting()) break;
    if (RectMask* mask = EnabledOn<RectMask>(*below->parent())) return mask;
  }
  return nullptr;
}

void RectMask::AddClippable(Graphic& graphic) { graphic.SetClipParent(this); }

void RectMask::RemoveClippable(Graphic& graphic) {
  if (graphic.clipParent() == this) graphic.SetClipParent(nullptr);
}

Rect RectMask::canvasRect() {
  if (m_CanvasRect) return *m_CanvasRect;
  // Only a transform whose pose has been read reports its next change.
  transform().localToWorldMatrix();
  const Canvas* canvas = Canvas::Above(transform());
  const Transform& root = canvas ? canvas->rootCanvas().transform() : transform().root();
  Rect rect = rectTransform().rect();
  // A negative size counts as zero: (-10, 20) becomes (0, 20).
  rect = RectUtility::Transformed({rect.min(), Max(rect.size(), {})},
                                  RectUtility::ToAncestor(transform(), root));
  if (const Handle<RectMask> outer = Above(transform()))
    rect = RectUtility::Intersection(rect, outer->canvasRect());
  m_CanvasRect = rect;
  return rect;
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  return RectUtility::ContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void RectMask::RecalculateBelow() {
  ForEachEnabledBelow<Graphic>(transform(), [this](Graphic& graphic) {
    if (!isActiveAndEnabled()) RemoveClippable(graphic);
    graphic.RecalculateClipping();
  });
  Invalidate();
}

void RectMask::Invalidate() {
  m_CanvasRect.reset();
  ForEachEnabledBelow<RectMask>(transform(), [](RectMask& mask) { mask.m_CanvasRect.reset(); });
  ForEachEnabledBelow<Graphic>(transform(), [](Graphic& graphic) { graphic.QueuePlacing(); });
}

}  // namespace waystone
