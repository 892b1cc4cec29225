/*
 * Scrolls by changing the content's anchored position, judged by rectangles measured in the view's
 * space. The drag handlers place the content directly, while OnLateUpdate measures its speed
 * during a drag and lets it coast with that speed afterwards. OvershootAt tells how far a position
 * lies beyond the ends; subtracting its result brings the position back to the end. ReportChange
 * comes last in the frame, as it records the position from which the next frame's drag speed is
 * measured.
 */
#include "engine/canvas/controls/scroll_rect.h"

#include "engine/canvas/hits/rect_utility.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

/// Nearer to an end than this is at the end.
constexpr float c_EndTolerance = 0.01f;
/// Slower than this is at rest.
constexpr float c_RestSpeed = 1;
/// How much of a drag beyond the end the content follows at first.
constexpr float c_Stretchiness = 0.55f;
/// The speed at the release is that of about the last tenth of a second.
constexpr float c_SpeedMemorySeconds = 0.1f;

/// It follows less and less, and never gets further than the view is long.
float Stretched(float overshoot, float viewLength) {
  // An overshoot of 100 in a view of 200 gives a pull of 55 and a stretch of 55 * 200 / 255, about
  // 43. The sign is kept.
  const float pull = overshoot * c_Stretchiness;
  return viewLength > 0 ? pull * viewLength / (std::abs(pull) + viewLength) : 0;
}

}  // namespace

// Needs a content; callers check for it first.
ScrollRect::Geometry ScrollRect::geometry() const {
  const RectTransform& view = viewRect();
  const Matrix4x4 toView = content->IsChildOf(view)
                               ? RectUtility::ToAncestor(*content, view)
                               : view.worldToLocalMatrix() * content->localToWorldMatrix();
  return {view.rect(), RectUtility::Transformed(content->rect(), toView)};
}

// A content 100 high in a view of 300 lacks 200. With its pivot at the top all of that is added
// below, with a centred pivot 100 on each side. Range and overshoot then need no case of their own
// for small contents.
ScrollRect::Geometry ScrollRect::filledGeometry() const {
  const auto [view, area] = geometry();
  const Vector2 lacking = Max(view.size() - area.size(), Vector2::zero);
  return {view, Rect(area.min() - Scale(lacking, content->pivot()), area.size() + lacking)};
}

// Positive for a gap at the left or bottom, negative at the right or top. The filled content is at
// least as large as the view, so at most one of the two terms counts on an axis. With a view from
// 0 to 100 and a content from 0 to 300, a position 20 further right gives 20.
Vector2 ScrollRect::OvershootAt(Vector2 position) const {
  if (movementType == MovementType::Unrestricted) return {};
  const auto [view, area] = filledGeometry();
  const Vector2 shift = position - content->anchoredPosition();
  Vector2 overshoot = Max(area.min() + shift - view.min(), Vector2::zero) +
                      Min(area.max() + shift - view.max(), Vector2::zero);
  // Drops rounding remains, which would otherwise keep Coast at work, and an axis that does not
  // scroll.
  if (!horizontal || std::abs(overshoot.x) < c_EndTolerance / 2) overshoot.x = 0;
  if (!vertical || std::abs(overshoot.y) < c_EndTolerance / 2) overshoot.y = 0;
  return overshoot;
}

float ScrollRect::NormalizedAlong(int axis) const {
  const float atRest = axis == 0 ? 0 : 1;
  if (!content) return atRest;
  const auto [view, area] = filledGeometry();
  // A view of 100 and a content of 300 give a range of 200; with the content's start 50 before the
  // view's, the result is 0.25.
  const float range = area.size()[axis] - view.size()[axis];
  const float scrolled = view.min()[axis] - area.min()[axis];
  // Without a range there is nothing to divide by, so the result is the resting end, or 1 or 0 by
  // the side to which the content is displaced.
  if (range < c_EndTolerance)
    return std::abs(scrolled) < c_EndTolerance ? atRest : scrolled > 0 ? 1.0f : 0.0f;
  if (std::abs(scrolled) < c_EndTolerance) return 0;
  return std::abs(scrolled - range) < c_EndTolerance ? 1 : scrolled / range;
}

void ScrollRect::set_normalizedPosition(Vector2 position) {
  for (const int axis : {0, 1}) SetNormalizedAlong(axis, position[axis]);
}

void ScrollRect::SetNormalizedAlong(int axis, float normalized) {
  // The sizes used below may be out of date until this has run. The content is checked after it,
  // not before.
  LayoutRebuilder::RebuildMarked();
  if (!content) return;
  const auto [view, area] = filledGeometry();
  // The reverse of NormalizedAlong: 0.25 of a range of 200 puts the content's start 50 before the
  // view's. Values outside 0 to 1 are not clamped.
  const float wantedMin = view.min()[axis] - normalized * (area.size()[axis] - view.size()[axis]);
  Vector2 shift;
  shift[axis] = wantedMin - area.min()[axis];
  // A slider that mirrors the position writes it back all the time; that must not stop the movement.
  if (std::abs(shift[axis]) < c_EndTolerance) return;
  // Sets the position directly, so it also works on an axis that is switched off for scrolling.
  content->set_anchoredPosition(content->anchoredPosition() + shift);
  velocity[axis] = 0;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  const Vector2 now = content->anchoredPosition();
  content->set_anchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

// A result also means that the content exists, on which OnBeginDrag and OnDrag rely.
std::optional<Vector2> ScrollRect::PointInView(const PointerEventData& event) const {
  if (!content || !isActiveAndEnabled() || !event.isLeftButton()) return std::nullopt;
  return RectUtility::ScreenPointToLocalPoint(viewRect(), event.position, event.pressEventCamera());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
  if (event.isLeftButton()) StopMovement();
}

// Of several fingers, the one that came last drags.
void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (const auto point = PointInView(event)) m_Drag = {event.pointerId, *point, content->anchoredPosition()};
}

