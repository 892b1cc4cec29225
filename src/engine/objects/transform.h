#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/prefetch.h"
#include "engine/objects/component.h"
#include "engine/objects/transform_list.h"

namespace waystone {

class RectTransform;
class Scene;

enum class Space { World, Self };

/// The pose of a scene object and its place in the tree. Every object has exactly one, for life.
/// A position, rotation or scale that is not finite is an error.
class Transform : public Component {
 public:
  /// Transforms live in TransformStorage: those made one after another lie side by side.
  static void* operator new(size_t size);
  static void operator delete(void* room);

  /// Starts loading what a pose and its matrix read of the transform from memory without waiting
  /// for it: a walk over many asks for the next ones first, and their loads then overlap instead of
  /// queueing. Three cache lines: the children, the local pose with its marks, and the matrix.
  void Prefetch() const { PrefetchBetween(&m_Children, &m_Matrix + 1); }
  /// Only what writing the local pose touches, with the mark it leaves on those below: two cache
  /// lines, the children and the local pose. A walk that poses many transforms and reads their
  /// matrices only later, when the matrix's line would long have left the cache, asks for these.
  void PrefetchPose() const { PrefetchBetween(&m_Children, &m_Matrix); }
  /// Only what reading the world matrix touches once the pose is written: two cache lines.
  void PrefetchMatrix() const { PrefetchBetween(&m_Parent, &m_Matrix + 1); }
  Vector3 localPosition() const { return m_LocalPosition; }
  void set_localPosition(Vector3 position);
  Quaternion localRotation() const { return m_LocalRotation; }
  void set_localRotation(const Quaternion& rotation);
  Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
  void set_localEulerAngles(Vector3 angles) { set_localRotation(Quaternion::Euler(angles)); }
  Vector3 localScale() const { return m_LocalScale; }
  void set_localScale(Vector3 scale);

  /// A root's position is its local one: the matrix would only copy it.
  Vector3 position() const { return m_Parent ? localToWorldMatrix().columns[3].xyz() : m_LocalPosition; }
  void set_position(Vector3 position);
  Quaternion rotation() const { return (m_Stale & c_StaleRotation) ? ComputeRotation() : m_Rotation; }
  void set_rotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 angles) { set_rotation(Quaternion::Euler(angles)); }
  /// The scale along its own axes in the world; exact unless a scaled parent shears it.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  Vector3 forward() const { return rotation() * Vector3::forward; }
  void set_forward(Vector3 direction) { set_rotation(Quaternion::LookRotation(direction)); }

