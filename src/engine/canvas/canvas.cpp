/*
 * Keeps a canvas fitted to its screen and hands its graphics to the renderer through a batcher.
 * Many questions climb the tree: the root answers for mode, camera and scale, the sorting canvas
 * for order and batches. A change of the hierarchy is told to the enabled elements below, where a
 * canvas marks the order stale and a root fits itself again. UpdateBatches then shows or hides the
 * canvas, refreshes the order and updates the batches, which has to come before CollectDraws adds
 * them to a list.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/batching/canvas_batcher.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_updates.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

constexpr float c_MinScale = 0.01f;
constexpr float c_MaxScale = 1000;

// NaN becomes 1, as a clamp's comparisons cannot catch it; 0 becomes 0.01, so FitScreen does not
// divide by zero.
float UsableScale(float scale) { return std::isnan(scale) ? 1 : Clamp(scale, c_MinScale, c_MaxScale); }

}  // namespace

Canvas::Canvas() : m_Batcher(std::make_unique<CanvasBatcher>()) {}
// Defined here, where CanvasBatcher is complete, because the unique_ptr must be able to delete it.
Canvas::~Canvas() = default;

Canvas* Canvas::On(const Transform& node) {
  Canvas* canvas = node.GetComponent<Canvas>().Get();
  // A canvas being destroyed can still be found on its object; passing over it lets those below
  // find the next one up.
  return canvas && !canvas->m_IsEnding ? canvas : nullptr;
}

Canvas* Canvas::Above(const Transform& node) {
  for (const Transform* above = &node; above; above = above->parent().Get()) {
    if (Canvas* canvas = On(*above)) return canvas;
  }
  return nullptr;
}

Canvas* Canvas::parentCanvas() const {
  const Handle<Transform> parent = transform().parent();
  return parent ? Above(*parent) : nullptr;
}

Canvas& Canvas::rootCanvas() const {
  const Canvas* parent = parentCanvas();
  return parent ? parent->rootCanvas() : const_cast<Canvas&>(*this);
}

Canvas& Canvas::sortingCanvas() const {
  const Canvas* parent = m_OverrideSorting ? nullptr : parentCanvas();
  return parent ? parent->sortingCanvas() : const_cast<Canvas&>(*this);
}

RenderMode Canvas::effectiveMode() const {
  const Canvas& root = rootCanvas();
  const bool lacksCamera = root.m_RenderMode == RenderMode::ScreenSpaceCamera && !root.m_WorldCamera;
  return lacksCamera ? RenderMode::ScreenSpaceOverlay : root.m_RenderMode;
}

Camera* Canvas::eventCamera() const {
  if (effectiveMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  // The main camera only steps in for a world canvas: a camera canvas without its own counts as an
  // overlay and has returned above.
  const Handle<Camera> camera = rootCanvas().m_WorldCamera;
  return (camera ? camera : Camera::main()).Get();
}

Vector2 Canvas::screenSize() const {
  const Camera* camera = eventCamera();
  if (!camera) return Screen::size();
  return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
}

bool Canvas::isShown() const {
  const Canvas* parent = parentCanvas();
  return isActiveAndEnabled() && (!parent || parent->isShown());
}

void Canvas::set_renderMode(RenderMode mode) {
  if (std::exchange(m_RenderMode, mode) != mode && isActiveAndEnabled()) TellHierarchy();
}

void Canvas::set_worldCamera(Handle<Camera> camera) {
  m_WorldCamera = camera;
  Fit();
}

void Canvas::set_planeDistance(float distance) {
  // Thrown before the field is written, so the old distance stays.
  if (!std::isfinite(distance)) throw Error("the plane distance is not finite");
  m_PlaneDistance = distance;
  Fit();
}

void Canvas::set_scaleFactor(float factor) {
  m_ScaleFactor = UsableScale(factor);
  RebuildGraphics();
  Fit();
}

void Canvas::set_referencePixelsPerUnit(float pixels) {
  m_ReferencePixelsPerUnit = UsableScale(pixels);
  RebuildGraphics();
}

void Canvas::set_overrideSorting(bool sortsItself) {
  if (std::exchange(m_OverrideSorting, sortsItself) != sortsItself && isActiveAndEnabled()) TellHierarchy();
}

void Canvas::OnEnable() {
  CanvasUpdates::Add(*this);
  Graphics::JoinFrame();
  TellHierarchy();
}

void Canvas::OnDisable() {
  CanvasUpdates::Remove(*this);
  ShowOrHide();
  TellHierarchy();
}

void Canvas::OnDestroy() {
  // Set before the telling, so that canvases climbing the tree during it already skip this one.
  m_IsEnding = true;
  TellHierarchy();
}

void Canvas::OnParentChanged() { OnCanvasHierarchyChanged(); }

void Canvas::OnCanvasHierarchyChanged() {
  InvalidateOrder();
  Fit();
}

void Canvas::TellHierarchy() {
  ForEachEnabledBelow<CanvasElement>(
      transform(), [](CanvasElement& element) { Guarded([&] { element.OnCanvasHierarchyChanged(); }); });
}

// A nested canvas that does not sort itself is drawn by another's batcher, so that one is marked.
void Canvas::InvalidateOrder() { sortingCanvas().m_Batcher->InvalidateOrder(); }

void Canvas::RebuildGraphics() {
  if (!isActiveAndEnabled()) return;
  ForEachEnabledBelow<Graphic>(transform(), [](Graphic& graphic) { graphic.SetVerticesDirty(); });
}

void Canvas::Fit() {
  if (!isActiveAndEnabled() || !isRootCanvas()) return;
  const bool isInWorld = m_RenderMode == RenderMode::WorldSpace;
  if (m_Scaler) {
    const float scale =
        UsableScale(isInWorld ? m_Scaler->dynamicPixelsPerUnit() : m_Scaler->ScaleFor(screenSize()));
    if (std::exchange(m_ScaleFactor, scale) != scale) RebuildGraphics();
  }
  if (!isInWorld) FitScreen();
}

void Canvas::FitScreen() {
  const Vector2 pixels = screenSize();
  // Texts are kept on whole pixels, which lie elsewhere on another screen.
  if (std::exchange(m_FittedScreenSize, pixels) != pixels) RebuildGraphics();
  RectTransform& rect = rectTransform();
  rect.set_anchorMin(Vector2::zero);
  rect.set_anchorMax(Vector2::zero);
  rect.set_pivot(Vector2::one / 2);
  // With both anchors at zero the size delta is the size itself: 1920 by 1080 pixels at a scale of
  // 2 give 960 by 540 units, which an overlay's local scale of 2 below brings back to pixels.
  rect.set_sizeDelta(pixels / m_ScaleFactor);
  if (Camera* camera = eventCamera()) return FaceCamera(*camera, rect.rect().height);
  rect.set_position(Vector3(pixels / 2));
  rect.set_rotation(Quaternion::identity);
  rect.set_localScale(Vector3::one * m_ScaleFactor);
}

void Canvas::FaceCamera(Camera& camera, float height) {
  // Half the height seen at the plane: a 60 degree view at distance 100 gives about 57.7, and a
  // canvas 540 units high then gets a scale of 115.5 / 540, about 0.214.
  const float halfView = camera.orthographic
                             ? camera.orthographicSize
                             : m_PlaneDistance * std::tan(camera.fieldOfView / 2 * c_DegreesToRadians);
  const Transform& eye = camera.transform();
  // It would chase a camera that it carries.
  if (eye.IsChildOf(transform())) return;
  transform().set_position(eye.position() + eye.forward() * m_PlaneDistance);
  transform().set_rotation(eye.rotation());
  transform().set_localScale(Vector3::one * (2 * halfView / height));
}

void Canvas::ShowOrHide() {
  std::optional<Stage> stage;
  if (isShown() && &sortingCanvas() == this) {
    stage = effectiveMode() == RenderMode::ScreenSpaceOverlay ? Stage::Overlay : Stage::Cameras;
  }
  if (std::exchange(m_ShownAt, stage) == stage) return;
  // Hidden first even when only the stage changes, so it leaves the old stage before it joins the
  // new.
  HideDrawable();
  if (stage) ShowDrawable(*stage);
}

CanvasBatcher& Canvas::orderedBatcher() {
  m_Batcher->RefreshOrder(*this);
  return *m_Batcher;
}

void Canvas::UpdateBatches() {
  ShowOrHide();
  if (m_ShownAt) orderedBatcher().Update();
}

std::span<const Handle<Graphic>> Canvas::graphics() const {
  return sortingCanvas().orderedBatcher().graphics();
}

void Canvas::CollectDraws(DrawList& list) {
  const Canvas& root = rootCanvas();
  const RenderMode mode = root.effectiveMode();
  if (mode == RenderMode::ScreenSpaceCamera && root.m_WorldCamera != list.camera()) return;
  // Sorting canvases under one root share its position, so only layer and order can differ in
  // their keys.
  const SortKey key{m_SortingLayer, m_SortingOrder, RenderQueue::c_Transparent, root.transform().position()};
  m_Batcher->AddDraws(list, key, root.transform().localToWorldMatrix(), mode == RenderMode::WorldSpace);
}

}  // namespace waystone
