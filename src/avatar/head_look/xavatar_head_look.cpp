/*
 * Bends chains of joints toward a moving point after the animation has posed them. OnStart records
 * each chain's rest rotations and reference directions, on which the later steps depend. A late
 * update that passes the distance hold then tests the angle and distance gate: inside it, Bend
 * turns the chains and saves the resulting rotations; outside it, LetGo blends from those saved
 * rotations to the rest ones. Each of the two resets the other's timer, so every change between
 * them eases in from the start.
 */
#include "avatar/head_look/xavatar_head_look.h"

#include "engine/base/math.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

// How long a target may stay beyond HeadLookMaxDistance, in game seconds, before it is ignored.
constexpr float c_LeaveGraceTime = 2;
// The rate at which the chain's up direction follows.
constexpr float c_UpFollowRate = 5;

Transform* Raw(const Handle<Transform>& handle) { return handle ? &*handle : nullptr; }

float Sign(float x) { return x >= 0 ? 1.0f : -1.0f; }

/// `up` made square to `look`, which is kept.
Vector3 SquareTo(Vector3 look, Vector3 up) {
  const Vector3 lookDir = look.normalized();
  const Vector3 squared = (up - lookDir * Dot(up, lookDir)).normalized();
  // An `up` parallel to `look` leaves nothing after the subtraction; `up` itself is then returned,
  // so that no zero vector reaches LookRotation.
  return squared == Vector3() ? up.normalized() : squared;
}

/// The dead zone, then the share the chain follows, bounded by the lag it may have.
float Follow(float angle, float threshold, float multiplier, float maxDifference, float limit) {
  const float outside = std::max(0.0f, std::abs(angle) - threshold) * Sign(angle);
  // With threshold 0, multiplier 0.6, lag 30 and limit 80, an angle of 50 gives max(30, 20) = 30,
  // an angle of 100 gives max(60, 70) = 70, and 140 gives 110, cut to 80.
  const float followed = std::max(std::abs(outside) * std::abs(multiplier), std::abs(angle) - maxDifference) *
                         Sign(angle) * Sign(multiplier);
  return Clamp(followed, -limit, limit);
}

}  // namespace

float XAvatarHeadLook::AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis) {
  const Vector3 a = dirA - Project(dirA, axis);
  const Vector3 b = dirB - Project(dirB, axis);
  const float angle = Angle(a, b);
  return Dot(axis, Cross(a, b)) < 0 ? -angle : angle;
}

void XAvatarHeadLook::OnStart() {
  if (!rootNode) rootNode = &transform();
  // Zero would mean that the target was last seen in range. Starting at 1 counts it as having left
  // at game time 1, so a target that is far away from the outset is ignored once game time passes
  // 3 s.
  leaveDistanceTangeTime = 1;
  for (BendingSegment& segment : segments) PrepareSegment(segment);
}

void XAvatarHeadLook::PrepareSegment(BendingSegment& segment) const {
  if (!segment.firstTransform || !segment.lastTransform) return;
  const Handle<Transform> top = segment.firstTransform->parent();
  const Quaternion parentRotation = top ? top->rotation() : Quaternion::identity;
  // Carries directions from the root's space into that of the chain's parent, where BendSegment
  // measures its angles. It needs rootNode, which OnStart fills in first.
  const Quaternion toParent = parentRotation.inverse() * rootNode->rotation();
  segment.referenceLookDir = toParent * headLookVector.normalized();
  segment.referenceUpDir = toParent * headUpVector.normalized();
  segment.angleH = segment.angleV = 0;
  segment.dirUp = segment.referenceUpDir;

  segment.chainLength = 1;
  // Counts joints upward from the last one: a head directly under the neck gives 2. The walk also
  // ends at rootNode or at the top of the hierarchy, should firstTransform not be an ancestor.
  for (const Transform* joint = Raw(segment.lastTransform);
       joint != Raw(segment.firstTransform) && joint->parent() && joint != Raw(rootNode);
       joint = Raw(joint->parent())) {
    ++segment.chainLength;
  }
  segment.origRotations.assign(segment.chainLength, Quaternion::identity);
  const Transform* joint = Raw(segment.lastTransform);
  for (int i = segment.chainLength - 1; i >= 0 && joint; --i, joint = Raw(joint->parent())) {
    segment.origRotations[i] = joint->localRotation();
  }
  // LetGo may run before any bend; starting from the rest rotations, it then has a valid pose to
  // blend from.
  segment.lastRotations = segment.origRotations;
}

