#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

/// A sphere that spring bones do not pass through, round its object's position.
class SpringCollider final : public Component {
 public:
  float radius = 0.1f;
};

/// One bone of a chain that swings behind the animation: hair, a tail, a cloak. Its tip, the first
/// child, is a point mass that a small Verlet step moves each frame: pulled back towards where the
/// animation put it by `stiffnessForce`, slowed by `dragForce`, pulled by `springForce` (gravity, in
/// the world, per second squared), kept at the bone's length and out of the colliders. The bone then
/// turns to point at it. A SpringManager above the chain solves it.
class SpringBone final : public Component {
 public:
  float stiffnessForce = 0.2f;
  float dragForce = 0.4f;
  Vector3 springForce{0, -1, 0};
  /// Of the tip, against the colliders.
  float radius = 0.05f;
  std::vector<Handle<SpringCollider>> colliders;
  /// The animator of the model that a drag is turning, while the drag lasts; none otherwise.
  Handle<class Animator> dragAnimator;

  /// Takes the present pose as its rest and forgets its swing.
  void Reset();
  /// One step of `seconds`.
  void Solve(float seconds);

 private:
  void OnWake() override { Reset(); }

  Handle<Transform> m_Tip;
  Quaternion m_RestRotation;
  Quaternion m_Written;
  /// The tip in the bone's rest space.
  Vector3 m_RestTip;
  Vector3 m_Tip0;
  Vector3 m_Tip1;
  bool m_HasWritten = false;
};

/// Solves the spring bones below it, parents first, in the constraint phase: after the animation,
/// late update and parent constraints. Disabling it stops them where they hang.
class SpringManager final : public Component {
 public:
  /// How much of each step the bones take: 0 holds them, 1 lets them swing fully.
  float dynamicRatio = 1;
  /// Finds the bones below it again, and resets them.
  void Refresh();

  static void SolveAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override { m_IsStale = true; }

  std::vector<Handle<SpringBone>> m_Bones;
  bool m_IsStale = true;
};

}  // namespace waystone
