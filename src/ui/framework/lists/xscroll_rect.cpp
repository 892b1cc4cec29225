/*
 * Moves the content to targets over several frames and shares drags with an enclosing scroll rect.
 * ScrollToPosition only sets up a glide; OnUpdate then shortens the remaining offset each frame
 * until it is small enough, ends the glide and calls the finish callback. A drag's axis is chosen
 * in OnBeginDrag and decides for the events that follow whether this object or its parent handles
 * them. Changes of the scroll value refresh the arrows and the slider, whose own changes move the
 * content in turn.
 */
#include "ui/framework/lists/xscroll_rect.h"

#include <algorithm>

#include "engine/objects/time.h"
#include "ui/controls/forms/form_controls.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {
namespace {

constexpr float c_ArrivalDistance = 0.1f;
// An arrow is hidden within this part of the range from its end.
constexpr float c_VerticalArrowMargin = 0.05f;
constexpr float c_HorizontalArrowMargin = 0.02f;
/// How much of its scale the content loses from the top to the bottom.
constexpr float c_ScaleLoss = 0.2f;

void ShowArrow(Handle<SceneObject> arrow, bool isShown, const XScrollRect::Action& onShown) {
  if (arrow) arrow->SetActive(isShown);
  if (isShown) onShown();
}

}  // namespace

void XScrollRect::OnWake() {
  ScrollRect::OnWake();
  originInertia = inertia;
  // The search starts above this object, so that m_Parent is another scroll rect and events handed
  // off do not come back here.
  if (const Handle<Transform> parent = transform().parent())
    m_Parent = parent->GetComponentInParent<XScrollRect>();
}

void XScrollRect::OnStart() {
  ScrollRect::OnStart();
  onValueChanged.Add({this, [this](Vector2) {
                        VisibleArrow();
                        UpdateSilder();
                      }});
  VisibleArrow();
  InitSilder();
}

void XScrollRect::OnDestroy() {
  ScrollRect::OnDestroy();
  DropEvents(onValueChanged);
  m_onScrollFinishFunc = nullptr;
}

Vector2 XScrollRect::excess() const { return content->sizeDelta() - viewRect().rect().size(); }

bool XScrollRect::isOutOfScroll() const {
  const Vector2 beyond = content->sizeDelta() - rectTransform().sizeDelta();
  return beyond.y > 0 || beyond.x > 0;
}

void XScrollRect::ScrollValid(Vector2& position) const {
  if (!checkScrollValid) return;
  // Content of 300 by 1000 in a view of 300 by 400 has a range of (0, 600), so (-50, 900) becomes
  // (0, 600). Content smaller than the view has no range and stays at 0.
  const Vector2 range = Max(excess(), Vector2::zero);
  position = {Clamp(position.x, -range.x, 0), Clamp(position.y, 0, range.y)};
}

// The critically damped step that screens were tuned with: its decay is a cubic in place of the
// exponential, and it has no speed limit.
Vector2 XScrollRect::DampTowardZero(Vector2 offset, Vector2& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return offset;
  const float frequency = 2 / std::max(c_ShortestSmoothTime, smoothTime);
  const float x = frequency * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  // From an offset of 100 at rest, with a smooth time of 0.1 and a frame of 0.02: frequency 20, x
  // 0.4, decay about 0.67, drift 40. The next offset is 140 * 0.67, about 94, and the velocity
  // about -536.
  const Vector2 drift = (velocity + offset * frequency) * deltaTime;
  const Vector2 next = (offset + drift) * decay;
  if (Dot(offset, next) < 0) {
    velocity = Vector2::zero;
    return Vector2::zero;
  }
  velocity = (velocity - drift * frequency) * decay;
  return next;
}

