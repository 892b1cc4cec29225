#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class XListView;
class ScrollRect;
class XScrollRect;

/// Beside a horizontal list and its scroll rectangle: a carousel. Each frame it scales a chosen child
/// of every shown item up as the item nears the middle of the view, can draw the middle one above its
/// neighbours, and after a drag can glide the item nearest the middle there and report its index.
/// Distances are measured from the viewport's left edge, whatever its pivot.
class XScroRectAid : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  using ScroRectEventLua = Event<int>;

  /// Centred across; along the other axis where the list puts it.
  void ScrollToIndex(int index, float smoothTime);
  /// The items before `key` go below it, nearest first.
  void SetSiblingRight(int idx, int key);
  /// The items after `key` go below it, nearest first.
  void SetSiblingLeft(int idx, int key);

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& /*event*/) override {}
  void OnEndDrag(PointerEventData& event) override;
  void OnUpdate() override;

  /// The path, below each item, of the child that is scaled.
  std::string Target;
  /// The middle item is drawn above its neighbours.
  bool IsOverlay = false;
  /// Items away from the middle shrink with their distance, in place of returning to 1.
  bool IsBuffer = false;
  /// The scale in the middle.
  float mulriple = 1;
  /// How far from the middle an item counts as there.
  float rangeValue = 10;
  /// A drag ends with the nearest item glided to the middle.
  bool isAdsorb = false;
  Callback<void()> onBeginDragHandler;
  /// With the index found at the end of each drag.
  ScroRectEventLua onEndDragHandler;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  static constexpr float c_Approach = 0.2f;
  static constexpr float c_AdsorbTime = 0.1f;
  /// Below the middle range a buffered item is smaller by this much at once.
  static constexpr float c_BufferDrop = 0.1f;

  bool FindViewport();
  /// The x of an item's middle, from the viewport's left edge.
  float MiddleOf(const RectTransform& item) const;
  float ScaleGoal(float distance, float half) const;
  void CalculateIndex();
  void StackFrom(int idx, int key, int step);

  Handle<XListView> m_XListView;
  Handle<XScrollRect> m_XScrollRect;
  Handle<RectTransform> m_content;
  Handle<RectTransform> m_viewRect;
  int m_index = 0;
  std::vector<int> m_Keys;
};

/// On a scroll rectangle: glides the view so that an object comes to the middle of the viewport.
class XScrollViewNevigation : public Component {
 public:
  /// Over `speedTime` seconds; `cb` once the glide ends.
  void Nevigate(Handle<SceneObject> obj, float speedTime, Callback<void()> cb);

  Handle<ScrollRect> scrollRect;
  Handle<RectTransform> viewport;
  Handle<RectTransform> content;
  Handle<RectTransform> mScrollRectTransform;

 protected:
  void OnWake() override { Init(); }

 private:
  void Init();
};

}  // namespace waystone
