#pragma once

#include <deque>

#include "engine/base/slot_map.h"
#include "ui/framework/lists/list_geometry.h"
#include "ui/framework/lists/xscroll_rect.h"
#include "ui/framework/views/widget_template.h"
#include "ui/framework/views/xview.h"

namespace waystone {

class LayoutGroup;

/// Shows `dataCount` entries with only as many instances of its template as can be seen. It holds no
/// data: scripts fill an item when the events tell them. A listener may change, clear or destroy the
/// list; a refresh that it asks for is for the next update.
class XListView : public XView, public EndDragHandler {
 public:
  enum class ListLayout { Horizontal, Vertical, Grid, Custom };
  enum class GridConstraint { ColumnCount, RowCount };
  /// How a drag becomes a move: by its length, or by the names of the items at its two ends.
  enum class ePlan_OnEndDrag { planA, planB };

  /// An instance of the template, and the index that it stands for at present.
  class ListItemRenderer {
   public:
    virtual ~ListItemRenderer() = default;

    int index() const { return m_Index; }
    int instanceID() const { return m_InstanceID; }
    Handle<SceneObject> sceneObject() const { return m_SceneObject; }
    Handle<RectTransform> transform() const { return m_Transform; }
    /// Also activates the object.
    void SetData(int index, Handle<SceneObject> sceneObject);
    void Destroy() const;

    /// Where it goes once its deferred creation happens.
    Vector2 offset;
    /// Its local position when it was last recycled.
    Vector3 recyclePos;

   private:
    int m_Index = 0;
    int m_InstanceID = 0;
    Handle<SceneObject> m_SceneObject;
    Handle<RectTransform> m_Transform;
  };
  using Item = std::shared_ptr<ListItemRenderer>;
  using Items = SlotMap<int, Item>;
  using ListEvent = Event<Item>;
  using ListEventLua = Event<int>;
  using ListEventLua2 = Event<int, int>;

  // A change of one of these four asks for a recalculation.
  int dataCount() const { return m_DataCount; }
  void set_dataCount(int count) { Change(m_DataCount, std::max(count, 0)); }
  ListLayout layout() const { return m_ListLayout; }
  void set_layout(ListLayout layout) { Change(m_ListLayout, layout); }
  float horizontalSpacing() const { return m_Spacing.x; }
  void set_horizontalSpacing(float spacing) { Change(m_Spacing.x, spacing); }
  float verticalSpacing() const { return m_Spacing.y; }
  void set_verticalSpacing(float spacing) { Change(m_Spacing.y, spacing); }
  /// The next update lays the list out and binds every shown item anew.
  void ForceRefresh() { m_Recalculate = m_IsChangedInPass = true; }

  Handle<SceneObject> itemTemplate() const { return m_Template.object; }
  /// Another one destroys all instances, and shows with the next recalculation.
  void set_itemTemplate(Handle<SceneObject> object);
  const std::string& templateAsset() const { return m_Template.assetName; }
  void set_templateAsset(std::string name) { m_Template.assetName = std::move(name); }
  void LoadTemplateAsset();
  /// Before the start: makes the layout custom, with a slot for each {x, y, scale} of the table.
  void CreateCustomByLua(LuaValue table);

  Vector2 velocity() const { return xScrollRect ? xScrollRect->velocity : Vector2::zero; }
  void set_velocity(Vector2 velocity);
  Vector2 itemSize() const { return m_ItemSize; }
  int GridConstraintCount() const { return m_GridConstraintCount; }
  /// Both parts fall as the user scrolls right or down.
  Vector2 scrollOffset() const { return m_ScrollOffset; }
  Handle<RectTransform> content() const { return m_Content; }
  Handle<RectTransform> viewRect() const { return m_Viewport; }
  /// Those shown, by index.
  const Items& listItems() const { return m_ListItems; }
  /// Null unless the index is shown.
  virtual Item GetItemRenderer(int index) const;

  /// The content position that brings the index to the start of the view.
  Vector2 GetItemPositionByIndex(int index) const;
  /// Waits for a recalculation that is due.
  void ScrollToIndex(int index, float smoothTime, bool center, float offsetX, float offsetY);
  /// By the shortest way that shows the whole item.
  void ScrollToVisible(int index, float smoothTime);

  /// Destroys all instances, without an event.
  void ClearAll();
  void ClearEvent() override;
  void OnEndDrag(PointerEventData& event) override;

  /// The `waitCreateCount` of lists that wake without one.
  static inline int GloablFrameCreateCount = 0;