void XScrollRect::ScrollToPosition(Vector2 position, float smoothTime) {
  ScrollValid(position);
  // Checked before any member changes, so a refused target leaves a running glide as it was.
  if (!Vector3(position, smoothTime).isFinite()) throw Error("a scroll's target and time must be finite");
  m_SmoothTime = smoothTime;
  m_ScrollTo = position;
  // The next OnUpdate finds the content away from the target and takes the true offset from there.
  // m_CVelocity is kept, so a new target in mid-glide carries on with the present speed.
  m_Remaining = Vector2::zero;
  m_ScrollToing = true;
  inertia = false;
}

void XScrollRect::OnUpdate() {
  if (!m_ScrollToing || !content) return;
  const Vector2 position = content->anchoredPosition();
  // True at the start of a glide, and when something else has moved the content since the last
  // step. Otherwise the finer m_Remaining is kept rather than worked out again from the position.
  if (position != m_ScrollTo + m_Remaining) m_Remaining = position - m_ScrollTo;
  m_Remaining = DampTowardZero(m_Remaining, m_CVelocity, m_SmoothTime, Time::unscaledDeltaTime());
  content->set_anchoredPosition(m_ScrollTo + m_Remaining);
  if (m_Remaining.magnitude() >= c_ArrivalDistance) return;
  // Movement is stopped while inertia is still off, before EndGlide gives it back.
  StopMovement();
  EndGlide();
  // Taken first: it may set the next one.
  std::exchange(m_onScrollFinishFunc, nullptr)();
}

void XScrollRect::EndGlide() {
  // Restores inertia only if a glide had switched it off, so a value set outside a glide survives.
  if (std::exchange(m_ScrollToing, false)) inertia = originInertia;
}

void XScrollRect::ScrollToCenter(int hv) {
  CheckIndex(hv, 2);
  Vector2 position = content->anchoredPosition();
  position[hv] = (viewRect().rect().size()[hv] - content->rect().size()[hv]) / 2;
  ScrollValid(m_ScrollTo);
  content->set_anchoredPosition(position);
}

void XScrollRect::ScrollByPages(float pages) {
  if (!content || !viewport) return;
  // Both axes move by a page. Where the content does not exceed the view, the clamp in
  // ScrollToPosition brings that axis back to 0.
  const Vector2 page = Scale(viewport->rect().size(), {-pages, pages});
  ScrollToPosition(content->anchoredPosition() + page, c_PageSmoothTime);
}

void XScrollRect::ScrollToTop(float smoothTime, Action onFinish) {
  if (smoothTime == 0) return set_verticalNormalizedPosition(1);
  ScrollToPosition(Vector2::zero, smoothTime);
  m_onScrollFinishFunc = std::move(onFinish);
}

void XScrollRect::ScrollToBottom(float smoothTime, Action onFinish) {
  if (smoothTime == 0) return set_verticalNormalizedPosition(0);
  // Drops a request still waiting for its frame, so that only the latest one sets out.
  StopAllRoutines();
  StartRoutine(DoToNextFrame({this, [this, smoothTime, onFinish] {
                                ScrollToPosition(Scale(excess(), {-1, 1}), smoothTime);
                                m_onScrollFinishFunc = onFinish;
                              }}));
}

// The action is taken by value: the coroutine keeps its own copy, which outlives the caller's
// across the wait.
Routine XScrollRect::DoToNextFrame(Action action) {
  co_await NextFrame();
  action();
}

bool XScrollRect::HandOff(EventType type, PointerEventData& event) const {
  // With m_Direction 1, a drag that begins with a delta of (8, 3) has axis 0 and goes to the
  // parent. Wheel events follow the axis of the last drag.
  if (!m_Parent || m_BeginDragDirection == m_Direction) return false;
  Events::Send(m_Parent->sceneObject(), type, event);
  return true;
}

void XScrollRect::OnBeginDrag(PointerEventData& event) {
  // Comes before the hand-off, so a glide here ends even if the parent gets the drag.
  EndGlide();
  _pointerEventData = nullptr;
  if (m_Parent) m_BeginDragDirection = std::abs(event.delta.x) > std::abs(event.delta.y) ? 0 : 1;
  if (HandOff(EventType::BeginDrag, event)) return;
  ScrollRect::OnBeginDrag(event);
  onBeginDrag();
  if (!onEndDragDirCallBack) return;
  _pointerEventData = event.shared_from_this();
  _startTouchPos = event.position;
}

