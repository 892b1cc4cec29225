/*
 * Lists the graphics of one canvas that lie under a screen point. The canvas is tested first as a
 * whole, then a single hit is filled with what its graphics share and copied out for each graphic
 * that passes. The search does not stop at the first, and hits are added in the order of the
 * canvas's list.
 */
#include "engine/canvas/hits/graphic_raycaster.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/hits/rect_utility.h"

namespace waystone {
namespace {

bool CanBeReached(const Canvas& canvas, Vector2 screenPoint) {
  if (!canvas.isShown() || !Rect({}, canvas.screenSize()).Contains(screenPoint)) return false;
  if (canvas.effectiveMode() == RenderMode::ScreenSpaceOverlay) return true;
  // An overlay has returned by now; any other canvas without an event camera can't be hit.
  const Camera* camera = canvas.eventCamera();
  return camera && (camera->cullingMask & Bit(canvas.sceneObject().layer())) != 0;
}

/// What all hits on a canvas have in common.
RaycastResult HitOn(const Canvas& canvas) {
  RaycastResult hit{.camera = canvas.eventCamera(),
                    .sortingLayer = canvas.sortingLayer(),
                    .sortingOrder = canvas.sortingOrder(),
                    .canvasPlace = canvas.drawPlace()};
  // Measured to the root canvas, so nested canvases seen by the same camera share one distance.
  if (hit.camera)
    hit.distance = hit.camera->WorldToViewportPoint(canvas.rootCanvas().transform().position()).z;
  return hit;
}

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
  const Canvas* canvas = Canvas::On(transform());
  if (!canvas || !CanBeReached(*canvas, screenPoint)) return;
  RaycastResult hit = HitOn(*canvas);
  Camera* camera = hit.camera.Get();
  const Vector3 sight = camera ? camera->transform().forward() : Vector3::forward;

  // Hit filters only answer: they leave the tree as it is.
  const std::span<const Handle<Graphic>> graphics = canvas->graphics();
  for (int depth = 0; depth < Count(graphics); ++depth) {
    Graphic& graphic = *graphics[depth];
    if (!graphic.raycastTarget() || graphic.canvasRenderer().cull() || graphic.canvas() != canvas) continue;
    if (!graphic.Raycast(screenPoint, camera)) continue;
    // The product is 0 for a graphic seen edge-on and negative for one turned round; both are
    // passed over.
    if (ignoreReversedGraphics && Dot(sight, graphic.transform().forward()) <= 0) continue;
    hit.sceneObject = graphic.sceneObject();
    hit.worldPosition =
        RectUtility::ScreenPointToWorldPoint(graphic.transform(), screenPoint, camera).value_or(Vector3());
    hit.depth = depth;
    hits.push_back(hit);
  }
}

}  // namespace waystone
