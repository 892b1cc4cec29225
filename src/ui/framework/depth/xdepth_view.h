#pragma once

#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// A short list with a false sense of depth: one item a data index, all made at once, item i at the
/// origin of the i-th slot that the screen's designer placed in the content. Items beyond the slots go
/// under the content itself. Its end fires no `onDestroy`.
class XDepthView : public XView {
 public:
  using Item = XListView::Item;

  Handle<XScrollRect> xScrollRect() const { return m_ScrollRect; }
  void set_xScrollRect(Handle<XScrollRect> scroll) { m_ScrollRect = scroll; }
  Handle<RectTransform> content() const { return m_Content; }
  int dataCount() const { return m_DataCount; }
  /// Makes nothing until `ForceRefresh`.
  void set_dataCount(int count) { m_DataCount = count; }
  const SlotMap<int, Item>& listItems() const { return m_ListItems; }
  std::vector<Handle<RectTransform>>& templateParents() { return m_TemplateParents; }

  /// Makes the items that are missing, then binds every one anew.
  void ForceRefresh();
  void ScrollToIndex(int index, float smoothTime);
  /// The content position that brings the item's slot to the middle of the view; zero without one.
  Vector2 GetItemPositionByIndex(int index) const;
  /// Destroys every item and forgets the slots.
  void ClearAll();

  Handle<SceneObject> m_Template;
  /// Text that the names of the slots contain.
  std::string m_Template_ParentName;

  XListView::ListEvent onCreateRenderer;
  XListView::ListEventLua onUpdateRendererLua;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  void CreateItem();

  Handle<XScrollRect> m_ScrollRect;
  Handle<RectTransform> m_Content;
  int m_DataCount = 0;
  std::vector<Handle<RectTransform>> m_TemplateParents;
  SlotMap<int, Item> m_ListItems;
  std::vector<int> m_Keys;
};

/// On an item or slot of a depth list: whenever the scroll rectangle moves, scales it and shifts it
/// sideways in proportion to its height above a target, and shifts it down with the scroll position.
class XDepthSize : public Component {
 public:
  Handle<XScrollRect> xScrollRect() const { return m_ScrollRect; }
  void set_xScrollRect(Handle<XScrollRect> scroll) { m_ScrollRect = scroll; }
  // A change of one of these recomputes the ratios at once.
  Handle<RectTransform> target() const { return m_Target; }
  void set_target(Handle<RectTransform> target) { Change(m_Target, target); }
  float mrhpa() const { return m_Mrhpa; }
  void set_mrhpa(float value) { Change(m_Mrhpa, value); }
  float multiple() const { return m_Multiple; }
  void set_multiple(float value) { Change(m_Multiple, value); }
  float offsetX() const { return m_OffsetX; }
  void set_offsetX(float value) { Change(m_OffsetX, value); }
  float squareRatio() const { return square_Ratio; }
  void set_squareRatio(float value) { Change(square_Ratio, value); }

  void SetSize();
  /// The position is read from the scroll rectangle: 0 without one.
  void ChangeSize(Vector2 normalizedPosition);

 protected:
  void OnWake() override;

 private:
  template <class>
  friend struct Bindings;

  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) SetSize();
  }
  /// The target's height, or the screen's without one.
  float referenceHeight() const;

  Handle<XScrollRect> m_ScrollRect;
  Handle<RectTransform> rect;
  Handle<RectTransform> m_Target;
  /// The scale at the target's origin line.
  float m_Mrhpa = 1;
  /// The scale one reference height above it.
  float m_Multiple = 1;
  /// The sideways shift one reference height above it.
  float m_OffsetX = 0;
  /// The downward shift a unit of scroll position.
  float square_Ratio = 0;
  float multiple_Ratio = 1;
  float offsetX_Ratio = 0;
  float item_Y = 0;
};

}  // namespace waystone