void XAvatarHeadLook::OnLateUpdate() {
  const float deltaTime = Time::deltaTime();
  if (deltaTime == 0 || !lookTarget || !rootNode) return;
  // Stopping here writes no joint, so an ignored target leaves the animation's own pose in place.
  if (!HoldsByDistance()) return;
  target = lookTarget->TransformPoint(offset);
  if (IsInsideGate()) {
    Bend(deltaTime);
  } else {
    LetGo(deltaTime);
  }
}

bool XAvatarHeadLook::HoldsByDistance() {
  const float distance = Distance(rootNode->position(), lookTarget->position());
  if (distance <= HeadLookMaxDistance) {
    leaveDistanceTangeTime = 0;
    return true;
  }
  if (leaveDistanceTangeTime == 0) {
    leaveDistanceTangeTime = Time::time();
    return true;
  }
  return Time::time() - leaveDistanceTangeTime <= c_LeaveGraceTime;
}

bool XAvatarHeadLook::IsInsideGate() const {
  const Vector3 toTarget = target - rootNode->position();
  // The left side is the cosine scaled to 90, not an angle: a target 60 degrees off forward gives
  // 45. The default of -90 is the bottom of that scale and so admits targets behind as well.
  return Dot(toTarget.normalized(), rootNode->forward()) * 90 >= angleRange &&
         toTarget.magnitude() <= distanceRange;
}

void XAvatarHeadLook::LetGo(float deltaTime) {
  startRotateTimer = 0;
  recoverTimer = std::min(1.0f, recoverTimer + deltaTime);
  for (const BendingSegment& segment : segments) {
    if (!ChainJoints(segment, m_Joints)) continue;
    for (int i = 0; i < segment.chainLength; ++i) {
      // Blends from the saved rotation, not the current one, so the progress does not compound
      // from frame to frame; after 0.25 s the joint is a quarter of the way back.
      m_Joints[i]->set_localRotation(Slerp(segment.lastRotations[i], segment.origRotations[i], recoverTimer));
    }
  }
}

void XAvatarHeadLook::Bend(float deltaTime) {
  recoverTimer = 0;
  // These directions must be taken before the segments bend, since turning a joint moves its
  // descendants too.
  m_DirectionsBefore.resize(nonAffectedJoints.size());
  for (size_t i = 0; i < nonAffectedJoints.size(); ++i) {
    const Handle<Transform>& joint = nonAffectedJoints[i].joint;
    m_DirectionsBefore[i] =
        joint && joint->childCount() > 0 ? joint->GetChild(0).position() - joint->position() : Vector3();
  }
  for (BendingSegment& segment : segments) BendSegment(segment, deltaTime);
  for (size_t i = 0; i < nonAffectedJoints.size(); ++i) {
    const NonAffectedJoints& held = nonAffectedJoints[i];
    if (!held.joint) continue;
    const Vector3 after = held.joint->childCount() > 0
                              ? held.joint->GetChild(0).position() - held.joint->position()
                              : Vector3();
    const Vector3 blended = Slerp(m_DirectionsBefore[i], after, held.effect);
    held.joint->set_rotation(Quaternion::FromToRotation(after, blended) * held.joint->rotation());
  }
}