void ScrollRect::OnDrag(PointerEventData& event) {
  const auto point = PointInView(event);
  if (!point || !m_Drag || m_Drag->pointerId != event.pointerId) return;
  // Reckoned from the start of the drag, not from the last event, so a stretch does not build up:
  // a start at 10 and a pointer gone from 40 to 65 give 35.
  Vector2 position = m_Drag->contentStart + *point - m_Drag->pointerStart;
  const Vector2 overshoot = OvershootAt(position);
  // Back to the end first; an elastic content then gets a softened part of the overshoot again.
  position -= overshoot;
  if (movementType == MovementType::Elastic) {
    for (const int axis : {0, 1})
      position[axis] += Stretched(overshoot[axis], viewRect().rect().size()[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
  if (m_Drag && m_Drag->pointerId == event.pointerId) m_Drag.reset();
}

void ScrollRect::OnScroll(PointerEventData& event) {
  if (!content || !isActiveAndEnabled()) return;
  // Turning the wheel up moves the content down, which shows what lies above.
  Vector2 shift = event.scrollDelta * -scrollSensitivity;
  if (!vertical && shift.x == 0) shift.x = -shift.y;  // most mice have only the one wheel
  const Vector2 position = content->anchoredPosition() + shift;
  StopMovement();
  // The wheel stops at the end even when the movement is elastic.
  SetContentAnchoredPosition(position - OvershootAt(position));
}

void ScrollRect::OnDisable() {
  m_Drag.reset();
  // Makes the next late update count as a first one, which rebuilds the layouts and reports again.
  m_Reported.reset();
  StopMovement();
}

void ScrollRect::OnLateUpdate() {
  // A content that has not been laid out yet would be pulled back from where a script has put it.
  if (content && !m_Reported) LayoutRebuilder::RebuildMarked();
  if (!content) return;
  // A frame without time is left out, as the drag speed is divided by it.
  if (const float seconds = Time::unscaledDeltaTime(); seconds > 0)
    m_Drag ? TrackDragSpeed(seconds) : Coast(seconds);
  if (content) ReportChange();
}

void ScrollRect::TrackDragSpeed(float seconds) {
  const Vector2 speed = (content->anchoredPosition() - m_LastPosition) / seconds;
  // At 0.02 seconds a frame the new speed weighs a fifth: a steady 500 gives 100, then 180.
  // Holding still before the release lets the speed die away in the same manner.
  velocity = inertia ? Lerp(velocity, speed, seconds / c_SpeedMemorySeconds) : Vector2::zero;
}

void ScrollRect::Coast(float seconds) {
  Vector2 position = content->anchoredPosition();
  const Vector2 overshoot = OvershootAt(position);
  // A content at rest is not written to.
  if (velocity == Vector2::zero && overshoot == Vector2::zero) return;
  for (const int axis : {0, 1}) position[axis] = CoastAlong(axis, position[axis], overshoot[axis], seconds);
  if (movementType == MovementType::Clamped) {
    // Checked again after the move, so that a clamped content stops at the end and loses its speed
    // on that axis alone.
    const Vector2 beyond = OvershootAt(position);
    position -= beyond;
    velocity = {beyond.x == 0 ? velocity.x : 0, beyond.y == 0 ? velocity.y : 0};
  }
  SetContentAnchoredPosition(position);
}

float ScrollRect::CoastAlong(int axis, float position, float overshoot, float seconds) {
  float& speed = velocity[axis];
  if (movementType == MovementType::Elastic && overshoot != 0) {
    // Brings the overshoot towards zero and updates the speed through the reference.
    const float left = SmoothDamp(overshoot, 0, speed, elasticity, seconds);
    // Both must be small, since a content swinging through the end has no overshoot but still has
    // speed. It is then put exactly on the end.
    const bool hasSettled = std::abs(speed) < c_RestSpeed && std::abs(left) < c_RestSpeed * elasticity;
    if (hasSettled) speed = 0;
    return position - overshoot + (hasSettled ? 0 : left);
  }
  // The power makes the slowing independent of the frame rate: at 0.135, half a second leaves
  // about 0.37 of the speed, and two such halves 0.135.
  speed = inertia ? speed * std::pow(Clamp01(decelerationRate), seconds) : 0;
  if (!std::isfinite(speed) || std::abs(speed) < c_RestSpeed) speed = 0;
  return position + speed * seconds;
}

void ScrollRect::ReportChange() {
  m_LastPosition = content->anchoredPosition();
  const Geometry now = geometry();
  // The record is replaced before listeners run, so a move they make is reported in the next late
  // update. An empty record differs from any geometry, hence the report in the first frame.
  if (std::exchange(m_Reported, now) != now) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace waystone
