/*
 * Passes pointer events on to callbacks, filtering clicks by distance and turning two fingers'
 * drags into pinch changes, and lets a pointer drag an element about its canvas. The pinch and the
 * element drag both depend on state taken at pointer down: the pinch fills two finger slots, the
 * drag stores the grab offset. Pointer up clears that state again.
 */
#include "ui/controls/touch/touch_forwarders.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/render/screen.h"

namespace waystone {

void XTouchClick::OnPointerClick(PointerEventData& event) {
  // Exactly -1 switches the limit off; another negative value would block every click.
  if (distance != -1 && Distance(event.pressPosition, event.position) > distance) return;
  Forward(onClick, event);
}

void XTouchPinch::OnPointerDown(PointerEventData& event) {
  // Refusing negative ids also keeps a real pointer from matching c_Free.
  if (event.pointerId < 0) return;
  if (m_PointerIdZero == c_Free) {
    m_PointerIdZero = event.pointerId;
    m_LastPosPointerZero = event.position;
  } else if (m_PointerIdOne == c_Free) {
    m_PointerIdOne = event.pointerId;
    m_LastPosPointerOne = event.position;
  }
}

void XTouchPinch::OnPointerUp(PointerEventData& event) {
  if (event.pointerId == m_PointerIdZero) {
    m_PointerIdZero = c_Free;
    m_LastPosPointerZero = Vector2::zero;
  } else if (event.pointerId == m_PointerIdOne) {
    m_PointerIdOne = c_Free;
    m_LastPosPointerOne = Vector2::zero;
  }
}

void XTouchPinch::OnDrag(PointerEventData& event) {
  if (m_PointerIdZero == c_Free || m_PointerIdOne == c_Free) return;
  Vector2* moved = event.pointerId == m_PointerIdZero  ? &m_LastPosPointerZero
                   : event.pointerId == m_PointerIdOne ? &m_LastPosPointerOne
                                                       : nullptr;
  if (moved == nullptr) return;
  const float before = Distance(m_LastPosPointerZero, m_LastPosPointerOne);
  *moved = event.position;
  // Fingers 100 apart that close to 90 give 10, and opening to 110 gives -10. The old distance has
  // to be taken before the position is overwritten.
  const float change = before - Distance(m_LastPosPointerZero, m_LastPosPointerOne);
  if (std::abs(change) >= deltaDisnatnce && onPinch) onPinch(change);
}

void XDragHelper::OnStart() {
  imgRect = transform().asRect();
  Handle<Canvas> drawing;
  // An image knows its canvas at any depth; without one, only a canvas on the direct parent is
  // found.
  if (const Handle<ImageGraphic> image = GetComponent<ImageGraphic>()) {
    drawing = image->canvas();
  } else if (const Handle<Transform> parent = transform().parent()) {
    drawing = parent->GetComponent<Canvas>();
  }
  canvas = drawing ? drawing->transform().asRect() : nullptr;
}

std::optional<Vector2> XDragHelper::PointInCanvas(const PointerEventData& event) const {
  if (!canvas) return std::nullopt;
  return RectUtility::ScreenPointToLocalPoint(*canvas, event.position, event.enterEventCamera());
}

void XDragHelper::OnPointerDown(PointerEventData& event) {
  if (!imgRect) return;
  if (const auto point = PointInCanvas(event)) {
    // An element at (50, 20) grabbed at (60, 25) stores (-10, -5), so dragging to (100, 50) puts
    // it at (90, 45).
    offset = imgRect->anchoredPosition() - *point;
  } else {
    imgRect->set_anchoredPosition(offset);
  }
}

void XDragHelper::OnDrag(PointerEventData& event) {
  if (!imgRect) return;
  const auto point = PointInCanvas(event);
  if (!point) {
    imgRect->set_anchoredPosition(offset);
    return;
  }
  const Vector2 screen = Screen::size();
  if (2 * std::abs(point->x) <= screen.x && 2 * std::abs(point->y) <= screen.y)
    imgRect->set_anchoredPosition(offset + *point);
}

}  // namespace waystone
