/*
 * Lets a button be dragged within its parent and, on release, slides it to the nearer side edge.
 * The linked button is unusable from the first drag event until the drag ends, and onDragEnd
 * follows when the slide completes.
 */
#include "ui/controls/touch/xchat_button_drag.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {

void XChatButtonDrag::OnStart() {
  rect = transform().asRect();
  const Handle<Transform> parent = transform().parent();
  parentRect = parent ? parent->asRect() : nullptr;
}

void XChatButtonDrag::SetButtonUsable(bool usable) const {
  if (button) button->set_interactable(usable);
}

// The furthest the button may go from the parent's centre, taking both pivots as central: widths
// 400 and 100 give 150. A smaller parent makes it negative.
Vector2 XChatButtonDrag::reach() const {
  const Rect own = rect->rect();
  const Rect parent = parentRect ? parentRect->rect() : own;
  return {(parent.width - own.width) / 2, (parent.height - own.height) / 2};
}

void XChatButtonDrag::OnDrag(PointerEventData& event) {
  isDrag = true;
  SetButtonUsable(false);
  if (!rect || !parentRect) return;
  const Vector3 point = UiExtension::GetScreenToLocalPoint(*parentRect, Vector3(event.position));
  const Vector2 limit = reach();
  // Raised first, then lowered, so that a parent smaller than the button pins it to the far side.
  const float x = std::min(std::max(point.x, -limit.x), limit.x);
  const float y = std::min(std::max(point.y, -limit.y), limit.y);
  rect->set_localPosition({x, y, point.z});
}

void XChatButtonDrag::OnEndDrag(PointerEventData& event) {
  SetButtonUsable(true);
  if (std::exchange(isDrag, false) && rect) {
    const Vector3 at = rect->localPosition();
    // A button exactly in the middle goes left.
    const float edge = at.x <= 0 ? -reach().x : reach().x;
    // The slide outlasts this call, so the shared pointer keeps the event alive for the callback.
    const std::shared_ptr<PointerEventData> released = event.shared_from_this();
    TransformTweens::LocalMove(*rect, {edge, at.y, at.z}, time)
        ->SetEase(backEase)
        ->OnComplete({this, [this, released] {
                        if (onDragEnd) onDragEnd(*released);
                      }});
  }
}

}  // namespace waystone
