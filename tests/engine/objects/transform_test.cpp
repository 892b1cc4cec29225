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

}  // namespace
}  // namespace waystone
