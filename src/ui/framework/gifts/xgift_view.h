#pragma once

#include <map>

#include "engine/objects/routine.h"
#include "ui/framework/lists/item_pool.h"
#include "ui/framework/lists/xlist_view.h"
#include "ui/framework/views/widget_template.h"

namespace waystone {

/// An item record of a reward reveal.
class GiftItemRenderer : public XListView::ListItemRenderer {
 public:
  bool isAnimationStart = false;
};

/// A grid of rewards that appear one after another, `totalRow` to a line, the last line centred when
/// it is not full. While they appear the content grows line by line and the view follows the newest;
/// afterwards items that scroll out are taken back and made again when they return. Its end fires no
/// `onDestroy`.
///
///   gifts.totalRow = 5; gifts.dataCount = #rewards
///   gifts.onUpdateRendererLua:Add(function(id) icons[id]:Show(rewards[...]) end)
///   gifts:PlayGiftAnim()
class XGiftView : public XView {
 public:
  using Item = XListView::Item;
  using ListEvent = XListView::ListEvent;
  using ListEventLua = XListView::ListEventLua;

  static constexpr std::string_view c_DefaultTemplateAsset = "GUI_Good_Item.tpl";

  XGiftView() { m_Template.assetName = c_DefaultTemplateAsset; }

  int dataCount() const { return m_DataCount; }
  /// A change counts the lines again; 0 takes every item back.
  void set_dataCount(int count);
  int totalRow() const { return m_TotalRow; }
  /// The same, and 0 also ends a reveal under way.
  void set_totalRow(int count);
  /// When zero, the template's size, read once.
  Vector2 itemSize();
  void set_itemSize(Vector2 size) { m_itemSize = size; }
  const std::string& templateAsset() const { return m_Template.assetName; }
  void set_templateAsset(std::string name) { m_Template.assetName = std::move(name); }
  Handle<SceneObject> itemTemplate() const { return m_Template.object; }
  void set_itemTemplate(Handle<SceneObject> object) { m_Template.object = object; }

  /// Starts the reveal from the first item, or at the start step when the scroll rectangle is not known.
  void PlayGiftAnim();
  /// Loads `templateAsset` in place of the template, then plays, whatever the outcome.
  void LoadTemplateAsset();
  /// Destroys every item, shown or parked.
  void ClearAll();

  bool IsAnimationEnd = true;
  int m_FastCount = 10;
  Vector2 m_Size{128, 100};
  float m_DelayTime = 0.12f;
  float m_FastDelayTime = 0.08f;
  bool m_RecycleDeActive = false;
  Handle<XScrollRect> m_ScrollView;

  ListEvent onUpdateRenderer;
  ListEvent onRecycleRenderer;
  ListEvent onCreateRenderer;
  ListEventLua onUpdateRendererLua;
  ListEventLua onRecycleRendererLua;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  static constexpr Vector3 c_RecyclePos{-999, -999, 0};
  static constexpr float c_FollowTime = 0.1f;

  RectTransform* content() const;
  void CountLines();
  void Initialize();
  Routine DelayCallRoutine();
  void PlayGiftAnimRecursion(int i);
  Vector2 RevealPosition(int i) const;
  Item CreateItemRenderer(int index, Vector2 position);
  Item TakeOrMake(int index);
  void OnScrollValueChanged(Vector2 value);
  void UpdateHorizontalAndVertical();
  bool IsVistable(Vector2 position) const;
  void Recycle(int index);
  void Recycles();

  WidgetTemplate m_Template;
  int m_DataCount = 0;
  int m_TotalRow = 0;
  Vector2 m_itemSize;
  int m_TotalLine = 0;
  float delayTime = 0;
  float m_RenderHigt = 86;
  Routine routine;
  std::map<int, Item> m_ListItems;
  std::map<int, Vector2> m_ListItemPositions;
  RecyclePool<int, Item> m_RecyclePool;
  Vector2 curScrollPos;
  bool b_IsStartPlayGiftAnim = false;
  std::vector<int> m_Keys;
};

}  // namespace waystone