  /// Without one, that of its own object.
  Handle<XScrollRect> xScrollRect;
  /// At most so many instances are made in a frame; 0 makes them at once.
  int waitCreateCount = 0;
  /// Used up, from the front, before the template is instantiated.
  std::vector<Handle<SceneObject>> preCreateItemSceneObject;
  /// Whether drags on items are reported as moves.
  bool isOpenDraw = false;
  bool isUpdateRendererLua = true;

  /// A new instance. A deferred one gets no other event.
  ListEvent onCreateRenderer;
  ListEvent onUpdateRenderer;
  ListEvent onRecycleRenderer;
  // With the instance id. The first does not follow a creation.
  ListEventLua onUpdateRendererLua;
  ListEventLua onRecycleRendererLua;
  /// With 0, after each recalculation.
  ListEventLua onUpdatePost;
  /// An item was dragged from one index to another.
  ListEventLua2 onDrawPostRenderer;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  virtual void OnScrollValueChanged(Vector2 normalizedPosition);

 private:
  template <class>
  friend struct Bindings;

  struct SlotInfo {
    Vector2 position;
    float scale = 1;
  };

  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) ForceRefresh();
  }
  bool isCustom() const { return m_ListLayout == ListLayout::Custom; }
  /// Asked again after every event, as a listener may have changed it.
  bool canShowItems() const { return m_Template && m_Content && m_Viewport && !isDestroyed(); }
  ListGeometry geometry() const;
  static void PinToTopLeft(RectTransform& rect);

  // Setting up and laying out.
  void Initialize();
  void CollectSlots();
  /// One at a time: a pass that a listener sets off is left out.
  void RunPass(void (XListView::*pass)());
  void RecalculateView();
  void CalculateItemSize();
  void CalculateContentSize();
  void UpdateView();
  void UpdateLines();
  void UpdateCustomLayout();

  // The life of items.
  Item UpdateVisibleItem(int index, Vector2 offset);
  Item CreateItemRenderer(int index, Vector2 offset);
  Item TakeFromPool();
  void Reuse(const Item& item, int index, Vector2 offset);
  /// False when there is no instance to be had.
  bool Instantiate(const Item& item, int index, Vector2 offset);
  void CreateWaitingItems();
  Handle<SceneObject> CreateItemSceneObject(Transform& parent);
  Transform& GetCreateItemParent(int index) const;
  void OnItemRendererCreate(Vector2 offset, const Item& item);
  void UpdateItemPosition(Vector2 offset, const ListItemRenderer& item) const;
  void FireUpdate(const Item& item) const;
  void Recycle(int index);
  void Park(const ListItemRenderer& item) const;

  // Scrolling and dragging.
  void DelayScroll();
  void OnEndDrag_planA();
  void OnEndDrag_planB(const PointerEventData& event);

  WidgetTemplate m_Template;
  ListLayout m_ListLayout = ListLayout::Vertical;
  GridConstraint m_GridConstraint = GridConstraint::ColumnCount;
  int m_GridConstraintCount = 2;
  Vector2 m_Spacing;
  ePlan_OnEndDrag OnEndDrag_Plan = ePlan_OnEndDrag::planA;
  /// Items that leave the view are not recycled.
  bool m_IsCacheItem = false;
  /// Recycled items are deactivated in place of being parked.
  bool m_RecycleDeActive = false;
  /// The content keeps its layer.
  bool m_IsBatch = false;
  // Screens may hold these two, but an item always has the template's size.
  bool m_ControllChildSize = false;
  Vector2 m_CellSize{100, 100};

  Handle<RectTransform> m_Viewport, m_Content;
  std::vector<Handle<Transform>> m_CustomParents;
  std::optional<std::vector<SlotInfo>> m_CustomInfoByLua;
  Handle<LayoutGroup> m_ContentLayoutGroup;

  int m_DataCount = 0;
  Vector2 m_ItemSize;
  Vector2 m_ScrollOffset;
  bool m_Recalculate = false;
  bool m_IsInPass = false;
  bool m_IsChangedInPass = false;
  /// It scrolled while creations were pending.
  bool m_IsViewBehind = false;

  Items m_ListItems;
  Items m_WaitCreateList;
  std::deque<Item> m_RecyclePool;
  /// The indexes that a pass is about to recycle.
  std::vector<int> m_Temp;

  bool m_IsScroll = false;
  Vector2 m_ScrollPos;
  float m_ScrollTime = 0;
};

}  // namespace waystone
