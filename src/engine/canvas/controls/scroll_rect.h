#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/input/events/handlers.h"

namespace waystone {

/// Moves a content rectangle behind a view, by drag, inertia and wheel, in unscaled time. Clipping is the
/// job of a mask on the view. A class that overrides a lifecycle step or a handler calls its base's.
class ScrollRect : public CanvasElement,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  /// The viewport, or without one its own rectangle.
  RectTransform& viewRect() const { return viewport ? *viewport : rectTransform(); }
  bool isDragging() const { return m_Drag.has_value(); }
  void StopMovement() { velocity = Vector2::zero; }

  /// Exactly 0 at the left and at the bottom, exactly 1 at the right and at the top, and beyond those while
  /// it is stretched. A content that fits the view rests at the left and at the top.
  Vector2 normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
  /// Setting first brings the layouts up to date, and stops the movement along that axis.
  void set_normalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
  void set_horizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
  float verticalNormalizedPosition() const { return NormalizedAlong(1); }
  void set_verticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// About how many seconds a stretched content takes to spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The part of the speed that is left after a second.
  float decelerationRate = 0.135f;
  /// Units to a notch of the wheel.
  float scrollSensitivity = 40;
  /// Of the content, in units a second.
  Vector2 velocity;

  /// With the normalized position, in the late update of the first frame and of each in which the content
  /// or the view moved or changed its size, whoever did that.
  Event<Vector2> onValueChanged;

 protected:
  /// Every move by drag, wheel, inertia or elasticity goes through here.
  virtual void SetContentAnchoredPosition(Vector2 position);

  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Drag {
    int pointerId;
    Vector2 pointerStart, contentStart;
  };
  /// Both in the view's space.
  struct Geometry {
    Rect view, content;
    bool operator==(const Geometry&) const = default;
  };

  Geometry geometry() const;
  /// The same, with a content that is smaller than the view grown round its pivot to fill it.
  Geometry filledGeometry() const;
  /// How far beyond its ends the content would be at a position.
  Vector2 OvershootAt(Vector2 position) const;
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(int axis, float normalized);
  std::optional<Vector2> PointInView(const PointerEventData& event) const;
  void Coast(float seconds);
  float CoastAlong(int axis, float position, float overshoot, float seconds);
  void TrackDragSpeed(float seconds);
  void ReportChange();

  std::optional<Drag> m_Drag;
  Vector2 m_LastPosition;
  std::optional<Geometry> m_Reported;
};

}  // namespace waystone
