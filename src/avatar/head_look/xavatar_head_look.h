#pragma once

#include <optional>
#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

/// One chain of joints that bends toward the look target, from `firstTransform` (the neck, say)
/// down to `lastTransform` (the head). Element i of the rotation arrays belongs to the joint i
/// steps below the top.
struct BendingSegment {
  Handle<Transform> firstTransform;
  Handle<Transform> lastTransform;
  /// Degrees.
  float thresholdAngleDifference = 0;
  float bendingMultiplier = 0.6f;
  float maxAngleDifference = 30;
  float maxBendingAngle = 80;
  float maxVerticalAngle = 80;
  float responsiveness = 5;
  float angleH = 0;
  float angleV = 0;
  /// In the space of `firstTransform`'s parent.
  Vector3 dirUp;
  Vector3 referenceLookDir;
  Vector3 referenceUpDir;
  int chainLength = 0;
  std::vector<Quaternion> origRotations;
  std::vector<Quaternion> lastRotations;
};

/// A joint that keeps part of the direction it had before the bend: 0 keeps it, 1 lets it follow.
struct NonAffectedJoints {
  Handle<Transform> joint;
  float effect = 0;
};

/// Turns a character's neck and head toward a point near its look target, on top of the animation:
/// after all per-frame updates it spreads the turn over each chain, limits it by angle, eases in,
/// and lets go smoothly when the target leaves the angle or distance gate. A target that stays
/// beyond `HeadLookMaxDistance` for more than 2 s of game time is ignored until it comes back.
/// Joints, arrays and targets that are missing skip their step. Main thread only.
class XAvatarHeadLook : public Component {
 public:
  static inline float HeadLookMaxDistance = 7;

  /// The signed angle about `axis` from `dirA` to `dirB`, in degrees, both seen across `axis`.
  static float AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis);

  Handle<Transform> rootNode;
  std::vector<BendingSegment> segments;
  std::vector<NonAffectedJoints> nonAffectedJoints;
  Vector3 headLookVector = Vector3::forward;
  Vector3 headUpVector = Vector3::up;
  Vector3 target;
  /// In the look target's space.
  Vector3 offset;
  /// In `rootNode`'s space; only for drawing where it rests.
  Vector3 defaultPos{0, 1.5f, 0.8f};
  float angleRange = -90;
  float distanceRange = 10;
  Handle<Transform> lookTarget;
  float effect = 1;
  bool overrideAnimation = false;
  float leaveDistanceTangeTime = 0;
  float recoverTimer = 0;
  float startRotateTimer = 0;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  void PrepareSegment(BendingSegment& segment) const;
  /// Whether this frame goes on, by the distance hold.
  bool HoldsByDistance();
  bool IsInsideGate() const;
  void LetGo(float deltaTime);
  void Bend(float deltaTime);
  void BendSegment(BendingSegment& segment, float deltaTime);
  /// The joints of a chain from the top down; empty when a joint is gone.
  static bool ChainJoints(const BendingSegment& segment, std::vector<Handle<Transform>>& joints);

  std::vector<Vector3> m_DirectionsBefore;
  std::vector<Handle<Transform>> m_Joints;
};

}  // namespace waystone
