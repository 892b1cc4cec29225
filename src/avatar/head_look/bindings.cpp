/*
 * Registers the head-look component and the two record types its lists are made of. Settings carry
 * the Stored mark, while values worked out at run time are registered without it. The segment's
 * reference directions and rotation arrays are not registered at all, as PrepareSegment derives
 * them from the pose at start.
 */
#include "avatar/head_look/xavatar_head_look.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AvatarHeadLook) {
  registry.Class<BendingSegment>("BendingSegment")
      .Constructor<>()
      .Field("firstTransform", &BendingSegment::firstTransform, Stored)
      .Field("lastTransform", &BendingSegment::lastTransform, Stored)
      .Field("thresholdAngleDifference", &BendingSegment::thresholdAngleDifference, Stored)
      .Field("bendingMultiplier", &BendingSegment::bendingMultiplier, Stored)
      .Field("maxAngleDifference", &BendingSegment::maxAngleDifference, Stored)
      .Field("maxBendingAngle", &BendingSegment::maxBendingAngle, Stored)
      .Field("maxVerticalAngle", &BendingSegment::maxVerticalAngle, Stored)
      .Field("responsiveness", &BendingSegment::responsiveness, Stored)
      .Field("angleH", &BendingSegment::angleH)
      .Field("angleV", &BendingSegment::angleV)
      .Field("chainLength", &BendingSegment::chainLength);

  registry.Class<NonAffectedJoints>("NonAffectedJoints")
      .Constructor<>()
      .Field("joint", &NonAffectedJoints::joint, Stored)
      .Field("effect", &NonAffectedJoints::effect, Stored);

  registry.Class<XAvatarHeadLook, Component>("XAvatarHeadLook")
      .StaticField("HeadLookMaxDistance", &XAvatarHeadLook::HeadLookMaxDistance)
      .Static("AngleAroundAxis", &XAvatarHeadLook::AngleAroundAxis)
      .Field("rootNode", &XAvatarHeadLook::rootNode, Stored)
      .Field("segments", &XAvatarHeadLook::segments, Stored)
      .Field("nonAffectedJoints", &XAvatarHeadLook::nonAffectedJoints, Stored)
      .Field("headLookVector", &XAvatarHeadLook::headLookVector, Stored)
      .Field("headUpVector", &XAvatarHeadLook::headUpVector, Stored)
      .Field("target", &XAvatarHeadLook::target)
      .Field("offset", &XAvatarHeadLook::offset, Stored)
      .Field("defaultPos", &XAvatarHeadLook::defaultPos, Stored)
      .Field("angleRange", &XAvatarHeadLook::angleRange, Stored)
      .Field("distanceRange", &XAvatarHeadLook::distanceRange, Stored)
      .Field("lookTarget", &XAvatarHeadLook::lookTarget, Stored)
      .Field("effect", &XAvatarHeadLook::effect, Stored)
      .Field("overrideAnimation", &XAvatarHeadLook::overrideAnimation, Stored)
      .Field("leaveDistanceTangeTime", &XAvatarHeadLook::leaveDistanceTangeTime)
      .Field("recoverTimer", &XAvatarHeadLook::recoverTimer)
      .Field("startRotateTimer", &XAvatarHeadLook::startRotateTimer);
}

}  // namespace waystone
