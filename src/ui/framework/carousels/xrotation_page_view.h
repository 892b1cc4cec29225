#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/routine.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// Arranges the items that the list view on its object shows as if on a turning ring seen from the
/// front: one in front at full size and drawn on top, the others smaller and behind. A horizontal drag
/// turns the ring a step when it ends; `ScrollToIndex` turns it towards an index. Items glide and
/// scale to their slots, and take their new draw order `m_tweenWait` into the glide. The list must
/// show the data indexes 0 to n - 1, entered in that order: an item's index is its first slot.
class XRotationPageView : public Component, public DragHandler, public EndDragHandler {
 public:
  struct ItemPosData {
    float X = 0;
    float ScareTimes = 0;
    /// Its sibling index.
    int Order = 0;
  };
  struct ItemIdData {
    /// The item's key among those the list shows.
    int Id = 0;
  };
  struct ItemPageData {
    XListView::Item item;
    /// The slot it is in.
    int index = 0;
  };
  using ScroRectEventLua = Event<int>;

  Vector2 itemSize() const { return m_itemSize; }
  /// Resizes every shown item too.
  void set_itemSize(Vector2 size);
  float scareMax() const { return m_scareMax; }
  void set_scareMax(float value);
  float scareMin() const { return m_scareMin; }
  void set_scareMin(float value);
  float offSetX() const { return m_offSetX; }
  void set_offSetX(float value);
  ScroRectEventLua& onEndDragHandler() { return m_OnEndDragHandler; }

  /// Turns one step towards it, the shorter way on a ring of three.
  virtual void ScrollToIndex(int index);

  void OnDrag(PointerEventData& event) override { m_deltaX += event.delta.x; }
  void OnEndDrag(PointerEventData& event) override;

  // The slot functions of a ratio of a turn, 0 to 1; outside it they log and give 0.
  static float GetX(float ratio, float length);
  /// `min` is taken off `max`; it is no lower bound.
  static float GetScaraTimes(float ratio, float max, float min);

  std::vector<Vector2> m_itemConstPosList;
  float m_tweenDuration = 1;
  float m_tweenWait = 0.2f;
  Callback<void(int)> onTweenStartCallBack;
  Callback<void(int)> onTweenEndCallBack;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void CaculateData();
  /// What the form does once the data are computed.
  virtual void ArrangeComputed();
  virtual void EndDrag(float delta);
  void itemDoMove(XListView::Item item, int slot);
  void RotateItem(int step);
  bool HasSlot(int slot) const;

  Vector2 m_itemSize;
  float m_scareMax = 0;
  float m_scareMin = 0;
  float m_offSetX = 0;
  float m_deltaX = 0;
  int m_itemCount = 0;
  int m_selectItemIndex = 0;
  Handle<XListView> m_XListView;
  std::vector<ItemPosData> m_itemPosList;
  std::vector<ItemPageData> m_itemPageList;
  std::vector<ItemIdData> m_itemIdList;
  ScroRectEventLua m_OnEndDragHandler;

 private:
  template <class>
  friend struct Bindings;

  static Routine ApplyOrderLater(Handle<Transform> item, float wait, int order);
  bool m_Warned = false;
};

/// The form of three items: slots come from `m_itemConstPosList`, arrangements from a fixed table of
/// three, selections run 1 to 3 (0 is none), and `onInitCallBack` tells when three items are there.
class XRotationPageView2 : public XRotationPageView {
 public:
  /// Puts item `index` - 1 in front; an index outside 1 to 3 is kept and moves nothing.
  void ScrollToIndex(int index) override;

  Callback<void()> onInitCallBack;

 protected:
  void OnDisable() override { m_selectItemIndex = 0; }
  void OnDestroy() override;
  void ArrangeComputed() override;
  void EndDrag(float delta) override;
};

}  // namespace waystone
