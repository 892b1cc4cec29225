#pragma once

#include <vector>

#include "engine/input/events/handlers.h"

namespace waystone {

/// On the guide overlay: a press, release and click on it are run again on the first buttons, toggles
/// or click forwarders under the pointer (`passCount` of them; a nested guide layer's own targets count
/// on top), so the highlighted button works through the overlay. The targets are found anew at each
/// press and kept, weakly, until its click.
class XGuidePass final : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerClickHandler {
 public:
  void SetBlockInstanceID(int InstanceID) { m_blockInstanceID = InstanceID; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;

  /// Never a target; 0 is none.
  int m_blockInstanceID = 0;
  bool m_debug = false;
  bool m_HasPassEvent = false;
  int curPassCount = 1;
  int passCount = 1;
  /// Suspends the handing on.
  bool isDraging = false;
  std::optional<std::vector<Handle<SceneObject>>> hitObjs;

 private:
  void OnEnable() override { isDraging = false; }

  std::vector<Handle<SceneObject>> GetHitObjet(const PointerEventData& event);
  void PassEvent(PointerEventData& event, EventType type);
  const std::vector<Handle<SceneObject>>& Targets(const PointerEventData& event);
};

/// A click-through layer: a click on it goes, at the end of the frame, to the first object under it,
/// but only when press and release found the same object; an object with an XTouchClick is left alone.
/// It shows the press of the button below, fires `onClick` of its own, and with `isAll` hands drags
/// to every scroll rectangle below.
class XPassEvent final : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerClickHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  using CilckEvent = Event<>;

  void SetBlockInstanceID(int InstanceID) { m_blockInstanceID = InstanceID; }
  bool penetrate() const { return isPenetrate; }
  void set_penetrate(bool value) { isPenetrate = value; }

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerClick(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  Handle<SceneObject> m_FirstHitGObj;
  /// Skipped, or with `isPenetrate` off, where the pass stops.
  int m_blockInstanceID = 0;
  bool m_debug = false;
  bool m_HasPassEvent = false;
  bool isAll = false;
  bool isDraging = false;
  /// Undoes the screen adaptation's scale at start, so that the layer covers the screen.
  bool isAdpat = true;
  CilckEvent onClick;
  /// Fires `onClick` only when the object below has no XPreventClick.
  bool isPreventClick = false;
  bool isPenetrate = true;
  /// Of the last object that a drag looked at.
  Handle<class XScrollRect> scroll;

 private:
  void OnStart() override;
  void OnEnable() override { isDraging = false; }
  void OnDestroy() override;

  Handle<SceneObject> GetHitObjet(const PointerEventData& event) const;
  void PassClick(PointerEventData& event);
  void PassHitObjet(PointerEventData& event, EventType type);
  Routine ExecuteEvent(Handle<SceneObject> hit, std::shared_ptr<PointerEventData> event);
  bool FiresClick(const Handle<SceneObject>& hit) const;
};

/// Marks an object whose click a pass-through layer with `isPreventClick` does not report.
class XPreventClick final : public Component {};

}  // namespace waystone