void XAvatarHeadLook::BendSegment(BendingSegment& segment, float deltaTime) {
  if (!ChainJoints(segment, m_Joints)) return;
  // Starting from the rest rotations makes the bend replace the animation on this chain instead of
  // adding to it.
  if (overrideAnimation) {
    for (int i = 0; i < segment.chainLength; ++i) m_Joints[i]->set_localRotation(segment.origRotations[i]);
  }
  const Handle<Transform> top = segment.firstTransform->parent();
  const Quaternion parentRotation = top ? top->rotation() : Quaternion::identity;
  const Vector3 goal = parentRotation.inverse() * (target - segment.lastTransform->position()).normalized();

  const Vector3 up = segment.referenceUpDir;
  const float h = AngleAroundAxis(segment.referenceLookDir, goal, up);
  // Compares the goal with its own projection onto the plane across `up`. A goal 30 degrees above
  // that plane gives -30, a sign that matches the axis used for angleV below.
  const float v = AngleAroundAxis(goal - Project(goal, up), goal, Cross(up, goal));
  const float bentH = Follow(h, segment.thresholdAngleDifference, segment.bendingMultiplier,
                             segment.maxAngleDifference, segment.maxBendingAngle);
  const float bentV = Follow(v, segment.thresholdAngleDifference, segment.bendingMultiplier,
                             segment.maxAngleDifference, segment.maxVerticalAngle);
  // Closes part of the gap each frame: at responsiveness 5 and a frame of 0.02 s, a tenth of it.
  segment.angleH = Lerp(segment.angleH, bentH, deltaTime * segment.responsiveness);
  segment.angleV = Lerp(segment.angleV, bentV, deltaTime * segment.responsiveness);

  const Vector3 look = Quaternion::AngleAxis(segment.angleH, up) *
                       Quaternion::AngleAxis(segment.angleV, Cross(up, segment.referenceLookDir)) *
                       segment.referenceLookDir;
  segment.dirUp = SquareTo(look, Slerp(segment.dirUp, SquareTo(look, up), deltaTime * c_UpFollowRate));

  const Quaternion turn = parentRotation * Quaternion::LookRotation(look, segment.dirUp) *
                          (parentRotation * Quaternion::LookRotation(segment.referenceLookDir, up)).inverse();
  // Each joint takes an equal part, and the parts add up down the chain because a parent carries
  // its children. With effect 1, two joints and a turn of 40 degrees, each adds 20 and the last
  // ends up turned by 40.
  const Quaternion share =
      Slerp(Quaternion::identity, turn, effect / static_cast<float>(segment.chainLength));

  startRotateTimer = std::min(1.0f, startRotateTimer + deltaTime);
  for (int i = segment.chainLength - 1; i >= 0; --i) {
    Transform& joint = *m_Joints[i];
    // The timer weighs the share against the pose the joint already has, so a new bend grows out
    // of the animation without a jump.
    joint.set_rotation(Slerp(joint.rotation(), share * joint.rotation(), startRotateTimer));
    segment.lastRotations[i] = joint.localRotation();
  }
}

// Fills a buffer that all segments share, so its content holds only until the next call. On false
// it may contain nulls, and callers must test the result before using a joint. The size checks
// also turn away segments that PrepareSegment skipped, whose chainLength is still 0.
bool XAvatarHeadLook::ChainJoints(const BendingSegment& segment, std::vector<Handle<Transform>>& joints) {
  joints.assign(std::max(segment.chainLength, 0), nullptr);
  if (!segment.lastTransform || segment.chainLength <= 0 ||
      Count(segment.origRotations) != segment.chainLength ||
      Count(segment.lastRotations) != segment.chainLength) {
    return false;
  }
  Transform* joint = Raw(segment.lastTransform);
  for (int i = segment.chainLength - 1; i >= 0; --i) {
    if (!joint) return false;
    joints[i] = joint;
    joint = Raw(joint->parent());
  }
  return true;
}

}  // namespace waystone