  const Matrix4x4& localToWorldMatrix() const {
    return (m_Stale & c_StaleMatrix) ? ComputeMatrix() : m_Matrix;
  }
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint(point); }
  Vector3 TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  // Along an axis of zero scale these two give 0. Both read a world-to-local matrix that is composed
  // when first read after a change of the chain above, so a child written many times costs one
  // product a write; a chain that nothing reads it of costs nothing for it.
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 InverseTransformVector(Vector3 vector) const;
  Vector3 InverseTransformDirection(Vector3 direction) const { return rotation().inverse() * direction; }

  void Translate(Vector3 offset, Space space = Space::Self);
  void Rotate(Vector3 angles, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  /// RotateAround by a turn made beforehand, for a caller that turns by the same one every frame;
  /// gives the new position.
  Vector3 TurnAround(Vector3 point, const Quaternion& turn);
  /// Does nothing when `target` is its own position.
  void LookAt(Vector3 target, Vector3 up = Vector3::up);

  /// A stamp of the tree at and below it: its members, their order and their names. It takes a new
  /// value, here and at every ancestor, when a child is added, removed or destroyed, when children
  /// are reordered and when an object is renamed; a pose, activity, layer or component never
  /// changes it. Moving a transform elsewhere changes its old and its new parent's, not its own:
  /// what lies below it is as it was. A reader keeps a SubtreeMark and knows in O(1) that nothing
  /// below changed, however deep the tree. Stamps come from one clock for all transforms, so a
  /// transform made where a destroyed one was never has that one's stamp. Each change costs a walk
  /// to the root.
  uint32_t subtreeVersion() const { return m_SubtreeVersion; }

  Handle<Transform> parent() const { return m_Parent; }
  /// Becomes the last child of `parent`, or a root. Without `keepWorldPose` the local values stay.
  /// Throws, changing nothing, for a cycle or a parent that is being destroyed.
  void SetParent(Handle<Transform> parent, bool keepWorldPose = true);
  Transform& root();
  /// Also true for itself.
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return Count(m_Children); }
  Transform& GetChild(int index) const { return *At(m_Children, index); }
  /// Good until the children change: a loop that calls out should use childCount and GetChild.
  std::span<Transform* const> children() const { return m_Children; }
  /// A descendant, active or not, by "name" or "a/b"; itself for "".
  Handle<Transform> Find(std::string_view path);

  int GetSiblingIndex() const;
  /// For a node that only holds many objects, such as a pool: taking a child out moves the last child
  /// into its place, so that it costs a constant however many there are. Off by default.
  void set_childrenInAnyOrder(bool any) { m_ChildrenInAnyOrder = any; }
  bool childrenInAnyOrder() const { return m_ChildrenInAnyOrder; }
  /// Clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  /// Null unless the object has a rectangle.
  RectTransform* asRect();
  const RectTransform* asRect() const { return const_cast<Transform*>(this)->asRect(); }

  /// An error: destroy the object.
  void DestroyImmediate() final;

 private:
  friend class RectTransform;
  friend class Scene;
  friend class SceneObject;

  /// Which of the composed values must be composed again when read, one bit each.
  enum : uint8_t { c_StaleMatrix = 1, c_StaleRotation = 2, c_StaleInverse = 4 };
  /// The two that make the pose that watchers watch, and all three.
  static constexpr uint8_t c_StalePose = c_StaleMatrix | c_StaleRotation;
  static constexpr uint8_t c_StaleAll = c_StalePose | c_StaleInverse;

  struct WorldPose {
    Matrix4x4 matrix;
    Quaternion rotation;
  };

  // A transform is never woken as its object's other components are, and needs no word of its own
  // moves: it never counts among the watchers.
  Transform() { m_WatchesTransform = false; }

  static uint32_t NextSubtreeVersion() { return ++s_SubtreeClock; }

  WorldPose world() const { return {localToWorldMatrix(), rotation()}; }
  /// The inverse of the local pose composed down the chain, with 0 along axes of zero scale; unlike
  /// worldToLocalMatrix it exists for every pose.
  const Matrix4x4& toLocal() const { return (m_Stale & c_StaleInverse) ? ComputeInverse() : m_Inverse; }
  // The matrix, its inverse and the rotation go stale together and are each composed when first read.
  const Matrix4x4& ComputeMatrix() const;
  const Matrix4x4& ComputeInverse() const;
  Quaternion ComputeRotation() const;
  void MoveLocally(Vector3 position);
  void MarkStale();
  TransformList& siblings() const;
  void Unlink();
  /// Its index in `list`, or -1.
  int SlotAmong(const TransformList& list) const;
  /// Gives it and every ancestor a new subtree version.
  void ChangeSubtree();
  /// To the end of the children of `parent`, or of the roots of `scene`.
  void Move(Transform* parent, Scene& scene, bool keepWorldPose);
  void RestorePose(const WorldPose& pose, Vector3 scale);

  // Transforms begin on a cache line (TransformStorage sees to it), and their fields lie on three
  // lines by who reads them. The first, after the component's fields: the children, which marking a
  // tree stale walks, and the world rotation.
  TransformList m_Children;
  mutable Quaternion m_Rotation;
  // The second: all that a pose write and the mark it leaves touch, which composing the matrix reads
  // again, so that writing a bone and then reading its matrix touch two lines.
  alignas(c_CacheLineBytes) Transform* m_Parent = nullptr;
  mutable uint8_t m_Stale = c_StaleAll;
  /// Whether a component of its object may still want OnTransformChanged: a move then asks them.
  /// Once none does, a move touches nothing of the object but the transform.
  bool m_MayBeWatched = true;
  /// Set as a child is added, and cleared when a mark finds none: marking a leaf reads only this line.
  bool m_MayHaveChildren = false;
  bool m_IsRect = false;
  bool m_ChildrenInAnyOrder = false;
  /// Where it was put among its siblings: a guess that is checked before it is used.
  int m_SiblingSlot = 0;
  Vector3 m_LocalPosition;
  Quaternion m_LocalRotation;
  Vector3 m_LocalScale = Vector3::one;
  // Beside the parent, which the walk to the root that changes it follows.
  uint32_t m_SubtreeVersion = NextSubtreeVersion();
  // The third: the matrix, written whole when it is composed. Last the inverse, which most transforms
  // never have read.
  alignas(c_CacheLineBytes) mutable Matrix4x4 m_Matrix;
  mutable Matrix4x4 m_Inverse;

  static inline uint32_t s_SubtreeClock = 0;
};

/// What a reader keeps of a transform to ask later whether anything at or below it changed since:
/// a root, its members, their order or their names. Costs two compares; the transform it was taken
/// of is never read through it, so it may be gone.
///
///     if (!m_Shape.Holds(model)) { MapBones(model); m_Shape.Take(model); }
struct SubtreeMark {
  const Transform* node = nullptr;
  uint32_t version = 0;

  void Take(const Transform& transform) { node = &transform, version = transform.subtreeVersion(); }
  /// True when taken of this very transform and nothing below it changed since.
  bool Holds(const Transform& transform) const {
    return node == &transform && version == transform.subtreeVersion();
  }
  void Forget() { node = nullptr; }
};

}  // namespace waystone
