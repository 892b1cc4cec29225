#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class XListView;
class XScrollRect;

/// Beside a list and its scroll rectangle: after a slow drag, snaps the list to the item at the scroll
/// distance reached and reports its index.
class XListViewAutoSub : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  enum class ScrollType { horizontal, vertical };

  /// The item at the content's distance along the axis; in a grid, the first of its line. 0 while
  /// the items have no length.
  int GetIndex() const;
  /// Remembers the index, asks the list to glide there, then calls `onFinishCallBack`.
  void ScrollToIndex(int index);
  int Getm_ToIndex() const { return m_ToIndex; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  ScrollType scrollType = ScrollType::horizontal;
  float smoothTime = 0.1f;
  bool isCenter = false;
  /// Faster than this, a drag end or a scroll does not snap.
  float endVelocity = 10;
  Callback<void(int)> onFinishCallBack;

 protected:
  void OnWake() override;
  void OnDestroy() override { onFinishCallBack = nullptr; }

 private:
  template <class>
  friend struct Bindings;

  // A scroll snaps only this far from either end; a drag end anywhere short of them.
  static constexpr float c_SnapFrom = 0.05f;
  static constexpr float c_SnapTo = 0.95f;

  int axis() const { return scrollType == ScrollType::horizontal ? 0 : 1; }
  float normalized() const;
  float speed() const;
  void OnValueChanged(Vector2 position);
  void AutoSub();

  Handle<XListView> m_XListView;
  Handle<XScrollRect> m_XScrollRect;
  int m_ToIndex = -1;
  bool m_IsBeginDrag = false;
  bool m_IsEndDrag = false;
};

}  // namespace waystone
