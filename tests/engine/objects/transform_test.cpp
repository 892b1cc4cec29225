#include <gtest/gtest.h>

#include "engine/objects/scene_object.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

struct Watcher : Component {
  void OnTransformChanged() override { ++changes; }
  int changes = 0;
};

void ExpectNear(const Matrix4x4& a, const Matrix4x4& b) {
  for (size_t c = 0; c < 4; ++c)
    EXPECT_LT((a.columns[c] - b.columns[c]).magnitude(), 1e-5f) << "column " << c;
}

TEST(Transform, TheWorldMatrixAndRotationStayFreshWhicheverWasReadLast) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child", &parent).transform();
  child.set_localPosition({1, 0, 0});
  child.set_localRotation(Quaternion::Euler({0, 30, 0}));
  for (const bool readsMatrix : {true, false}) {
    (void)(readsMatrix ? child.localToWorldMatrix().columns[0].x : child.rotation().w);
    const Quaternion turn = Quaternion::Euler({readsMatrix ? 10.0f : 20.0f, 90, 0});
    parent.set_localRotation(turn);
    const Quaternion expected = turn * child.localRotation();
    EXPECT_LT(Angle(child.rotation(), expected), 0.01f);
    ExpectNear(child.localToWorldMatrix(), Matrix4x4::TRS(turn * Vector3(1, 0, 0), expected, Vector3::one));
  }
}

TEST(Transform, AWatcherHearsOfAMoveOnceForEachTimeItsPoseWasRead) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child", &parent).transform();
  Watcher& watcher = child.sceneObject().AddComponent<Watcher>();
  (void)child.rotation();
  parent.set_localPosition({1, 0, 0});
  parent.set_localPosition({2, 0, 0});
  EXPECT_EQ(watcher.changes, 1);
  (void)child.localToWorldMatrix();
  parent.set_localRotation(Quaternion::Euler({0, 45, 0}));
  EXPECT_EQ(watcher.changes, 2);
  (void)child.position();
  (void)child.forward();
  parent.set_localScale({2, 2, 2});
  EXPECT_EQ(watcher.changes, 3);
}

TEST(Transform, TurningByAPreparedTurnMatchesRotateAroundUnderAnyParent) {
  struct Case {
    const char* parentPose;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  const Case cases[] = {
      {"none", {}, Quaternion::identity, Vector3::one},
      {"identity", {}, Quaternion::identity, Vector3::one},
      {"moved, turned and scaled", {3, -1, 2}, Quaternion::Euler({0, 40, 10}), {2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parentPose);
    Transform& parent = SceneObject::Create("parent").transform();
    parent.set_localPosition(c.position);
    parent.set_localRotation(c.rotation);
    parent.set_localScale(c.scale);
    const bool rooted = std::string_view(c.parentPose) == "none";
    Transform& a = SceneObject::Create("a", rooted ? nullptr : &parent).transform();
    Transform& b = SceneObject::Create("b", rooted ? nullptr : &parent).transform();
    for (Transform* each : {&a, &b}) each->set_position({4, 1, -2});
    const Vector3 center{1, 0, 1};
    const Quaternion turn = Quaternion::AngleAxis(35, Vector3::up);
    for (int step = 0; step < 3; ++step) {
      a.RotateAround(center, Vector3::up, 35);
      const Vector3 reached = b.TurnAround(center, turn);
      EXPECT_EQ(reached, b.position());
      EXPECT_LT((a.position() - b.position()).magnitude(), 1e-5f);
      EXPECT_LT(Angle(a.rotation(), b.rotation()), 0.01f);
      // The position read from the world matrix and the one given agree, for roots too.
      EXPECT_LT((b.localToWorldMatrix().columns[3].xyz() - reached).magnitude(), 1e-5f);
    }
    EXPECT_LT(
        (b.position() - (center + Quaternion::AngleAxis(105, Vector3::up) * Vector3(3, 1, -3))).magnitude(),
        1e-4f);
  }
}

}  // namespace
}  // namespace waystone
