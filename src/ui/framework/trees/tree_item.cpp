/*
 * Binds a tree node to a button object while the node has one. Show takes the object, hooks up the
 * click listener and lets PlayShowEffect place it; Hide undoes the binding. Placement reads
 * `fPosition`, so that has to be set before Show. Selection and expansion live in the item rather
 * than the button, and so outlast a Hide.
 */
#include "ui/framework/trees/tree_item.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "ui/controls/buttons/xbutton.h"

namespace waystone {

Vector2 ListTreeObj::size() {
  // Zero counts as unset: the template is asked again at each call until its size is not zero, and
  // after that its changes go unnoticed.
  if (m_size == Vector2::zero && transform()) m_size = transform()->rect().size();
  return m_size;
}

RectTransform* ListTreeObj::transform() {
  if (!m_rect && itemTemplate) m_rect = itemTemplate->transform().asRect();
  return m_rect.Get();
}

TreeItem::TreeItem() {
  // Made once, so that Show and Hide add and remove the same listener. It captures `this`, which
  // holds because items cannot be copied.
  m_ClickListener = [this] { OnClick(); };
}

void TreeItem::set_info(std::shared_ptr<TreeItemInfo> record) {
  m_info = std::move(record);
  // The cached leaf belongs to the old record's subtree.
  lastInfo = nullptr;
}

void TreeItem::set_isSelected(bool selected) {
  beSelected = selected;
  if (button) button->set_isSelected(selected);
}

float TreeItem::with() const { return transfrom ? transfrom->rect().width : defaultSize.x; }

float TreeItem::height() const { return transfrom ? transfrom->rect().height : defaultSize.y; }

bool TreeItem::enableSelect() const { return button && button->enableSelect; }

void TreeItem::set_enableSelect(bool enabled) const {
  if (button) button->enableSelect = enabled;
}

void TreeItem::Show(Handle<SceneObject> object, Handle<Transform> parent, bool needEffect, Rect viewRect,
                    bool invaild_scroll) {
  // A bound item has to be hidden before it can take another object.
  if (visible || !object) return;
  visible = true;
  needRefresh = false;
  sceneObject = object;
  transfrom = object->transform().asRect();
  object->SetActive(true);
  button = object->GetComponentInChildren<XButton>(true);
  if (!button) button = &object->AddComponent<XButton>();
  button->onClick.Add(m_ClickListener);
  button->set_group(nullptr);
  if (m_info) button->set_label(m_info->title);
  // The object may have served another node, so the button takes over this item's selection.
  button->set_isSelected(beSelected);
  PlayShowEffect(parent, needEffect, viewRect, invaild_scroll);
}

// Of the first depth, an item rises from below the view; a deeper one fades in where it stands.
void TreeItem::PlayShowEffect(Handle<Transform> parent, bool needEffect, Rect viewRect, bool invaild_scroll) {
  if (!transfrom) return;
  // The root is layer 0, so its direct children are layer 1. An item without a record counts as
  // deeper.
  const bool isFirstDepth = m_info && m_info->layer == 1;
  transfrom->SetParent(parent, false);
  transfrom->set_localRotation(Quaternion::identity);
  transfrom->set_localScale(Vector3::one);
  transfrom->set_localPosition(!invaild_scroll && isFirstDepth ? Vector3(0, viewRect.yMax() - height(), 0)
                                                               : Vector3::zero);
  // Only a layer 1 item with `needEffect` set and `invaild_scroll` unset glides; the rest are put
  // straight at `fPosition`.
  if (invaild_scroll || !isFirstDepth || !needEffect) {
    ApplyPos();
  } else {
    ApplyTweenPos();
  }
  // `needEffect` plays no part here: a deeper item fades in over half a second unless
  // `invaild_scroll` is set.
  if (invaild_scroll || isFirstDepth) return;
  CanvasGroup& group = sceneObject->GetOrAddComponent<CanvasGroup>();
  group.set_alpha(0);
  GraphicTweens::Fade(group, 1, c_FadeTime);
}

void TreeItem::Hide() {
  visible = false;
  if (button) {
    button->onClick.Remove(m_ClickListener);
    button->set_isSelected(false);
  }
  button = nullptr;
  needRefresh = false;
  // The click handler goes too, so each new binding needs it set again. The object's handle is
  // also lost here, so whoever pools the object must take it before calling Hide.
  onClick = nullptr;
  transfrom = nullptr;
  sceneObject = nullptr;
}

void TreeItem::ApplyPos() const {
  if (transfrom) transfrom->set_anchoredPosition(fPosition);
}

void TreeItem::ApplyTweenPos() const {
  if (transfrom) TransformTweens::LocalMoveAxis(*transfrom, 1, fPosition.y, c_TweenTime);
}

std::shared_ptr<TreeItemInfo> TreeItem::GetLastFirstInfo() {
  if (!lastInfo) lastInfo = NextFirstInfo(m_info);
  return lastInfo;
}

std::shared_ptr<TreeItemInfo> TreeItem::NextFirstInfo(std::shared_ptr<TreeItemInfo> record) {
  while (record && !record->list.empty() && record->list.front()) record = record->list.front();
  // From a root whose first child "0" has a first child "0_0" without children, the result is the
  // record of "0_0". A null record comes back as null.
  return record;
}

// Kept alive through the call, which may take the record back.
void TreeItem::OnClick() {
  const std::shared_ptr<TreeItem> self = weak_from_this().lock();
  if (onClick) onClick(self);
}

}  // namespace waystone
