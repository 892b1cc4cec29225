#include "engine/canvas/layout/linear_layout_group.h"

namespace waystone {

LayoutGroup::Needs LinearLayoutGroup::NeedsOf(const RectTransform& child, int axis) const {
  const float ownSize = child.rect().size()[axis];
  Needs needs{ownSize, ownSize, 0};
  if (m_Controls[axis]) {
    needs = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
  }
  if (m_Expands[axis]) needs.flexible = std::max(needs.flexible, 1.0f);
  return needs;
}

LayoutGroup::Needs LinearLayoutGroup::MeasureChildren(int axis) {
  const bool isInLine = axis == m_MainAxis;
  const auto add = [&](float& total, float size) { total = isInLine ? total + size : std::max(total, size); };
  const float gaps = isInLine ? m_Spacing * static_cast<float>(std::max(Count(children()) - 1, 0)) : 0;
  Needs total{gaps, gaps, 0};
  for (const Handle<RectTransform>& child : children()) {
    const Needs needs = NeedsOf(*child, axis);
    add(total.min, needs.min);
    add(total.preferred, needs.preferred);
    add(total.flexible, needs.flexible);
  }
  return total;
}

void LinearLayoutGroup::ArrangeChildren(int axis, const Needs& needs) {
  axis == m_MainAxis ? ArrangeInLine(axis, needs) : ArrangeAcross(axis);
}

void LinearLayoutGroup::ArrangeInLine(int axis, const Needs& total) {
  const float towardPreferred = InverseLerp(total.min, total.preferred, room(axis));
  const float leftOver = std::max(room(axis) - total.preferred, 0.0f);
  const float perShare = total.flexible > 0 ? leftOver / total.flexible : 0;
  float position = total.flexible > 0 ? 0 : leftOver * alignment(axis);
  for (int i = 0; i < Count(children()); ++i) {
    RectTransform& child = *children()[i];
    const Needs needs = NeedsOf(child, axis);
    const float cellSize = Lerp(needs.min, needs.preferred, towardPreferred) + needs.flexible * perShare;
    PlaceInCell(child, axis, position, cellSize);
    position += cellSize + m_Spacing;
  }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
  for (int i = 0; i < Count(children()); ++i) {
    RectTransform& child = *children()[i];
    const Needs needs = NeedsOf(child, axis);
    const float cellSize = Clamp(room(axis), needs.min, needs.flexible > 0 ? c_Infinity : needs.preferred);
    PlaceInCell(child, axis, (room(axis) - cellSize) * alignment(axis), cellSize);
  }
}

void LinearLayoutGroup::PlaceInCell(RectTransform& child, int axis, float position, float cellSize) const {
  const float size = m_Controls[axis] ? cellSize : child.rect().size()[axis];
  Place(child, axis, position + (cellSize - size) * alignment(axis), size);
}

}  // namespace waystone
