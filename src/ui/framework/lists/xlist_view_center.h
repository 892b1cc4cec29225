#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class XListView;
class XScrollRect;

/// Beside a list and its scroll rectangle: after a drag, or once the inertia has nearly stopped, glides
/// the item nearest the view's centre into the centre and reports its index.
class XListViewCenter : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  /// Remembers the index, asks the list for a centred glide, then calls `OnCenterCallBack`.
  void ScrollToIndex(int index, float smoothTime);
  int Getm_ToIndex() const { return m_ToIndex; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  /// Kept for the scripts; never called here.
  Callback<void(int)> onFinish;
  /// Centre only when the inertia has nearly stopped.
  bool isInertia = true;
  /// Where across its width an item is measured, from its left edge; the other side when the pointer
  /// moved right.
  float m_Crossvalue = 0.5f;
  Callback<void(int)> OnCenterCallBack;
  /// The horizontal pointer movement at the last change of the scroll position.
  float HorizontalScrollValue = 0;

 protected:
  void OnWake() override;
  void OnEnable() override { Recenter(); }
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  /// A change below this, and not none, means the movement has nearly stopped.
  static constexpr float c_NearlyStopped = 0.0005f;
  static constexpr float c_CenterSmoothTime = 0.1f;

  void OnValueChanged(Vector2 position);
  void Recenter();

  Handle<XListView> m_XListView;
  Handle<XScrollRect> m_XScrollRect;
  bool m_IsBeginDrag = false;
  int m_ToIndex = -1;
  bool m_isInertiaDrag = false;
  Vector2 m_scrollVect;
};

}  // namespace waystone
