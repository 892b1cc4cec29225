#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/component.h"
#include "engine/reflect/callback.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

/// Lets a bar on a time track be moved, or resized by a grip at either end, by dragging; it stays
/// inside the track and no narrower than `minWidth`. Main thread only.
class XEditorSkillTrackDrag final : public Component,
                                    public BeginDragHandler,
                                    public DragHandler,
                                    public EndDragHandler {
 public:
  enum Change { LeftResized = 1, RightResized = 2, Moved = 3 };

  float marginsDis = 20;
  float minWidth = 100;
  /// After every drag step, with the Change.
  Callback<void(int)> onDragChange;
  bool m_IsLeftDrag = false;
  bool m_IsRightDrag = false;
  Vector2 m_PressPos;
  Handle<Camera> m_RootCamera;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  void OnDestroy() override { onDragChange = nullptr; }
};

}  // namespace waystone
