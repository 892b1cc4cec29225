/*
 * Stores a local pose per transform and derives the world matrix, its inverse and the world
 * rotation from it when they are read. A pose write goes through MarkStale, which marks the
 * derived values out of date down the tree and tells watching components; the Compute methods
 * later climb to the nearest fresh ancestor and compose from there. Changes of parent run through
 * Move, which links first, then restores the pose, and notifies last. Sibling lists belong to the
 * parent or, for roots, to the scene.
 */
#include "engine/objects/transform.h"

#include <algorithm>
#include <cstring>

#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/objects/sibling_order.h"
#include "engine/objects/transform_storage.h"

namespace waystone {
namespace {

void RequireFinite(Vector3 value, std::string_view what) {
  if (!value.isFinite()) throw Error("the {0} {1} is not finite", what, value);
}

/// a / b, or `fallback` along the axes where that is no number.
Vector3 Divide(Vector3 a, Vector3 b, Vector3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    // The finite test also catches a quotient that overflows: 1 / 1e-40 is too large for a float,
    // so that axis keeps its fallback.
    if (b[axis] != 0 && std::isfinite(a[axis] / b[axis])) fallback[axis] = a[axis] / b[axis];
  }
  return fallback;
}

/// 0 along the axes where a result overflowed.
Vector3 FiniteOrZero(Vector3 value) {
  for (int axis = 0; axis < 3; ++axis) {
    if (!std::isfinite(value[axis])) value[axis] = 0;
  }
  return value;
}

/// Undoes translating, rotating and scaling; an axis whose scale has no inverse goes to 0.
Matrix4x4 InverseTRS(Vector3 translation, const Quaternion& rotation, Vector3 scale) {
  // The rotation's inverse is its transpose; each of its rows then shrinks by its axis's scale.
  const Matrix4x4 turn = Matrix4x4::TRS(Vector3::zero, rotation, Vector3::one);
  const Vector3 x = turn.columns[0].xyz(), y = turn.columns[1].xyz(), z = turn.columns[2].xyz();
  const Vector3 shrink = Divide(Vector3::one, scale, Vector3::zero);
  Matrix4x4 inverse;
  for (int column = 0; column < 3; ++column) {
    inverse.columns[column] = Vector4(x[column] * shrink.x, y[column] * shrink.y, z[column] * shrink.z, 0);
  }
  // Translation was applied last, so its inverse passes through the turn and the shrinking. With
  // scale 2 and translation 4 along x, the column holds -(0.5 * 4) = -2, and the world point 6
  // goes back to 0.5 * 6 - 2 = 1.
  inverse.columns[3] = Vector4(-inverse.MultiplyVector(translation), 1);
  return inverse;
}

/// a * b, number for number as Matrix4x4's product makes it, four lanes at a time: composing a
/// skeleton's matrices is one such product a bone.
Matrix4x4 Product(const Matrix4x4& a, const Matrix4x4& b) {
  using Lanes = float __attribute__((ext_vector_type(4)));
  static_assert(sizeof(Lanes) == sizeof(Vector4));
  Lanes left[4];
  std::memcpy(left, a.columns.data(), sizeof(left));
  Matrix4x4 product;
  for (size_t j = 0; j < 4; ++j) {
    const Vector4& column = b.columns[j];
    // The sum runs from left to right; another grouping could change the last bits of the result.
    const Lanes lanes = left[0] * column.x + left[1] * column.y + left[2] * column.z + left[3] * column.w;
    std::memcpy(&product.columns[j], &lanes, sizeof(lanes));
  }
  return product;
}

}  // namespace

// The layout of a transform's fields on cache lines holds only where its slot begins on one.
static_assert(alignof(Transform) == c_CacheLineBytes && sizeof(RectTransform) % c_CacheLineBytes == 0);

// The size is passed on because a RectTransform, which is larger, is allocated here too.
void* Transform::operator new(size_t size) { return TransformStorage::Instance().Take(size); }
void Transform::operator delete(void* room) { TransformStorage::Instance().Give(room); }

Event<Transform&>& OnSiblingOrderChanged() {
  static Event<Transform&> event;
  return event;
}

