#include "engine/canvas/layout/layout_group.h"

#include <algorithm>

#include "engine/canvas/layout/layout_element.h"

namespace waystone {

void LayoutGroup::OnEnable() {
  LayoutController::OnEnable();
  LayoutRebuilder::onBeforeRebuild().Add({this, &LayoutGroup::WatchChildren});
}

void LayoutGroup::OnDisable() {
  LayoutRebuilder::onBeforeRebuild().RemoveAllOf(*this);
  LayoutController::OnDisable();
}

void LayoutGroup::Measure(int axis) {
  GatherChildren();
  m_Needs[axis != 0] = MeasureChildren(axis);
}

void LayoutGroup::Arrange(int axis) {
  ArrangeChildren(axis, m_Needs[axis != 0]);
  m_Seen.clear();
  for (const Transform* child : transform().children()) m_Seen.push_back(Look(*child));
}

void LayoutGroup::GatherChildren() {
  m_Children.clear();
  for (Transform* child : transform().children()) {
    if (!child->asRect() || !child->sceneObject().activeSelf()) continue;
    const LayoutElement* element = EnabledOn<LayoutElement>(*child);
    if (!element || !element->ignoreLayout()) m_Children.emplace_back(child->asRect());
  }
}

LayoutGroup::SeenChild LayoutGroup::Look(const Transform& child) {
  const bool takesPart = child.asRect() && child.sceneObject().activeSelf();
  return {child.instanceId(), takesPart ? std::optional(child.asRect()->sizeDelta()) : std::nullopt};
}

void LayoutGroup::WatchChildren() {
  const auto isAsSeen = [](const Transform* child, const SeenChild& seen) { return Look(*child) == seen; };
  if (!std::ranges::equal(transform().children(), m_Seen, isAsSeen)) SetDirty();
}

float LayoutGroup::paddingAlong(int axis) const {
  return axis == 0 ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
}

float LayoutGroup::alignment(int axis) const {
  constexpr int c_Columns = 3;
  const int anchor = static_cast<int>(m_Alignment);
  return Clamp01(static_cast<float>(axis == 0 ? anchor % c_Columns : anchor / c_Columns) / 2);
}

void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) const {
  child.set_anchorMin(Vector2::up);
  child.set_anchorMax(Vector2::up);
  child.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
  Vector2 place = child.anchoredPosition();
  if (axis == 0) {
    place.x = m_Padding.left + position + size * child.pivot().x;
  } else {
    place.y = -(m_Padding.top + position + size * (1 - child.pivot().y));
  }
  child.set_anchoredPosition(place);
}

}  // namespace waystone
