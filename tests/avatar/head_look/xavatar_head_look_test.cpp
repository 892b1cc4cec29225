/*
 * Checks how a chain of joints bends toward a target, running real frames and reading back both
 * the component's own angles and timers and the resulting head pose. The figure supplies one
 * segment from neck to head, and each behavioural test moves the target to choose a case: beyond
 * the bending limit, outside distanceRange, or beyond HeadLookMaxDistance. That last limit is
 * static and shared between tests, so a test that changes it has to put it back.
 */
#include "avatar/head_look/xavatar_head_look.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace waystone {
namespace {

/// A character at the origin facing +z, with a neck and a head above it, looking at a target.
struct Figure {
  SceneObject& body = SceneObject::Create("body");
  SceneObject& neck = SceneObject::Create("neck", &body.transform());
  SceneObject& head = SceneObject::Create("head", &neck.transform());
  SceneObject& eyes = SceneObject::Create("eyes", &head.transform());
  SceneObject& target = SceneObject::Create("target");
  XAvatarHeadLook& look = body.AddComponent<XAvatarHeadLook>();

  Figure() {
    // Neck 1.5 plus head 0.2 puts the head at 1.7, the height given to the targets, so they call
    // for a turn to the side and hardly any tilt.
    neck.transform().set_localPosition({0, 1.5f, 0});
    head.transform().set_localPosition({0, 0.2f, 0});
    eyes.transform().set_localPosition({0, 0, 0.1f});
    look.segments.push_back({.firstTransform = &neck.transform(), .lastTransform = &head.transform()});
    look.lookTarget = &target.transform();
  }
  /// Where the head faces, in degrees about the vertical from +z.
  float HeadYaw() const {
    // Flattening both directions removes the tilt. Positive angles turn toward +x, negative ones
    // toward -x.
    return SignedAngle(Vector3::forward, Flat(head.transform().forward()), Vector3::up);
  }
  static Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }
};

TEST(XAvatarHeadLook, MeasuresTheSignedAngleAcrossAnAxis) {
  // The part along the axis is ignored: (1, 5, 0) counts as (1, 0, 0), a quarter turn from +z.
  EXPECT_NEAR(XAvatarHeadLook::AngleAroundAxis({0, 0, 1}, {1, 5, 0}, Vector3::up), 90, 1e-3);
  EXPECT_NEAR(XAvatarHeadLook::AngleAroundAxis({0, 0, 1}, {-1, 0, 1}, Vector3::up), -45, 1e-3);
}

TEST(XAvatarHeadLook, CountsTheChainAndTurnsTowardTheTargetWithinItsLimit) {
  Figure figure;
  // The target is 20 away and at -150 degrees. Taking off the lag of 30 leaves -120, which the
  // limit cuts to -80.
  figure.target.transform().set_position({-10, 1.7f, -17.32f});  // 150 degrees round: it lags by 30 at most
  figure.look.distanceRange = 100;
  figure.look.overrideAnimation = true;  // no animation poses the joints again each frame
  XAvatarHeadLook::HeadLookMaxDistance = 100;
  test::RunSeconds(3);
  EXPECT_EQ(figure.look.segments[0].chainLength, 2);
  EXPECT_NEAR(figure.look.segments[0].angleH, -80, 0.5f) << "120, clamped to maxBendingAngle";
  EXPECT_LT(figure.HeadYaw(), -60);
  EXPECT_GT(figure.HeadYaw(), -81);
  // Restores the static limit; the tests below rely on 7, with targets at 6 inside it and at 8
  // outside.
  XAvatarHeadLook::HeadLookMaxDistance = 7;
}

TEST(XAvatarHeadLook, LetsGoOutsideTheDistanceGateAndEasesInAgainFromZero) {
  Figure figure;
  figure.look.distanceRange = 5;
  // About 3.6 away and 56 degrees round. Less a lag of up to 30 that leaves some 26 degrees, hence
  // the bound of 20.
  figure.target.transform().set_position({3, 1.7f, 2});
  test::RunSeconds(2);
  const float bent = figure.HeadYaw();
  EXPECT_GT(bent, 20);

  figure.target.transform().set_position({4.5f, 1.7f, 4});  // 6 away: let go
  test::RunSeconds(2);
  EXPECT_NEAR(figure.HeadYaw(), 0, 1e-2);
  EXPECT_FLOAT_EQ(figure.look.recoverTimer, 1);
  EXPECT_FLOAT_EQ(figure.look.startRotateTimer, 0);

  figure.target.transform().set_position({3, 1.7f, 2});
  test::RunFrames();
  // One frame after the return the timer holds one frame's time, so easing began again from zero
  // and did not resume where it had stopped.
  EXPECT_NEAR(figure.look.startRotateTimer, test::c_FrameSeconds, 1e-4);
}

TEST(XAvatarHeadLook, StopsWritingTwoSecondsAfterTheTargetWentTooFar) {
  Figure figure;
  figure.look.distanceRange = 100;
  figure.target.transform().set_position({2, 1.7f, 2});
  test::RunSeconds(1);
  figure.target.transform().set_position({8, 1.7f, 0});
  // Half a second past the two-second limit. distanceRange is 100 here, so it is
  // HeadLookMaxDistance that the target at 8 exceeds.
  test::RunSeconds(2.5f);
  const Quaternion held = figure.head.transform().localRotation();
  figure.head.transform().set_localRotation(Quaternion::identity);  // as the animation would pose it
  test::RunFrames();
  // A component that still wrote the pose would have overwritten the identity. held differs from
  // identity, so the turn had been frozen, not eased back.
  EXPECT_EQ(figure.head.transform().localRotation(), Quaternion::identity);
  EXPECT_NE(held, Quaternion::identity);

  figure.target.transform().set_position({2, 1.7f, 2});
  test::RunFrames(2);
  EXPECT_NE(figure.head.transform().localRotation(), Quaternion::identity)
      << "back within range resumes at once";
}

TEST(XAvatarHeadLook, SkipsAChainWhoseJointsAreGone) {
  Figure figure;
  figure.target.transform().set_position({2, 1.7f, 2});
  test::RunFrames(2);
  // The head is a child of the neck and goes with it, so both ends of the segment vanish while the
  // component keeps updating.
  Destroy(&figure.neck);
  test::RunFrames(3);
  // The missing first letter lets the search match both "Error" and "error".
  EXPECT_EQ(test::CountLogs("rror"), 0);
}

}  // namespace
}  // namespace waystone
