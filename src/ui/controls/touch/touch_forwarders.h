#pragma once

#include "engine/input/events/handlers.h"

namespace waystone {

using PointerCallback = Callback<void(PointerEventData&)>;

/// Hands a node's click, press and release to the screen's script. A click whose release lies
/// further than `distance` from its press is not reported; -1 is no limit.
class XTouchClick final : public Component,
                          public PointerClickHandler,
                          public PointerDownHandler,
                          public PointerUpHandler {
 public:
  void OnPointerClick(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override { Forward(onPointerDown, event); }
  void OnPointerUp(PointerEventData& event) override { Forward(onPointerUp, event); }

  PointerCallback onClick;
  PointerCallback onPointerDown;
  PointerCallback onPointerUp;
  float distance = -1;

  static void Forward(const PointerCallback& callback, PointerEventData& event) {
    if (callback) callback(event);
  }

 private:
  void OnDestroy() override { onClick = onPointerDown = onPointerUp = nullptr; }
};

/// Hands a node's drags to the screen's script.
class XTouchDrag final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  void OnBeginDrag(PointerEventData& event) override { XTouchClick::Forward(onBeginDrag, event); }
  void OnDrag(PointerEventData& event) override { XTouchClick::Forward(onDrag, event); }
  void OnEndDrag(PointerEventData& event) override { XTouchClick::Forward(onEndDrag, event); }

  PointerCallback onDrag;
  PointerCallback onBeginDrag;
  PointerCallback onEndDrag;

 private:
  void OnDestroy() override { onDrag = onBeginDrag = onEndDrag = nullptr; }
};

/// Hands a node's pointer events to the screen's script.
class XTouchPointer final : public Component,
                            public PointerClickHandler,
                            public PointerDownHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public PointerUpHandler {
 public:
  void OnPointerClick(PointerEventData& event) override { XTouchClick::Forward(onPointerClick, event); }
  void OnPointerDown(PointerEventData& event) override { XTouchClick::Forward(onPointerDown, event); }
  void OnPointerEnter(PointerEventData& event) override { XTouchClick::Forward(onPointerEnter, event); }
  void OnPointerExit(PointerEventData& event) override { XTouchClick::Forward(onPointerExit, event); }
  void OnPointerUp(PointerEventData& event) override { XTouchClick::Forward(onPointerUp, event); }

  PointerCallback onPointerClick;
  PointerCallback onPointerDown;
  PointerCallback onPointerEnter;
  PointerCallback onPointerExit;
  PointerCallback onPointerUp;

 private:
  void OnDestroy() override {
    onPointerClick = onPointerDown = onPointerEnter = onPointerExit = onPointerUp = nullptr;
  }
};

/// Reports a two-finger pinch as the change of the fingers' distance, positive as they close. The
/// mouse never pinches, and a third finger is ignored. A change below `deltaDisnatnce` is not
/// reported, but the next one is measured from the new positions.
class XTouchPinch final : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public DragHandler,
                          public ScrollHandler {
 public:
  static constexpr int c_Free = -99;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& /*event*/) override {}

  float deltaDisnatnce = 0.1f;
  Callback<void(float)> onPinch;
  int m_PointerIdZero = c_Free;
  Vector2 m_LastPosPointerZero;
  int m_PointerIdOne = c_Free;
  Vector2 m_LastPosPointerOne;

 private:
  void OnDestroy() override { onPinch = nullptr; }
};

/// Drags an interface element inside its canvas, keeping where it was grabbed. A drag that would
/// take the grab point off the screen leaves the element where it is.
class XDragHelper final : public Component,
                          public PointerDownHandler,
                          public DragHandler,
                          public EndDragHandler,
                          public PointerUpHandler,
                          public PointerEnterHandler,
                          public PointerExitHandler {
 public:
  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& /*event*/) override { offset = Vector2::zero; }
  void OnPointerUp(PointerEventData& /*event*/) override { offset = Vector2::zero; }
  void OnPointerEnter(PointerEventData& /*event*/) override {}
  void OnPointerExit(PointerEventData& /*event*/) override {}

  Handle<RectTransform> canvas;
  Handle<RectTransform> imgRect;
  Vector2 offset;

 private:
  void OnStart() override;
  std::optional<Vector2> PointInCanvas(const PointerEventData& event) const;
};

}  // namespace waystone
