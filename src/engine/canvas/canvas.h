#pragma once

#include <memory>

#include "engine/canvas/canvas_element.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

class CanvasBatcher;
class CanvasScaler;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Draws the graphics on and below its object, parents before children and siblings in order.
///
/// A canvas with none above it is a root. Its mode, camera and scale hold for the canvases nested in
/// it, and in screen space it sets its own rectangle and pose. A nested canvas is drawn in its place in
/// the tree unless it overrides the sorting. Disabling a canvas hides all below it, and graphics are
/// neither drawn nor hit by a camera that does not see the layer of their nearest canvas.
class Canvas final : public CanvasElement, private Drawable {
 public:
  Canvas();
  ~Canvas() override;

  // The canvas on an object, and the nearest on or above it; enabled or not. Null without one.
  static Canvas* On(const Transform& node);
  static Canvas* Above(const Transform& node);

  RenderMode renderMode() const { return m_RenderMode; }
  void set_renderMode(RenderMode mode);
  /// Draws a ScreenSpaceCamera canvas, which is an overlay without it. Pointers reach a WorldSpace
  /// canvas through it, or else through the main camera.
  Handle<Camera> worldCamera() const { return m_WorldCamera; }
  void set_worldCamera(Handle<Camera> camera);
  float planeDistance() const { return m_PlaneDistance; }
  void set_planeDistance(float distance);
  /// Pixels to a unit of the root's rectangle. A scaler sets it.
  float scaleFactor() const { return rootCanvas().m_ScaleFactor; }
  void set_scaleFactor(float factor);
  /// A sprite with this many pixels to a unit shows one pixel in a unit of the canvas.
  float referencePixelsPerUnit() const { return rootCanvas().m_ReferencePixelsPerUnit; }
  void set_referencePixelsPerUnit(float pixels);

  bool overrideSorting() const { return m_OverrideSorting; }
  void set_overrideSorting(bool sortsItself);
  /// A nested canvas that does not override the sorting reads as the canvas that sorts it.
  int sortingOrder() const { return sortingCanvas().m_SortingOrder; }
  void set_sortingOrder(int order) { m_SortingOrder = order; }
  int sortingLayer() const { return sortingCanvas().m_SortingLayer; }
  void set_sortingLayer(int layer) { m_SortingLayer = layer; }
  /// Where its sorting canvas stands among those shown: of canvases whose sorting ties, the later is
  /// drawn over the earlier. -1 while it is not shown.
  int drawPlace() const { return sortingCanvas().placeShown(); }

  /// Of the screen or texture that it is drawn to, in pixels.
  Vector2 screenSize() const;
  bool isRootCanvas() const { return parentCanvas() == nullptr; }
  Canvas& rootCanvas() const;
  /// The nearest that is a root or overrides the sorting, which may be itself.
  Canvas& sortingCanvas() const;
  /// The root's mode as it is in effect.
  RenderMode effectiveMode() const;
  /// What turns screen points into points of this canvas. Null for an overlay.
  Camera* eventCamera() const;
  /// Whether it and all canvases above it are enabled.
  bool isShown() const;

  /// The enabled graphics of its sorting canvas, in the order of drawing. Good until the tree changes.
  std::span<const Handle<Graphic>> graphics() const;

 private:
  template <class>
  friend struct Bindings;
  friend class CanvasScaler;
  friend class CanvasUpdates;
  friend class Graphic;
  friend class Mask;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void OnLayerChanged() override { InvalidateOrder(); }
  void OnCanvasHierarchyChanged() override;
  void CollectDraws(DrawList& list) override;

  Canvas* parentCanvas() const;
  void TellHierarchy();
  /// What is drawn, or its order, has changed.
  void InvalidateOrder();
  /// Brings a root in line with its scaler and its screen.
  void Fit();
  void FitScreen();
  void FaceCamera(Camera& camera, float height);
  void RebuildGraphics();
  void ShowOrHide();
  CanvasBatcher& orderedBatcher();
  void UpdateBatches();

  RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> m_WorldCamera;
  float m_PlaneDistance = 100;
  float m_ScaleFactor = 1;
  float m_ReferencePixelsPerUnit = 100;
  bool m_OverrideSorting = false;
  int m_SortingOrder = 0;
  int m_SortingLayer = 0;

  Handle<CanvasScaler> m_Scaler;
  Vector2 m_FittedScreenSize;
  /// The stage at which it is shown, while it draws.
  std::optional<Stage> m_ShownAt;
  bool m_IsEnding = false;
  std::unique_ptr<CanvasBatcher> m_Batcher;
};

}  // namespace waystone
