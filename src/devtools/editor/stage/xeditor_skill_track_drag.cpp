/*
 * Turns a drag on a bar into a new position and width within its parent track. OnBeginDrag fixes
 * the camera, the grab point and the grip for the whole gesture, OnDrag works from these at each
 * step, and OnEndDrag drops the grip.
 */
#include "devtools/editor/stage/xeditor_skill_track_drag.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/input/input.h"
#include "engine/objects/scene_object.h"

namespace waystone {

void XEditorSkillTrackDrag::OnBeginDrag(PointerEventData& eventData) {
  const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
  m_RootCamera = canvas ? canvas->rootCanvas().worldCamera() : nullptr;
  Camera* camera = m_RootCamera ? m_RootCamera.Get() : eventData.pressEventCamera();
  m_PressPos =
      RectUtility::ScreenPointToLocalPoint(transform(), eventData.pressPosition, camera).value_or(Vector2());
  const std::optional<Vector2> point =
      RectUtility::ScreenPointToLocalPoint(transform(), Input::mousePosition().xy(), camera);
  const float width = Handle<Transform>(transform()).As<RectTransform>()->rect().width;
  // Compares against 0 and the width, so local x has to run from the bar's left edge. Where both
  // grips overlap on a narrow bar, the left one wins.
  m_IsLeftDrag = point && point->x <= marginsDis;
  m_IsRightDrag = point && !m_IsLeftDrag && point->x >= width - marginsDis;
}

void XEditorSkillTrackDrag::OnDrag(PointerEventData& eventData) {
  const Handle<RectTransform> bar = Handle<Transform>(transform()).As<RectTransform>();
  const Handle<RectTransform> track = bar ? bar->parent().As<RectTransform>() : nullptr;
  if (!bar || !track) return;
  Camera* camera = m_RootCamera ? m_RootCamera.Get() : eventData.pressEventCamera();
  const std::optional<Vector2> q =
      RectUtility::ScreenPointToLocalPoint(*track, Input::mousePosition().xy(), camera);
  if (!q) return;
  float a = bar->anchoredPosition().x, b = bar->sizeDelta().x;
  const float trackWidth = track->rect().width;
  Change change = Moved;
  if (m_IsRightDrag) {
    // With a track of 1000 and a = 200, a pointer at 1500 gives 800 and one at 250 gives the
    // minimum, 100 by default.
    b = std::max(minWidth, std::min(trackWidth - a, q->x - a));
    change = RightResized;
  } else if (m_IsLeftDrag) {
    // The right edge a + b stays put: a = 200, b = 300 and a pointer at 450 give left = 400 and a
    // width of 100.
    const float left = std::max(0.0f, std::min(a + b - minWidth, q->x));
    b += a - left;
    a = left;
    change = LeftResized;
  } else {
    // Subtracting the press offset keeps the grabbed spot under the pointer, so the bar does not
    // jump.
    a = std::max(0.0f, std::min(trackWidth - b, q->x - m_PressPos.x));
  }
  bar->set_anchoredPosition({a, bar->anchoredPosition().y});
  bar->set_sizeDelta({b, bar->sizeDelta().y});
  if (onDragChange) onDragChange(change);
}

void XEditorSkillTrackDrag::OnEndDrag(PointerEventData& /*eventData*/) {
  m_IsLeftDrag = m_IsRightDrag = false;
}

}  // namespace waystone
