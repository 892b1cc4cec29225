#include "ui/framework/layouts/xcircle_layout.h"

#include <cmath>

namespace waystone {

RectTransform& XCircleLayout::rectTransform() {
  if (!m_Rect) m_Rect = &sceneObject().GetOrAddComponent<RectTransform>();
  return *m_Rect;
}

// Only the horizontal step places; the vertical one has nothing left to do.
void XCircleLayout::Arrange(int axis) {
  if (axis == 0) RefreshLayout();
}

void XCircleLayout::RefreshLayout() {
  RectTransform& own = rectTransform();
  std::vector<RectTransform*> shown;
  for (int i = 0; i < own.childCount(); ++i) {
    Transform& child = own.GetChild(i);
    if (RectTransform* rect = child.asRect(); rect && child.sceneObject().activeInHierarchy())
      shown.push_back(rect);
  }
  if (shown.empty()) return;
  radian = 6.2831855f / static_cast<float>(shown.size());
  radiusX = own.rect().width / 2;
  radiusY = own.rect().height / 2;
  for (size_t k = 0; k < shown.size(); ++k) {
    const float angle = radian * static_cast<float>(k);
    shown[k]->set_localPosition({std::sin(angle) * radiusX, std::cos(angle) * radiusY, 0});
  }
}

}  // namespace waystone
