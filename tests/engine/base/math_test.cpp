/*
 * Checks the math types against values worked out by hand: rotations and matrices, smoothing and
 * rounding, curves, random numbers and colours. Rotation results are compared through a matcher
 * with a small tolerance, while results that must be exact, such as the identity given for
 * unusable input, are compared for equality.
 */
#include <gmock/gmock.h>

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/random.h"

namespace waystone {
namespace {

// Angles are compared as plain vectors too, so 359.999 is not near 0: the expected values must use
// the same range as eulerAngles.
MATCHER_P(Near, expected, expected.ToString()) { return Distance(arg, expected) < 1e-2f; }

TEST(Quaternion, TurnsLeftHandedAboutZThenXThenY) {
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::forward, Near(Vector3::right));
  EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::forward, Near(Vector3::down));
  // Shows the order: the turn about z takes right to up, the one about x takes up to forward, and
  // the one about y takes forward back to right.
  EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::right, Near(Vector3::right));
  EXPECT_THAT(Quaternion::Euler(-30, 200, -1).eulerAngles(), Near(Vector3(330, 200, 359)));
  // At a pitch of 90 the turns about y and z share an axis, so only their difference counts: 50 -
  // 20 = 30, given as y with z at 0.
  EXPECT_THAT(Quaternion::Euler(90, 50, 20).eulerAngles(), Near(Vector3(90, 30, 0)));
  EXPECT_THAT(Quaternion::LookRotation({1, -1, 0}).eulerAngles(), Near(Vector3(45, 90, 0)));
  EXPECT_THAT(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Near(Vector3::up));
  // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
  // 0), then (3, 0, 0).
  const Matrix4x4 matrix = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
  EXPECT_THAT(matrix.MultiplyPoint(Vector3::forward), Near(Vector3(3, 0, 0)));
  EXPECT_THAT(matrix.inverse().MultiplyPoint({3, 0, 0}), Near(Vector3::forward));
}

TEST(Quaternion, NormalizesOrGivesIdentityWithoutADirection) {
  const Quaternion scaled(0, 3, 0, 4);
  EXPECT_EQ(scaled.normalized(), Quaternion(0, 3.0f / 5, 0, 4.0f / 5));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Zero, too short, not a number, a length whose square overflows a float, and infinity: none has
  // a usable direction.
  for (const Quaternion degenerate :
       {Quaternion(0, 0, 0, 0), Quaternion(1e-6f, 0, 0, 0), Quaternion(nan, 0, 0, 1),
        Quaternion(3e20f, 0, 0, 3e20f), Quaternion(c_Infinity, 0, 0, 0)})
    EXPECT_EQ(degenerate.normalized(), Quaternion::identity) << degenerate.ToString();
}

TEST(Math, DegenerateInputGivesNumbers) {
  EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  EXPECT_EQ(Clamp(0, 5, 1), 5);
  EXPECT_EQ(Lerp(0, 10, 2), 10);
  // Halves go to the even neighbour: 2 + 4 = 6, where rounding both up would give 7.
  EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
  EXPECT_EQ(Truncate(c_Infinity), INT32_MAX);

  // With a smoothing time and a time step of 0 the position must stay put and not become NaN
  // through a division.
  float velocity = 3, position = SmoothDamp(0, 1, velocity, 0, 0);
  EXPECT_EQ(position, 0);
  // velocity carries over from step to step. The 60 steps cover 1.8 seconds, nine smoothing times,
  // and may not overshoot the target.
  for (int step = 0; step < 60; ++step)
    EXPECT_LE(position = SmoothDamp(position, 1, velocity, 0.2f, 0.03f), 1);
  EXPECT_NEAR(position, 1, 1e-4);
}

TEST(AnimationCurve, InterpolatesAndWraps) {
  AnimationCurve curve({{0, 0, 0, 4}, {2, 1}});
  // Halfway between the keys the values give 0.5, and the outgoing tangent adds 0.125 * 4 * 2 = 1.
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1.5f);
  EXPECT_EQ(curve.Evaluate(5), 1);
  curve.postWrapMode = WrapMode::PingPong;
  // The curve is 2 long, so 3.5 lies on the way back, at 4 - 3.5 = 0.5.
  EXPECT_EQ(curve.Evaluate(3.5f), curve.Evaluate(0.5f));
}

TEST(Random, RepeatsFromASeedAndExcludesTheTop) {
  const auto draw = [] {
    Random::Seed(5);
    std::vector<int> numbers(50);
    for (int& number : numbers) number = Random::Range(0, 2);
    return numbers;
  };
  EXPECT_EQ(draw(), draw());
  // The greatest of 50 draws is 1, so the upper bound 2 is left out and 1 is reached.
  EXPECT_EQ(std::ranges::max(draw()), 1);
}

TEST(Color, ReadsAndWritesHtml) {
  EXPECT_EQ(Color::FromHtml("#b1FFce80")->ToHtml(true), "B1FFCE80");
  EXPECT_EQ(Color::FromHtml("Red"), Color::red);
  // Wrong digit counts, a sign in place of a digit, and hex digits without the leading hash give
  // no colour.
  for (const char* text : {"", "#12", "#12345", "#-12", "f00"}) EXPECT_FALSE(Color::FromHtml(text)) << text;
}

}  // namespace
}  // namespace waystone
