#pragma once

#include "engine/canvas/controls/selectable.h"

namespace waystone {

/// A number between two limits, chosen by dragging. The fill and the handle move by their anchors, each
/// within its own parent; a fill with a filled image changes that image's amount instead.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const { return Constrained(m_Value); }
  void set_value(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const { return InverseLerp(m_MinValue, m_MaxValue, value()); }
  void set_normalizedValue(float fraction) { set_value(Lerp(m_MinValue, m_MaxValue, fraction)); }

  float minValue() const { return m_MinValue; }
  void set_minValue(float limit) { Change(m_MinValue, limit); }
  float maxValue() const { return m_MaxValue; }
  void set_maxValue(float limit) { Change(m_MaxValue, limit); }
  bool wholeNumbers() const { return m_WholeNumbers; }
  void set_wholeNumbers(bool whole) { Change(m_WholeNumbers, whole); }
  Direction direction() const { return m_Direction; }
  void set_direction(Direction direction) { Change(m_Direction, direction); }
  Handle<RectTransform> fillRect() const { return m_FillRect; }
  void set_fillRect(Handle<RectTransform> rect) { Change(m_FillRect, rect); }
  Handle<RectTransform> handleRect() const { return m_HandleRect; }
  void set_handleRect(Handle<RectTransform> rect) { Change(m_HandleRect, rect); }

  void OnPointerDown(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEventData& event) override;

  /// Only on a change, also one that a new limit forces.
  Event<float> onValueChanged;

 protected:
  void OnEnable() override;
  void Set(float value, bool notify) { Adopt(value, this->value(), notify); }

 private:
  template <class T>
  void Change(T& setting, T wanted) {
    const float before = value();
    setting = wanted;
    Adopt(m_Value, before, true);
  }
  void Adopt(float wanted, float before, bool notify);
  float Constrained(float value) const;
  int axis() const { return m_Direction == Direction::BottomToTop || m_Direction == Direction::TopToBottom; }
  bool isReversed() const {
    return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
  }
  /// What the pointer's place is measured in.
  const RectTransform& track() const;
  void ShowValue();
  void Span(RectTransform& rect, float from, float to) const;

  /// Not constrained while it is disabled, so that a template may give it before the limits.
  float m_Value = 0;
  float m_MinValue = 0;
  float m_MaxValue = 1;
  bool m_WholeNumbers = false;
  Direction m_Direction = Direction::LeftToRight;
  Handle<RectTransform> m_FillRect, m_HandleRect;
  /// From the handle's pivot to where it was taken hold of.
  float m_Grip = 0;
};

}  // namespace waystone
