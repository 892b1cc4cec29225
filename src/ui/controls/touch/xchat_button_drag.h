#pragma once

#include "engine/input/events/handlers.h"
#include "engine/tween/ease.h"

namespace waystone {

class XButton;

/// A floating button that can be dragged anywhere inside its parent, and slides to the nearer side
/// edge when let go. While dragged the button does not click.
class XChatButtonDrag final : public Component, public DragHandler, public EndDragHandler {
 public:
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  Handle<XButton> button;
  bool isDrag = false;
  Handle<RectTransform> rect;
  Handle<RectTransform> parentRect;
  /// Overshoots at both ends.
  Ease backEase = Ease::InOutBack;
  float time = 1;
  Callback<void(PointerEventData&)> onDragEnd;

 private:
  void OnStart() override;
  void OnDestroy() override { onDragEnd = nullptr; }
  void SetButtonUsable(bool usable) const;
  /// The largest distance of its centre from the parent's, on each axis.
  Vector2 reach() const;
};

}  // namespace waystone
