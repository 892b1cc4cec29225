/*
 * Derives a rectangle and a local position from anchors, pivot, size delta and anchored position.
 * Setters store their value and end in Place, which reads the parent's rectangle through
 * anchoredArea and carries a changed rectangle down to the children.
 */
#include "engine/objects/rect_transform.h"

#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

void RequireFinite(Vector2 value) {
  if (!Vector3(value).isFinite()) throw Error("the rectangle value {0} is not finite", value);
}

}  // namespace

RectTransform::RectTransform() { set_type(ClassOf<Transform>()); }

void RectTransform::BecomeRect() {
  if (std::exchange(m_IsRect, true)) return;
  set_type(ClassOf<RectTransform>());
  // Place adds the anchor point to this, so the object stays where it was if that point is the
  // parent's origin, as with a centred parent pivot.
  m_State.anchoredPosition = localPosition().xy();
  Place();
}

void RectTransform::CopyFrom(const RectTransform& original) {
  m_LocalPosition = original.m_LocalPosition;
  m_LocalRotation = original.m_LocalRotation;
  m_LocalScale = original.m_LocalScale;
  MarkStale();
  if (!original.m_IsRect) return;
  BecomeRect();
  m_State = original.m_State;
  Place();
}

void RectTransform::Change(Vector2& value, Vector2 wanted) {
  RequireFinite(wanted);
  if (std::exchange(value, wanted) != wanted) Place();
}

void RectTransform::set_anchoredPosition3D(Vector3 position) {
  set_localPosition(Vector3(localPosition().xy(), position.z));
  set_anchoredPosition(position.xy());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // One test covers both corners, as a difference with an infinite or NaN part is never finite.
  RequireFinite(max - min);
  m_State.sizeDelta = max - min;
  m_State.anchoredPosition = min + Scale(max - min, pivot());
  Place();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int index = static_cast<int>(axis);
  Vector2 delta = sizeDelta();
  // With a parent 200 wide and anchors at 0 and 1, a wanted width of 150 gives a delta of -50.
  delta[index] = size - anchoredArea().size()[index];
  set_sizeDelta(delta);
}

Rect RectTransform::anchoredArea() const {
  const RectTransform* parent = m_Parent ? m_Parent->asRect() : nullptr;
  const Rect area = parent ? parent->rect() : Rect();
  return {area.min() + Scale(area.size(), anchorMin()), Scale(area.size(), anchorMax() - anchorMin())};
}

Vector2 RectTransform::anchorPoint() const {
  const Rect area = anchoredArea();
  return area.min() + Scale(area.size(), pivot());
}

void RectTransform::Place() {
  MoveLocally(Vector3(anchorPoint() + anchoredPosition(), localPosition().z));
  const Vector2 size = anchoredArea().size() + sizeDelta();
  const Rect rect(-Scale(size, pivot()), size);
  // A move alone stops here, since children are placed by this rectangle and not by where it lies.
  // The new one is stored before they are placed, because they read it from their parent.
  if (std::exchange(m_Rect, rect) == rect) return;
  // By index: the callbacks below may change the children.
  for (size_t i = 0; i < m_Children.size(); ++i) {
    if (RectTransform* child = m_Children[i]->asRect()) child->Place();
  }
  sceneObject().Notify(&Component::OnRectChanged);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = m_Rect;
  return {{{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

}  // namespace waystone
