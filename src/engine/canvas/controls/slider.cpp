/*
 * Shows a value by the anchors of a handle and a fill, and turns a pointer's place on the track
 * back into a value. Adopt constrains the value, shows it and then tells listeners. Pressing
 * decides m_Grip, which the drags that follow subtract.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/hits/rect_utility.h"

namespace waystone {

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Adopt stores a value as it is while the slider is inactive, so it is set again here to be
  // constrained and shown.
  Set(m_Value, false);
}

float Slider::Constrained(float value) const {
  // A NaN becomes the minimum. In a range of 0 to 10 with whole numbers, 7.6 becomes 8 and 12
  // becomes 10.
  const float clamped = std::isnan(value) ? m_MinValue : Clamp(value, m_MinValue, m_MaxValue);
  return m_WholeNumbers ? Round(clamped) : clamped;
}

void Slider::Adopt(float wanted, float before, bool notify) {
  m_Value = isActiveAndEnabled() ? Constrained(wanted) : wanted;
  if (isActiveAndEnabled()) ShowValue();
  // Compares the constrained value: at a maximum of 10, asking for 15 when it was 10 raises no
  // event.
  if (notify && value() != before) onValueChanged.Invoke(value());
}

void Slider::ShowValue() {
  const float fraction = normalizedValue();
  if (m_HandleRect) Span(*m_HandleRect, fraction, fraction);
  if (!m_FillRect) return;
  const Handle<ImageGraphic> image = m_FillRect->GetComponent<ImageGraphic>();
  const bool fillsItself = image && image->imageType() == ImageType::Filled;
  if (fillsItself) image->set_fillAmount(fraction);
  // A filled image shows the fraction itself and so spans the whole track.
  Span(*m_FillRect, 0, fillsItself ? 1 : fraction);
}

// Changes the anchors along the slider's axis only. Reversed, 0 to 0.3 becomes 0.7 to 1, which
// keeps the minimum below the maximum.
void Slider::Span(RectTransform& rect, float from, float to) const {
  Vector2 min = rect.anchorMin(), max = rect.anchorMax();
  min[axis()] = isReversed() ? 1 - to : from;
  max[axis()] = isReversed() ? 1 - from : to;
  rect.set_anchorMin(min);
  rect.set_anchorMax(max);
}

// Anchors are fractions of the parent's rectangle, so the pointer is measured in that same
// rectangle.
const RectTransform& Slider::track() const {
  const Handle<RectTransform> part = m_HandleRect ? m_HandleRect : m_FillRect;
  const RectTransform* area = part && part->parent() ? part->parent()->asRect() : nullptr;
  return area ? *area : rectTransform();
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (!Accepts(event)) return;
  Camera* camera = event.pressEventCamera();
  m_Grip = 0;
  if (m_HandleRect && RectUtility::ContainsScreenPoint(*m_HandleRect, event.position, camera)) {
    // Keeps the distance from the handle's origin, so that it does not jump to the pointer. A
    // press beside the handle has no grip and moves it at once.
    m_Grip = RectUtility::ScreenPointToLocalPoint(*m_HandleRect, event.position, camera)
                 .value_or(Vector2())[axis()];
  } else {
    Slider::OnDrag(event);
  }
}

void Slider::OnDrag(PointerEventData& event) {
  if (!Accepts(event)) return;
  const auto point = RectUtility::ScreenPointToLocalPoint(track(), event.position, event.pressEventCamera());
  if (!point) return;
  const Rect area = track().rect();
  // On a track from -100 to 100, a point at 30 with a grip of 10 gives 0.6, or 0.4 when reversed.
  const float fraction = InverseLerp(area.min()[axis()], area.max()[axis()], (*point)[axis()] - m_Grip);
  set_normalizedValue(isReversed() ? 1 - fraction : fraction);
}

}  // namespace waystone
