/*
 * Turns the handler calls on an object into a lookup by event type. Each override passes its own
 * EventType to Fire, which invokes the matching entries, so listeners need no component class of
 * their own. A further kind of event takes three things together: its handler base, an override
 * and the EventType to pass on.
 */
#pragma once

#include "engine/input/events/handlers.h"

namespace waystone {

/// Hands every event of its object to listeners. As it handles them all, none reaches the objects above.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public SubmitHandler {
 public:
  // Several entries may have the same type, since AddListener does not look for an existing one;
  // all of them are invoked.
  struct Entry {
    EventType eventID = EventType::PointerClick;
    Event<PointerEventData&> callback;
  };

  /// Adds an entry with this one listener.
  void AddListener(EventType type, Callback<void(PointerEventData&)> listener);

  void OnPointerEnter(PointerEventData& event) override { Fire(EventType::PointerEnter, event); }
  void OnPointerExit(PointerEventData& event) override { Fire(EventType::PointerExit, event); }
  void OnPointerDown(PointerEventData& event) override { Fire(EventType::PointerDown, event); }
  void OnPointerUp(PointerEventData& event) override { Fire(EventType::PointerUp, event); }
  void OnPointerClick(PointerEventData& event) override { Fire(EventType::PointerClick, event); }
  void OnInitializePotentialDrag(PointerEventData& event) override {
    Fire(EventType::InitializePotentialDrag, event);
  }
  void OnBeginDrag(PointerEventData& event) override { Fire(EventType::BeginDrag, event); }
  void OnDrag(PointerEventData& event) override { Fire(EventType::Drag, event); }
  void OnEndDrag(PointerEventData& event) override { Fire(EventType::EndDrag, event); }
  void OnScroll(PointerEventData& event) override { Fire(EventType::Scroll, event); }
  void OnSelect(PointerEventData& event) override { Fire(EventType::Select, event); }
  void OnDeselect(PointerEventData& event) override { Fire(EventType::Deselect, event); }
  void OnSubmit(PointerEventData& event) override { Fire(EventType::Submit, event); }

  // Open to direct changes, also from inside a listener. The pointers are shared, so the copy that
  // Fire walks keeps an entry alive even if a listener has just dropped it from this list.
  std::vector<std::shared_ptr<Entry>> triggers;

 private:
  void Fire(EventType type, PointerEventData& event);
};

}  // namespace waystone
