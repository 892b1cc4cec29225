#pragma once

#include "engine/canvas/controls/scroll_rect.h"

namespace waystone {

class XSlider;

/// The scroll rectangle of lists and panels. It glides to targets, hands a drag across its direction
/// to the one round it, and keeps edge arrows and a slider in step. Positions are the content's
/// anchored position with its pivot at the top left: x <= 0 scrolls right, y >= 0 down.
class XScrollRect : public ScrollRect {
 public:
  enum class E_DragDir { Up, Down, Left, Right };
  using Action = Callback<void()>;

  /// Glides there in unscaled time, with inertia off until it arrives or a drag begins.
  void ScrollToPosition(Vector2 position, float smoothTime);
  /// At once, along axis `hv`.
  void ScrollToCenter(int hv);
  void ScrollToNextPage() { ScrollByPages(1); }
  void ScrollToPrevPage() { ScrollByPages(-1); }
  // With a smooth time of 0 these two jump, only vertically, and do not call back.
  void ScrollToTop(float smoothTime, Action onFinish);
  /// Sets out in the next frame, when the content has its new size.
  void ScrollToBottom(float smoothTime, Action onFinish);
  /// Clamps a target to the content's range.
  void ScrollValid(Vector2& position) const;

  bool isOutOfScroll() const;
  Handle<SceneObject> DownArrow() const { return m_DownArrow; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

  Action onEndDrag, onBeginDrag, onDrag;
  /// Each fires on every change while the view is away from the end opposite to the one in its name.
  Action onScrollToLeftMost, onScrollToRightMost, onScrollToTopMost, onScrollToBottomMost;
  /// With the E_DragDir of the last movement before the release.
  Callback<void(int)> onEndDragDirCallBack;
  /// What `inertia` returns to after a glide.
  bool originInertia = false;
  bool checkScrollValid = true;
  /// The length of the last move by drag, inertia or elasticity.
  float PostionOffes = 0;
  /// Scales the content, from `scrollScaleValue` at the top downward.
  bool isScrollScale = false;
  float scrollScaleValue = 1.2f;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void SetContentAnchoredPosition(Vector2 position) override;

 private:
  template <class>
  friend struct Bindings;

  static constexpr float c_PageSmoothTime = 0.1f;
  static constexpr float c_ShortestSmoothTime = 0.0001f;

  static Routine DoToNextFrame(Action action);
  /// By how much the content's set size exceeds the view.
  Vector2 excess() const;
  void ScrollByPages(float pages);
  void EndGlide();
  /// Whether the event was the parent's.
  bool HandOff(EventType type, PointerEventData& event) const;
  void ReportDragDirection(Vector2 movement);
  void VisibleArrow();
  void InitSilder();
  void UpdateSilder();
  /// One smoothing step of an offset from the target; a step that would pass the target stops on it.
  static Vector2 DampTowardZero(Vector2 offset, Vector2& velocity, float smoothTime, float deltaTime);

  bool m_ScrollToing = false;
  float m_SmoothTime = c_PageSmoothTime;
  Vector2 m_ScrollTo;
  Vector2 m_CVelocity;
  /// From the target to the content. Far down a long list a position is too coarse for the last steps.
  Vector2 m_Remaining;
  Action m_onScrollFinishFunc;

  Handle<SceneObject> m_UpArrow, m_DownArrow, m_LeftArrow, m_RightArrow;
  Handle<XSlider> m_VerticalSlider;
  Vector2 OldTimePostion;

  Handle<XScrollRect> m_Parent;
  // Axes: its own, and that of the last drag.
  int m_Direction = 0;
  int m_BeginDragDirection = 0;
  std::shared_ptr<PointerEventData> _pointerEventData;
  Vector2 _startTouchPos;
  E_DragDir _dragDir = E_DragDir::Up;
};

}  // namespace waystone