void Transform::set_localPosition(Vector3 position) {
  // Checked before the write, so that a refused value leaves the old pose in place.
  RequireFinite(position, "position");
  MoveLocally(position);
  if (RectTransform* rect = asRect()) rect->AdoptLocalPosition();
}

// The bare write, without the finite check and without telling the rectangle. An equal value marks
// nothing, so watchers do not hear of it.
void Transform::MoveLocally(Vector3 position) {
  if (std::exchange(m_LocalPosition, position) != position) MarkStale();
}

void Transform::set_localRotation(const Quaternion& rotation) {
  // One sum tests all four: a NaN or an infinity in any of them makes it not finite.
  if (!std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w))
    throw Error("the rotation is not finite");
  const Quaternion unit = rotation.normalized();
  if (std::exchange(m_LocalRotation, unit) != unit) MarkStale();
}

void Transform::set_localScale(Vector3 scale) {
  RequireFinite(scale, "scale");
  if (std::exchange(m_LocalScale, scale) != scale) MarkStale();
}

void Transform::set_position(Vector3 position) {
  // Must come before the conversion, since InverseTransformPoint turns results that are not finite
  // into 0 and would hide the bad input.
  RequireFinite(position, "position");
  set_localPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::set_rotation(const Quaternion& rotation) {
  // World rotation is parent * local, so the local one is the parent's inverse * world.
  set_localRotation(m_Parent ? m_Parent->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
  const Matrix4x4& matrix = localToWorldMatrix();
  // A dot product with the object's own axis keeps the sign that a length would lose: for a scale
  // of -2 the column is -2 * right, which gives -2.
  return {Dot(matrix.columns[0].xyz(), right()), Dot(matrix.columns[1].xyz(), up()),
          Dot(matrix.columns[2].xyz(), forward())};
}

const Matrix4x4& Transform::ComputeMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
  // Reading the parent's matrix composes it first if it is stale, so a fresh matrix here implies
  // fresh ones above.
  m_Matrix = m_Parent ? Product(m_Parent->localToWorldMatrix(), local) : local;
  m_Stale &= ~c_StaleMatrix;
  return m_Matrix;
}

const Matrix4x4& Transform::ComputeInverse() const {
  const Matrix4x4 above = m_Parent ? m_Parent->toLocal() : Matrix4x4();
  // A grouping node's identity pose leaves the chain above as it is.
  if (m_LocalPosition == Vector3::zero && m_LocalRotation == Quaternion::identity &&
      m_LocalScale == Vector3::one) {
    m_Inverse = above;
  } else {
    const Matrix4x4 local = InverseTRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // The inverse of parent * local is the local inverse * the parent's, so the point passes
    // through the chain above first. With the parent at 10 and this at 2, world 15 becomes 5, then
    // 3.
    m_Inverse = m_Parent ? local * above : local;
  }
  m_Stale &= ~c_StaleInverse;
  return m_Inverse;
}

Quaternion Transform::ComputeRotation() const {
  m_Rotation = m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
  m_Stale &= ~c_StaleRotation;
  return m_Rotation;
}

// Everything below a stale transform is stale already: a child composes each of the three from its
// parent's. Watchers watch the pose, and hear of a move once it was read since they last heard; a
// world-to-local matrix that only a write to a child read is no news to them.
void Transform::MarkStale() {
  // The bits are set before the watchers are called, so a watcher that reads the pose gets the new
  // one.
  const uint8_t was = std::exchange(m_Stale, c_StaleAll);
  if (was == c_StaleAll) return;
  // With `was` at 3, matrix and rotation were both stale already and only the inverse had been
  // read: watchers stay silent, yet the children are still marked. With `was` at 4 the pose had
  // been read, so they are told.
  if ((was & c_StalePose) != c_StalePose && m_MayBeWatched) {
    bool watched = false;
    for (Component* component : sceneObject().components()) {
      if (component->m_WatchesTransform && component->m_Awake) component->OnTransformChanged();
      // A watcher that is not awake counts as well, or it would miss later moves once it wakes.
      watched |= component->m_WatchesTransform;
    }
    m_MayBeWatched = watched;
  }
  if (!m_MayHaveChildren) return;
  // Unlink leaves the flag set when the last child goes; the next mark that gets here clears it.
  m_MayHaveChildren = !m_Children.empty();
  for (Transform* child : m_Children) child->MarkStale();
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return FiniteOrZero(toLocal().MultiplyPoint(point));
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  return FiniteOrZero(toLocal().MultiplyVector(vector));
}

void Transform::Translate(Vector3 offset, Space space) {
  // The offset is turned but not scaled: below a parent of scale 2, an offset of 1 still moves it
  // 1 in the world.
  set_position(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 angles, Space space) {
  if (space == Space::Self) {
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    set_localRotation(m_LocalRotation * Quaternion::Euler(angles));
  } else {
    set_rotation(Quaternion::Euler(angles) * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  TurnAround(point, Quaternion::AngleAxis(angle, axis));
}

Vector3 Transform::TurnAround(Vector3 point, const Quaternion& turn) {
  if (m_Parent || m_IsRect) {
    set_position(point + turn * (position() - point));
    set_rotation(turn * rotation());
    // Read back instead of returning the target, because a parent with a zero scale may keep it
    // from being reached.
    return position();
  }
  // A root's pose is its local one: it takes both at once, and its watchers hear of it once.
  const Vector3 turned = point + turn * (m_LocalPosition - point);
  const Quaternion rotated = turn * m_LocalRotation;
  // Both values are checked before either is written, so an error changes nothing.
  RequireFinite(turned, "position");
  if (!std::isfinite(rotated.x + rotated.y + rotated.z + rotated.w))
    throw Error("the rotation is not finite");
  const Quaternion unit = rotated.normalized();
  const bool moved = std::exchange(m_LocalPosition, turned) != turned;
  // The exchange has to stand left of `||`: behind a true `moved` it would be skipped and the
  // rotation lost.
  if ((std::exchange(m_LocalRotation, unit) != unit) || moved) MarkStale();
  return turned;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
  const Vector3 direction = (target - position()).normalized();
  if (direction != Vector3::zero) set_rotation(Quaternion::LookRotation(direction, up));
}

void Transform::SetParent(Handle<Transform> parent, bool keepWorldPose) {
  Transform* const wanted = parent.Get();
  if (wanted == m_Parent) return;
  if (sceneObject().m_Dying) throw Error("\"{0}\" is being destroyed and cannot change its parent", name());
  if (wanted && wanted->sceneObject().m_Dying)
    throw Error("the parent \"{0}\" is being destroyed", wanted->name());
  // Also refuses the transform itself as parent, since IsChildOf is true for itself.
  if (wanted && wanted->IsChildOf(*this)) throw Error("\"{0}\" cannot be put below itself", name());
  Scene& scene = (wanted ? wanted : this)->sceneObject().scene();
  // An object that leaves its parent while their scene unloads becomes a root of the active scene
  // instead of the one going away.
  Move(wanted, scene.m_Unloading && !wanted ? Scene::active() : scene, keepWorldPose);
}

void Transform::Move(Transform* parent, Scene& scene, bool keepWorldPose) {
  // Pose and scale depend on the old parent, so they are read before the link is cut.
  const WorldPose pose = world();
  const Vector3 scale = lossyScale();
  Transform* const previous = m_Parent;

  // Has to run while parent and scene are still the old ones, because they decide which list it is
  // removed from.
  Unlink();
  m_Parent = parent;
  sceneObject().SetScene(scene);
  // Taken after SetScene, since a root's siblings are the roots of its scene.
  m_SiblingSlot = Count(siblings());
  siblings().push_back(this);
  if (m_Parent) m_Parent->m_MayHaveChildren = true, m_Parent->ChangeSubtree();
  // Reading world() above left matrix and rotation fresh, so this mark does not stop at the early
  // return and reaches the children.
  MarkStale();
  if (RectTransform* rect = asRect()) rect->Place();
  if (keepWorldPose) RestorePose(pose, scale);

  // Callbacks come last, when parent, list, scene and pose agree again.
  sceneObject().RefreshActivity();
  sceneObject().NotifyTree(&Component::OnParentChanged);
  if (previous) previous->sceneObject().Notify(&Component::OnChildrenChanged);
  if (parent) parent->sceneObject().Notify(&Component::OnChildrenChanged);
}

void Transform::RestorePose(const WorldPose& pose, Vector3 scale) {
  const Vector3 position = pose.matrix.columns[3].xyz();
  if (position.isFinite()) set_position(position);
  set_rotation(pose.rotation);
  const Vector3 ownScale = m_LocalScale;
  // With a local scale of 1, lossyScale shows what the parents contribute along the axes just
  // restored, so the rotation has to be set first. For a wanted 6 below a parent of 2 it reads 2,
  // and the local scale becomes 3. Where the parents give 0, the old local scale stays.
  set_localScale(Vector3::one);
  set_localScale(Divide(scale, lossyScale(), ownScale));
}

TransformList& Transform::siblings() const {
  return m_Parent ? m_Parent->m_Children : sceneObject().scene().m_Roots;
}

void Transform::Unlink() {
  TransformList& list = siblings();
  if (const int slot = SlotAmong(list); slot >= 0 && m_Parent && m_Parent->m_ChildrenInAnyOrder) {
    // The last child fills the gap: taking B from A, B, C, D leaves A, D, C, and D's slot becomes
    // 1.
    list[slot] = list.back();
    list[slot]->m_SiblingSlot = slot;
    list.pop_back();
  } else if (slot >= 0) {
    // Keeps the order but leaves the slots of later siblings one too high; SlotAmong notices and
    // searches.
    list.erase(list.begin() + slot);
  }
  // Stamps the old chain, so it must precede the reset of the parent.
  if (m_Parent) m_Parent->ChangeSubtree();
  m_Parent = nullptr;
}

// One stamp for the whole chain: a reader of any of them sees it differ from what it kept.
void Transform::ChangeSubtree() {
  const uint32_t version = NextSubtreeVersion();
  for (Transform* node = this; node; node = node->m_Parent) node->m_SubtreeVersion = version;
}

Transform& Transform::root() { return m_Parent ? m_Parent->root() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Handle<Transform> Transform::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  for (Transform* child : m_Children) {
    if (child->name() != step) continue;
    // Each step names a direct child. Where siblings share a name and the rest is not below the
    // first, the next one is tried.
    if (const Handle<Transform> found = child->Find(rest)) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const int slot = SlotAmong(siblings());
  // One past the end means it is not in the list, which SetSiblingIndex takes as a reason to do
  // nothing.
  return slot < 0 ? Count(siblings()) : slot;
}

// Where it was put, if it is still there; else from the back, where a new object still is.
int Transform::SlotAmong(const TransformList& list) const {
  if (m_SiblingSlot >= 0 && m_SiblingSlot < Count(list) && list[m_SiblingSlot] == this) return m_SiblingSlot;
  const auto found = std::find(list.rbegin(), list.rend(), this);
  // The distance to rend counts from 1: in a list of four, the last element is at distance 4 and
  // gives index 3.
  return found == list.rend() ? -1 : static_cast<int>(list.rend() - found) - 1;
}

void Transform::SetSiblingIndex(int index) {
  TransformList& list = siblings();
  const int current = GetSiblingIndex();
  index = Clamp(index, 0, Count(list) - 1);
  if (index == current || current == Count(list)) return;
  list.erase(list.begin() + current);
  // The index counts in the list without this transform, so it ends up exactly there: moving A to
  // 2 in A, B, C, D gives B, C, A, D.
  list.insert(list.begin() + index, this);
  if (m_Parent) m_Parent->ChangeSubtree();
  // Roots raise this event too, while the notification after it needs a parent.
  OnSiblingOrderChanged().InvokeGuarded(*this);
  if (m_Parent) m_Parent->sceneObject().Notify(&Component::OnChildrenChanged);
}

RectTransform* Transform::asRect() { return m_IsRect ? static_cast<RectTransform*>(this) : nullptr; }

void Transform::DestroyImmediate() {
  // On a transform that is already destroyed the call does nothing.
  if (!isDestroyed()) throw Error("the transform of \"{0}\" cannot be destroyed; destroy its object", name());
}

}  // namespace waystone