void XScrollRect::OnDrag(PointerEventData& event) {
  if (HandOff(EventType::Drag, event)) return;
  ScrollRect::OnDrag(event);
  onDrag();
  // Follows the pointer, so that OnEndDrag measures from the last drag event and not from where
  // the drag began.
  if (onEndDragDirCallBack && _pointerEventData) _startTouchPos = _pointerEventData->position;
}

void XScrollRect::OnEndDrag(PointerEventData& event) {
  if (HandOff(EventType::EndDrag, event)) return;
  ScrollRect::OnEndDrag(event);
  onEndDrag();
  if (const auto pointer = std::exchange(_pointerEventData, nullptr); pointer && onEndDragDirCallBack)
    ReportDragDirection(pointer->position - _startTouchPos);
}

// Without a movement the direction before is reported again.
void XScrollRect::ReportDragDirection(Vector2 movement) {
  // Any sideways part decides: a movement of (1, -50) is reported as Right.
  if (movement.x != 0) {
    _dragDir = movement.x > 0 ? E_DragDir::Right : E_DragDir::Left;
  } else if (movement.y != 0) {
    _dragDir = movement.y > 0 ? E_DragDir::Up : E_DragDir::Down;
  }
  onEndDragDirCallBack(static_cast<int>(_dragDir));
}

void XScrollRect::OnScroll(PointerEventData& event) {
  if (!HandOff(EventType::Scroll, event)) ScrollRect::OnScroll(event);
}

void XScrollRect::VisibleArrow() {
  if (!content) return;
  const Vector2 beyond = content->rect().size() - rectTransform().rect().size();
  const Vector2 at = normalizedPosition();
  // The normalized position is 1 at the top and 0 at the bottom. With 600 of content beyond the
  // view, the down arrow goes once 30 or less is left below.
  ShowArrow(m_DownArrow, beyond.y > 0 && at.y > c_VerticalArrowMargin, onScrollToTopMost);
  ShowArrow(m_UpArrow, beyond.y > 0 && at.y < 1 - c_VerticalArrowMargin, onScrollToBottomMost);
  if (m_VerticalSlider) m_VerticalSlider->sceneObject().SetActive(beyond.y > 0);
  ShowArrow(m_RightArrow, beyond.x > 0 && at.x < 1 - c_HorizontalArrowMargin, onScrollToLeftMost);
  ShowArrow(m_LeftArrow, beyond.x > 0 && at.x > c_HorizontalArrowMargin, onScrollToRightMost);
}

void XScrollRect::InitSilder() {
  if (!m_VerticalSlider) return;
  m_VerticalSlider->onValueChanged.Add({this, [this](float value) {
                                          // The echo of our own move would stop a fling.
                                          if (value != Clamp01(verticalNormalizedPosition()))
                                            set_verticalNormalizedPosition(value);
                                        }});
  UpdateSilder();
}

void XScrollRect::UpdateSilder() {
  if (m_VerticalSlider) m_VerticalSlider->set_value(verticalNormalizedPosition());
}

void XScrollRect::SetContentAnchoredPosition(Vector2 position) {
  ScrollRect::SetContentAnchoredPosition(position);
  PostionOffes = Distance(std::exchange(OldTimePostion, position), position);
  if (!isScrollScale || !content || PostionOffes <= 1 || position.y <= 0 || excess().y <= 0) return;
  // Halfway down, with a scrollScaleValue of 1.2, this gives 1.2 - 0.2 * 0.5 = 1.1. The steps of a
  // glide set the content's position directly and do not pass through here, so they leave the
  // scale alone.
  const float scale = scrollScaleValue - c_ScaleLoss * position.y / excess().y;
  if (scale > 1 && scale < scrollScaleValue) content->set_localScale({scale, scale, 1});
}

}  // namespace waystone
