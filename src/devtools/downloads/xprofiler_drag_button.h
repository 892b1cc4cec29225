#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/reflect/callback.h"

namespace waystone {

/// A button that can also be dragged: each drag step goes to `onDrag`, and a press that dragged does
/// not click. Only the left button clicks.
class XProfilerDragButton final : public Button,
                                  public BeginDragHandler,
                                  public DragHandler,
                                  public EndDragHandler {
 public:
  void OnPointerClick(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& /*event*/) override {}
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& /*event*/) override { isDrag = false; }

  /// The current press has dragged.
  bool isDrag = false;
  Callback<void(PointerEventData&)> onDrag;

 private:
  void OnDestroy() override;
};

}  // namespace waystone
