#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class XListView;

/// On a list's item: lets the user drag a part of it, which the list reports as a move on release.
class XListItemRenderDraw : public Component,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
 public:
  /// That of `drawObj`, or null.
  RectTransform* draggedRect() const { return drawObj ? drawObj->transform().asRect() : nullptr; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  /// The part that follows the pointer, and rests at (0, 0); without one, the item.
  Handle<SceneObject> drawObj;
  Handle<XListView> listView;
  /// It follows only inside one fixed area of the world.
  bool isTempLimit = false;
  /// The length of drag that counts as one place.
  Vector2 size = Vector2::one;

 private:
  void OnStart() override;
};

}  // namespace waystone
