#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class TreeItem;
class XButton;

/// One node of a tree menu as its text gives it. The derived members are written anew each time a
/// text is read. The flags govern the selection of its children, not of the node itself.
class TreeItemInfo {
 public:
  std::shared_ptr<TreeItemInfo> parent() const { return m_Parent.lock(); }
  void set_parent(const std::shared_ptr<TreeItemInfo>& record) { m_Parent = record; }
  std::shared_ptr<TreeItem> parent_item() const { return m_ParentItem.lock(); }
  void set_parent_item(const std::shared_ptr<TreeItem>& item) { m_ParentItem = item; }

  std::string title;
  /// Its children may be selected together.
  bool multiple = false;
  /// Its children take part in the one selection a depth across the whole tree.
  bool layerSele = false;
  /// A click on a selected child does not deselect it.
  bool notclickCancel = false;
  std::vector<std::shared_ptr<TreeItemInfo>> list;

  std::string key;
  /// Its place in its parent's list.
  int index = 0;
  /// In depth-first order; the root's is 0.
  int count = 0;
  /// The root's is 0.
  int layer = 0;

 private:
  std::weak_ptr<TreeItemInfo> m_Parent;
  std::weak_ptr<TreeItem> m_ParentItem;
};

/// One depth's template.
class ListTreeObj {
 public:
  /// Without one set, the template's size, read once.
  Vector2 size();
  RectTransform* transform();

  Handle<SceneObject> itemTemplate;
  Vector2 m_size;
  Vector2 gap;

 private:
  Handle<RectTransform> m_rect;
};

/// A node of a tree menu at run time, with the item that shows it while it has one. Records of nodes
/// that leave the tree are reused for others.
class TreeItem : public std::enable_shared_from_this<TreeItem> {
 public:
  using Action = Callback<void(std::shared_ptr<TreeItem>)>;

  TreeItem();
  TreeItem(const TreeItem&) = delete;

  const std::shared_ptr<TreeItemInfo>& info() const { return m_info; }
  /// Also forgets the first leaf found below it.
  void set_info(std::shared_ptr<TreeItemInfo> record);
  bool isSelected() const { return beSelected; }
  /// Also that of the button, while one is bound.
  void set_isSelected(bool selected);
  /// Of the item shown, else the size it would have.
  float with() const;
  float height() const;
  bool enableSelect() const;
  void set_enableSelect(bool enabled) const;
  int instanceID() const { return sceneObject ? sceneObject.instanceId() : 0; }

  /// Binds an item under `parent`; nothing while one is bound.
  void Show(Handle<SceneObject> object, Handle<Transform> parent, bool needEffect, Rect viewRect,
            bool invaild_scroll);
  /// Unbinds the item, which keeps its selection.
  void Hide();
  void PlayShowEffect(Handle<Transform> parent, bool needEffect, Rect viewRect, bool invaild_scroll);
  void ApplyPos() const;
  void ApplyTweenPos() const;
  /// The first leaf below it, following the first child each time; itself when it has none. Kept.
  std::shared_ptr<TreeItemInfo> GetLastFirstInfo();
  static std::shared_ptr<TreeItemInfo> NextFirstInfo(std::shared_ptr<TreeItemInfo> record);
  void OnClick();

  /// Its parent is expanded.
  bool isOpen = false;
  bool beSelected = false;
  /// The indexes of its children that are selected.
  std::vector<int> selectIndex;
  bool visible = false;
  bool needRefresh = false;
  Vector2 fPosition;
  Handle<RectTransform> transfrom;
  Handle<SceneObject> sceneObject;
  Vector2 defaultSize{100, 50};
  Vector2 gap;
  Handle<XButton> button;
  Action onClick;

 private:
  static constexpr float c_TweenTime = 0.2f;
  static constexpr float c_FadeTime = 0.5f;

  std::shared_ptr<TreeItemInfo> m_info;
  std::shared_ptr<TreeItemInfo> lastInfo;
  /// Added to the button's clicks; the one that Hide takes off.
  Callback<void()> m_ClickListener;
};

}  // namespace waystone
