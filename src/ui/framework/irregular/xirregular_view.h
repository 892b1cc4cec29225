#pragma once

#include <deque>
#include <map>

#include "ui/framework/lists/item_pool.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// One instance of an irregular list, and the item that it shows.
class IrregularItemRenderer {
 public:
  int index() const { return m_Index; }
  int instanceID() const { return m_InstanceID; }
  Handle<SceneObject> sceneObject() const { return m_SceneObject; }
  Handle<RectTransform> transform() const { return m_Transform; }
  void SetData(int index, Handle<SceneObject> sceneObject, int templateIndex);
  /// Also places the instance there.
  void SetPos(Vector2 at, int index);
  void Destroy() const;

  int templateIdx = 0;
  /// The last place given.
  Vector2 offset;

 private:
  int m_Index = 0;
  int m_InstanceID = 0;
  Handle<SceneObject> m_SceneObject;
  Handle<RectTransform> m_Transform;
};

/// Where one item of an irregular list lies, and the instance bound while it is in view.
struct IrregularItemRect {
  Vector2 size;
  /// Its top-left corner in the content, y falling downward.
  Vector2 pos;
  bool visible = false;
  std::shared_ptr<IrregularItemRenderer> render;
  /// The bound instance has been announced.
  bool isRefresh = false;
};

/// A pre-made instance of one template, set on the screen.
struct CachePreCreateObj {
  int templateIdx = 0;
  Handle<SceneObject> obj;
};

/// A virtualised list whose items come from several templates and so differ in size: in a row, a
/// column, a wrapping grid, or placed by the scripts. Only items in view have an instance; the others
/// are parked by template and reused. Rectangles are computed by `ForceRefresh` alone, so after a change
/// of `totalCount` scripts call it before the next update. A listener may refresh in mid-pass: the pass
/// then goes on over the new rectangles.
class XIrregularView : public XView {
 public:
  using ListLayout = XListView::ListLayout;
  using Renderer = std::shared_ptr<IrregularItemRenderer>;

  Handle<XScrollRect> xScrollRect() const { return m_ScrollRect; }
  void set_xScrollRect(Handle<XScrollRect> scroll) { m_ScrollRect = scroll; }
  Handle<RectTransform> viewRect() const { return m_Viewport; }
  Handle<RectTransform> content() const { return m_Content; }
  const std::vector<IrregularItemRect>& listItems() const { return m_listItems; }
  ListLayout IrregularListLayout() const { return m_ListLayout; }
  void set_IrregularListLayout(ListLayout layout) { m_ListLayout = layout; }
  void SetListLayOut(ListLayout layout) { m_ListLayout = layout; }

  /// Template numbers from 1, with commas between them. An empty text is ignored.
  void SetFormat(std::string_view str);
  /// Lays every item out now, and shows them with the next update.
  void ForceRefresh();
  /// Forgets the rectangles, leaving the instances as they are.
  void ClearAll() { m_listItems.clear(); }
  void Recycle(int /*idx*/) {}
  void ClearEvent() override;

  bool m_isTop = false;
  std::vector<Handle<SceneObject>> m_Template;
  int m_totalCount = 0;
  /// Of each item; items beyond it use template 0.
  std::vector<int> templateIndexs;
  float xSpace = 0;
  float ySpace = 0;
  std::vector<CachePreCreateObj> _cachePreCreateObjs;

  Event<Renderer, int> onCreateRenderer;
  Event<int> onUpdatePost;
  Event<int> onUpdateRendererLua;
  Event<int> onRecycleRendererLua;
  /// Not fired by this list.
  Event<> onCompleteLua;

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  static constexpr Vector3 c_PushedPos{9999, 9999, 0};
  /// Each item has a rectangle of its own, so a count is bounded.
  static constexpr int c_MaxItems = 1 << 20;

  bool scrollsSideways() const;
  Transform& itemParent() const;
  int TemplateIndexOf(int index) const;
  void InitAll();
  void OnScrollValueChanged(Vector2 value);

  void CalcContentSize();
  void ParkShown();
  Vector2 LayOut();
  Vector2 LayOutGrid(int along);
  void DisplayPass();
  void UpdateItem(int index);
  Renderer PopInstance(int index, Vector2 offset);
  void PushInstance(const Renderer& render);
  Handle<SceneObject> CreateItemSceneObject(SceneObject& itemTemplate, Transform& parent, int templateIndex);

  Handle<XScrollRect> m_ScrollRect;
  Handle<RectTransform> m_Viewport;
  Handle<RectTransform> m_Content;
  Handle<RectTransform> otherContent;
  Handle<RectTransform> m_transform;
  ListLayout m_ListLayout = ListLayout::Vertical;

  std::vector<IrregularItemRect> m_listItems;
  bool m_Recalculate = false;
  Rect s_viewRect;
  RecyclePool<int, Renderer> dieChildPool;
  std::map<int, std::vector<Renderer>> lifeChildPool;
  Vector2 curScrollPos;
  std::map<int, std::deque<Handle<SceneObject>>> preCreateItemSceneObjectDict;
  bool m_CachesTaken = false;
};

}  // namespace waystone
