#include "ui/framework/layouts/xlayout_loader_list.h"

#include <cmath>

#include "core/extensions/engine_extension.h"
#include "engine/base/format.h"
#include "engine/objects/frame.h"

namespace waystone {
namespace {

constexpr Vector2 c_TopLeft{0, 1};

void PinToTopLeft(RectTransform& rect) {
  rect.set_anchorMin(c_TopLeft);
  rect.set_anchorMax(c_TopLeft);
  rect.set_pivot(c_TopLeft);
}

}  // namespace

void XLayoutLoaderList::set_horizontalSpacing(float spacing) {
  if (std::exchange(m_Spacing.x, spacing) != spacing) ForceRefresh();
}

void XLayoutLoaderList::set_verticalSpacing(float spacing) {
  if (std::exchange(m_Spacing.y, spacing) != spacing) ForceRefresh();
}

void XLayoutLoaderList::OnWake() {
  XLayoutLoader::OnWake();
  Handle<Transform> found = transform().Find("Content");
  if (!found) found = &SceneObject::Create("Content").transform();
  EngineExtension::SetParentOEx(*found, &transform());
  RectTransform& rect = found->sceneObject().GetOrAddComponent<RectTransform>();
  content = &rect;
  PinToTopLeft(rect);
  rect.set_anchoredPosition(Vector2::zero);
}

void XLayoutLoaderList::AdjustAnchors(LayoutItemRenderer& item) {
  XLayoutLoader::AdjustAnchors(item);
  if (!item.transform) return;
  PinToTopLeft(*item.transform);
  item.transform->set_localScale(m_ChildScale);
}

void XLayoutLoaderList::RecalculateView() {
  XLayoutLoader::RecalculateView();
  if (Frame::isPlaying() && dataCount() > 0 && m_ListLayout == ListLayout::Grid) PlaceOnGrid();
}

// A count of 0 puts everything in one line; a negative one runs the other way, as the division does.
void XLayoutLoaderList::PlaceOnGrid() {
  const int n = m_GridConstraintCount;
  const std::vector<Item> items = listItems();
  for (int i = 0; i < Count(items); ++i) {
    const Item& item = items[i];
    if (!item->transform) continue;
    const Vector2 size = item->transform->rect().size();
    const int a = n == 0 ? i : i % n;
    const int b = n == 0 ? 0 : i / n;
    const auto f = [](int value) { return static_cast<float>(value); };
    const Vector2 position = m_GridConstraint == GridConstraint::RowCount
                                 ? Vector2((size.x + m_Spacing.x) * f(a), -((size.y + m_Spacing.y) * f(b)))
                                 : Vector2((size.x + m_Spacing.x) * f(b), -((size.y + m_Spacing.y) * f(a)));
    if (i + 1 == Count(items)) {
      const Vector2 total{size.x + position.x, size.y + std::abs(position.y)};
      if (content) content->set_sizeDelta(total);
      if (UpdateContentSize) UpdateContentSize(total.x, total.y);
    }
    item->transform->set_anchoredPosition(position);
    if (item->sceneObject) item->sceneObject->set_name(Format("ItemClone_{0}", i));
  }
}

void XLayoutLoaderList::OnDestroy() {
  XLayoutLoader::OnDestroy();
  UpdateContentSize = nullptr;
}

}  // namespace waystone
