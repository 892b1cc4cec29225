#pragma once

#include <array>

#include "engine/objects/transform.h"

namespace waystone {

/// A transform with a rectangle, anchored in its parent's. Anchors, pivot, size delta and anchored
/// position are the state; offsets, the rectangle and the local x and y are views of it.
///
/// Adding one to an object turns its plain transform into it, in place: every transform has the
/// room, so handles and references stay good.
class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  static bool Admits(const RectTransform& transform) { return transform.m_IsRect; }

  /// As fractions of the parent's rectangle.
  Vector2 anchorMin() const { return m_State.anchorMin; }
  void set_anchorMin(Vector2 anchor) { Change(m_State.anchorMin, anchor); }
  Vector2 anchorMax() const { return m_State.anchorMax; }
  void set_anchorMax(Vector2 anchor) { Change(m_State.anchorMax, anchor); }
  /// As a fraction of its own rectangle.
  Vector2 pivot() const { return m_State.pivot; }
  void set_pivot(Vector2 pivot) { Change(m_State.pivot, pivot); }
  /// Its size less the distance between the anchors.
  Vector2 sizeDelta() const { return m_State.sizeDelta; }
  void set_sizeDelta(Vector2 size) { Change(m_State.sizeDelta, size); }
  Vector2 anchoredPosition() const { return m_State.anchoredPosition; }
  void set_anchoredPosition(Vector2 position) { Change(m_State.anchoredPosition, position); }
  Vector3 anchoredPosition3D() const { return Vector3(anchoredPosition(), localPosition().z); }
  void set_anchoredPosition3D(Vector3 position);

  /// From the lower anchor to the lower left corner, and from the upper to the upper right.
  Vector2 offsetMin() const { return anchoredPosition() - Scale(sizeDelta(), pivot()); }
  void set_offsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
  Vector2 offsetMax() const { return offsetMin() + sizeDelta(); }
  void set_offsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// In its own space, where the pivot is the origin. Its size may be negative.
  Rect rect() const { return m_Rect; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

 private:
  friend class SceneObject;
  friend class Transform;

  struct State {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition;
  };

  RectTransform();

  void BecomeRect();
  void CopyFrom(const RectTransform& original);
  void Change(Vector2& value, Vector2 wanted);
  /// The part of the parent's rectangle between the anchors.
  Rect anchoredArea() const;
  Vector2 anchorPoint() const;
  void AdoptLocalPosition() { m_State.anchoredPosition = localPosition().xy() - anchorPoint(); }
  /// Works out the rectangle and the local position, here and below.
  void Place();

  State m_State;
  Rect m_Rect;
};

}  // namespace waystone
