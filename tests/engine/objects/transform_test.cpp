/*
 * Checks that world poses, child lists and subtree versions stay right while a hierarchy is moved,
 * rearranged, copied or destroyed. Many tests first read or write a world value, so that there is
 * something to go stale, then change a node above and compare the next result with one worked out
 * separately. Watcher counts show when a move is announced. Chain supplies posed ancestors for the
 * tests of world-to-local conversion, and MarkedTrees shows which nodes of two trees a change
 * reaches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/scene_object.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

// Counts the notices its object gets, so a test can tell an announced move from a silent one.
struct Watcher : Component {
  void OnTransformChanged() override { ++changes; }
  int changes = 0;
};

// Compares column by column, so a failure names the axis that is off, or the translation for
// column 3.
void ExpectNear(const Matrix4x4& a, const Matrix4x4& b) {
  for (size_t c = 0; c < 4; ++c)
    EXPECT_LT((a.columns[c] - b.columns[c]).magnitude(), 1e-5f) << "column " << c;
}

TEST(Transform, TheWorldMatrixAndRotationStayFreshWhicheverWasReadLast) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child", &parent).transform();
  child.set_localPosition({1, 0, 0});
  child.set_localRotation(Quaternion::Euler({0, 30, 0}));
  // The first round reads only the matrix before the parent turns, the second only the rotation.
  // Refreshing one of them must not make the other pass for fresh.
  for (const bool readsMatrix : {true, false}) {
    (void)(readsMatrix ? child.localToWorldMatrix().columns[0].x : child.rotation().w);
    // The pitch differs between the rounds, so the second write is a real change. With equal
    // turns, a stale value from the first round would still match.
    const Quaternion turn = Quaternion::Euler({readsMatrix ? 10.0f : 20.0f, 90, 0});
    parent.set_localRotation(turn);
    const Quaternion expected = turn * child.localRotation();
    EXPECT_LT(Angle(child.rotation(), expected), 0.01f);
    ExpectNear(child.localToWorldMatrix(), Matrix4x4::TRS(turn * Vector3(1, 0, 0), expected, Vector3::one));
  }
}

// Exactly, number for number: what reads a matrix may compare it with one it made itself.
TEST(Transform, AWorldMatrixIsItsParentsTimesItsOwnPose) {
  Transform& root = SceneObject::Create("root").transform();
  Transform& middle = SceneObject::Create("middle", &root).transform();
  Transform& leaf = SceneObject::Create("leaf", &middle).transform();
  root.set_localPosition({1, -2, 3});
  root.set_localRotation(Quaternion::Euler({10, 20, 30}));
  root.set_localScale({2, -1, 0.5f});
  middle.set_localPosition({-0.3f, 0.7f, 0});
  middle.set_localRotation(Quaternion::Euler({-45, 5, 80}));
  leaf.set_localPosition({0.1f, 0.2f, -0.3f});
  leaf.set_localRotation(Quaternion::Euler({3, -60, 7}));
  leaf.set_localScale({1, 3, -2});
  // The matrix of a node's local pose alone, without its ancestors.
  const auto own = [](const Transform& node) {
    return Matrix4x4::TRS(node.localPosition(), node.localRotation(), node.localScale());
  };
  // The grouping matters because the comparison is exact: floating-point products are not
  // associative, so root * (middle * leaf) could differ in the last digits. The product runs from
  // the root down, as (root * middle) * leaf.
  const Matrix4x4 expected = root.localToWorldMatrix() * own(middle) * own(leaf);
  EXPECT_EQ(leaf.localToWorldMatrix(), expected);
  EXPECT_EQ(root.localToWorldMatrix(), own(root));
}

TEST(Transform, AWatcherHearsOfAMoveOnceForEachTimeItsPoseWasRead) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child", &parent).transform();
  Watcher& watcher = child.sceneObject().AddComponent<Watcher>();
  (void)child.rotation();
  parent.set_localPosition({1, 0, 0});
  // Nothing has read the child's pose since the move before, so this one is not announced and the
  // count stays at 1.
  parent.set_localPosition({2, 0, 0});
  EXPECT_EQ(watcher.changes, 1);
  (void)child.localToWorldMatrix();
  // The matrix read just above arms the next notice, as the rotation read did at the start.
  parent.set_localRotation(Quaternion::Euler({0, 45, 0}));
  EXPECT_EQ(watcher.changes, 2);
  (void)child.position();
  (void)child.forward();
  // Two reads came before this move, yet it adds one notice: what counts is whether the pose was
  // read, not how often.
  parent.set_localScale({2, 2, 2});
  EXPECT_EQ(watcher.changes, 3);
}

// Moves of an object that nothing watches skip its components; one added later hears of them again,
// on the object itself and below it.
TEST(Transform, AWatcherAddedAfterUnwatchedMovesHearsTheNext) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child", &parent).transform();
  for (int move = 1; move <= 3; ++move) {
    (void)child.localToWorldMatrix();
    // Each move follows a read, so it would be announced if anything were watching. The watchers
    // added below start at zero and must still hear the next move.
    parent.set_localPosition({static_cast<float>(move), 0, 0});
  }
  Watcher& own = parent.sceneObject().AddComponent<Watcher>();
  Watcher& below = child.sceneObject().AddComponent<Watcher>();
  (void)child.localToWorldMatrix();
  // Only the child's matrix was read, but that is composed from the parent's, so the parent's pose
  // counts as read too and both watchers hear of the move.
  parent.set_localPosition({5, 0, 0});
  EXPECT_EQ(own.changes, 1);
  EXPECT_EQ(below.changes, 1);
  (void)child.localToWorldMatrix();
  parent.set_localPosition({6, 0, 0});
  EXPECT_EQ(own.changes, 2);
  EXPECT_EQ(below.changes, 2);
}

// A write to a child reads only the parent's world-to-local matrix: the parent's pose stays unread,
// and the next move of the parent is no news to its watchers, though the child still follows it.
TEST(Transform, AWriteToAChildIsNoNewsToTheWatchersOfItsParent) {
  Transform& parent = SceneObject::Create("parent").transform();
  Transform& child = SceneObject::Create("child", &parent).transform();
  Watcher& watcher = parent.sceneObject().AddComponent<Watcher>();
  (void)parent.localToWorldMatrix();
  parent.set_localPosition({1, 0, 0});
  EXPECT_EQ(watcher.changes, 1);
  // Under a parent at x = 1, world x = 3 becomes local x = 2. The parent's pose has been unread
  // since its last move and must remain so.
  child.set_position({3, 0, 0});
  // The child's local position stays at 2 while its parent moves to 2. The next write, to world x
  // = 0, must use that new place and so gives local x = -2; the old parent position would give -1.
  parent.set_localPosition({2, 0, 0});
  EXPECT_EQ(watcher.changes, 1);
  EXPECT_EQ(child.localPosition(), Vector3(2, 0, 0));
  child.set_position({0, 0, 0});
  EXPECT_EQ(child.localPosition(), Vector3(-2, 0, 0));
  (void)parent.localToWorldMatrix();
  parent.set_localPosition({3, 0, 0});
  EXPECT_EQ(watcher.changes, 2);
}

// RotateAround takes an axis and an angle, TurnAround a ready quaternion. Two objects start at the
// same place and take the same steps, one by each method, and must stay together.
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
    // The label decides the case: with "none" both objects are roots and the parent made above
    // goes unused. Changing that text changes what is tested.
    const bool rooted = std::string_view(c.parentPose) == "none";
    Transform& a = SceneObject::Create("a", rooted ? nullptr : &parent).transform();
    Transform& b = SceneObject::Create("b", rooted ? nullptr : &parent).transform();
    for (Transform* each : {&a, &b}) each->set_position({4, 1, -2});
    const Vector3 center{1, 0, 1};
    const Quaternion turn = Quaternion::AngleAxis(35, Vector3::up);
    for (int step = 0; step < 3; ++step) {
      a.RotateAround(center, Vector3::up, 35);
      const Vector3 reached = b.TurnAround(center, turn);
      // The returned position must equal the one read back exactly, so a caller can use it instead
      // of reading the position again.
      EXPECT_EQ(reached, b.position());
      EXPECT_LT((a.position() - b.position()).magnitude(), 1e-5f);
      EXPECT_LT(Angle(a.rotation(), b.rotation()), 0.01f);
      // The position read from the world matrix and the one given agree, for roots too.
      EXPECT_LT((b.localToWorldMatrix().columns[3].xyz() - reached).magnitude(), 1e-5f);
    }
    // Three steps of 35 degrees make 105, and (4, 1, -2) less the center (1, 0, 1) is the offset
    // (3, 1, -3). The wider tolerance leaves room for rounding that adds up over the steps.
    EXPECT_LT(
        (b.position() - (center + Quaternion::AngleAxis(105, Vector3::up) * Vector3(3, 1, -3))).magnitude(),
        1e-4f);
  }
}

/// Where a point of the world lies under `transform`, worked out from its world matrix alone.
Vector3 ExpectedLocal(const Transform& transform, Vector3 point) {
  return transform.localToWorldMatrix().inverse().MultiplyPoint(point);
}

// The overload for points and vectors. It allows more error than the one for matrices, as its
// values have been through an inverse.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_LT((a - b).magnitude(), 1e-4f) << a.ToString() << " against " << b.ToString();
}

// Three nodes in a line and a separate root to reparent to. Members are initialized in the order
// they are declared, so each parent must stand before its child. There is no destructor: the
// objects stay in the scene when a Chain goes out of scope.
struct Chain {
  Transform& grandparent = SceneObject::Create("grandparent").transform();
  Transform& parent = SceneObject::Create("parent", &grandparent).transform();
  Transform& child = SceneObject::Create("child", &parent).transform();
  Transform& elsewhere = SceneObject::Create("elsewhere").transform();

  Chain() {
    grandparent.set_localPosition({1, 2, 3});
    grandparent.set_localRotation(Quaternion::Euler({0, 30, 0}));
    parent.set_localPosition({0, 1, -2});
    parent.set_localRotation(Quaternion::Euler({20, 0, 45}));
    // An uneven scale on a turned node, below another turned one, makes the order of the inverse
    // steps matter; with a uniform scale some mistakes would cancel out.
    parent.set_localScale({2, 1, 0.5f});
    elsewhere.set_localPosition({-4, 0, 1});
    elsewhere.set_localRotation(Quaternion::Euler({0, 0, 90}));
  }
};

// Each change comes after a write has composed the chain's world-to-local matrices, and before
// anything reads a world matrix or rotation: the moment a cache that outlived its chain would show.
TEST(Transform, AWriteToAChildFollowsEveryChangeOfTheChainAbove) {
  struct Case {
    const char* change;
    // A plain function pointer is enough because the lambdas capture nothing; they reach the nodes
    // through the Chain they are given.
    void (*apply)(Chain&);
  };
  const Case cases[] = {
      {"nothing", [](Chain&) {}},
      {"the parent moved", [](Chain& c) { c.parent.set_localPosition({5, -1, 0}); }},
      {"the parent turned", [](Chain& c) { c.parent.set_localRotation(Quaternion::Euler({0, 80, 0})); }},
      {"the parent scaled", [](Chain& c) { c.parent.set_localScale({1, 3, 1}); }},
      {"the grandparent moved", [](Chain& c) { c.grandparent.set_position({-2, 0, 7}); }},
      {"the grandparent turned", [](Chain& c) { c.grandparent.Rotate({0, 0, 60}); }},
      {"the grandparent moved twice",
       [](Chain& c) {
         c.grandparent.set_localPosition({9, 9, 9});
         // Falls on a chain that is already stale, with no read in between, and must still take
         // effect.
         c.grandparent.set_localPosition({-1, 4, 0});
       }},
      {"the parent reparented, keeping its pose", [](Chain& c) { c.parent.SetParent(&c.elsewhere, true); }},
      {"the parent reparented with its local pose",
       [](Chain& c) { c.parent.SetParent(&c.elsewhere, false); }},
      {"the parent made a root", [](Chain& c) { c.parent.SetParent(nullptr, false); }},
      {"the child reparented", [](Chain& c) { c.child.SetParent(&c.elsewhere, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Chain chain;
    // Composes the world-to-local matrices that the change below has to make stale. Without this
    // write there would be no old value to catch.
    chain.child.set_position({3, 3, 3});
    c.apply(chain);
    const Vector3 target{-1, 2, 6};
    chain.child.set_position(target);
    ExpectNear(chain.child.position(), target);
    // Looked up after the change, since one case gives the child another parent.
    const Transform& above = *chain.child.parent();
    ExpectNear(above.InverseTransformPoint(target), ExpectedLocal(above, target));
    // A vector has no place, so this checks the turn and scale of the inverse without its
    // translation.
    ExpectNear(above.InverseTransformVector({1, 0, 0}),
               above.localToWorldMatrix().inverse().MultiplyVector({1, 0, 0}));
  }
}

// A move after the last child left reads no children; a child that comes later, however it
// comes, must still follow every move of the parent.
TEST(Transform, AChildFollowsItsParentHoweverItCameAfterTheLastOneLeft) {
  // Each way of adding returns the new child, so the same checks run whichever way it came.
  struct Case {
    const char* how;
    Transform& (*add)(Transform& parent);
  };
  const Case cases[] = {
      {"given the parent",
       [](Transform& parent) -> Transform& {
         Transform& child = SceneObject::Create("child").transform();
         child.SetParent(&parent, false);
         return child;
       }},
      {"made below it",
       [](Transform& parent) -> Transform& { return SceneObject::Create("child", &parent).transform(); }},
      {"copied below it",
       [](Transform& parent) -> Transform& {
         SceneObject& original = SceneObject::Create("child");
         return SceneObject::Instantiate(original, &parent).transform();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Transform& parent = SceneObject::Create("parent").transform();
    // Leaves the parent without children, having had one. The read between the next two moves
    // makes the second move act on a fresh pose.
    SceneObject::Create("leaving", &parent).transform().SetParent(nullptr);
    parent.set_localPosition({1, 0, 0});
    (void)parent.localToWorldMatrix();
    parent.set_localPosition({2, 0, 0});
    Transform& child = c.add(parent);
    child.set_localPosition({0, 1, 0});
    ExpectNear(child.localToWorldMatrix(), Matrix4x4::TRS({2, 1, 0}, {}, Vector3::one));
    // The child's matrix was just read and is fresh, so this move must reach the child to make it
    // stale. From (2, 1, 0) it goes to (5, 1, 0).
    parent.set_localPosition({5, 0, 0});
    ExpectNear(child.localToWorldMatrix(), Matrix4x4::TRS({5, 1, 0}, {}, Vector3::one));
  }
}

// A copied tree's nodes follow the moves of the copy's root, down to its leaves.
TEST(Transform, ACopiedTreeFollowsItsRoot) {
  SceneObject& original = SceneObject::Create("root");
  Transform& leaf =
      SceneObject::Create("leaf", &SceneObject::Create("middle", &original.transform()).transform())
          .transform();
  leaf.set_localPosition({0, 0, 1});
  Transform& copy = SceneObject::Instantiate(original).transform();
  // The path starts below the copy, so it leaves out the root's own name.
  Transform& copiedLeaf = *copy.Find("middle/leaf");
  // Reading here makes the copied leaf's matrix fresh before the copy's root moves; the next
  // comparison then fails if the copied nodes are not linked to their new root.
  ExpectNear(copiedLeaf.localToWorldMatrix(), Matrix4x4::TRS({0, 0, 1}, {}, Vector3::one));
  copy.set_localPosition({3, 0, 0});
  ExpectNear(copiedLeaf.localToWorldMatrix(), Matrix4x4::TRS({3, 0, 1}, {}, Vector3::one));
}

TEST(Transform, AChildWrittenManyTimesUnderOneParentLandsWhereEachWriteSays) {
  Chain chain;
  for (int i = 0; i < 200; ++i) {
    const Vector3 target(std::sin(static_cast<float>(i)) * 5, static_cast<float>(i % 7),
                         static_cast<float>(i) * 0.1f);
    chain.child.set_position(target);
    ExpectNear(chain.child.position(), target);
    // Comes after the write and check of round 100, so the writes from 101 on must land under a
    // moved grandparent, after many under one that stood still.
    if (i == 100) chain.grandparent.set_localPosition({0, -3, 0});
  }
}

// A flattened axis has no inverse, since every local value on it lands in the same place. The rule
// checked here is that such an axis gives 0 and never infinity or NaN, while the others are
// inverted as usual.
TEST(Transform, AnAxisOfZeroScaleAboveGivesZeroAndTheOthersStayExact) {
  struct Case {
    const char* where;
    Vector3 parentScale;
    Vector3 grandparentScale;
    Vector3 expected;
  };
  // The parent sits at (1, 0, 0) below a grandparent at the origin; neither turns.
  const Case cases[] = {
      {"the parent flat along x", {0, 1, 1}, {1, 1, 1}, {0, 2, 3}},
      {"the parent flat along y and halved", {0.5f, 0, 0.5f}, {1, 1, 1}, {2, 0, 6}},
      {"the grandparent flat along z", {1, 1, 1}, {1, 1, 0}, {1, 2, 0}},
      {"everything flat", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      {"a scale too small to invert", {1e-39f, 1, 1}, {1, 1, 1}, {0, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Chain chain;
    // Replaces the poses that Chain sets, because the expected values hold only without turns.
    chain.grandparent.set_localPosition(Vector3::zero);
    chain.grandparent.set_localRotation(Quaternion::identity);
    chain.grandparent.set_localScale(c.grandparentScale);
    chain.parent.set_localPosition({1, 0, 0});
    chain.parent.set_localRotation(Quaternion::identity);
    chain.parent.set_localScale(c.parentScale);
    // Less the parent's position, the point is (1, 2, 3), which each axis then divides by its
    // scale. Scale (0.5, 0, 0.5) gives (2, 0, 6). A scale of 1e-39 is not zero, but its reciprocal
    // is beyond the range of a float, so it counts as flat.
    const Vector3 local = chain.parent.InverseTransformPoint({2, 2, 3});
    EXPECT_TRUE(local.isFinite()) << local.ToString();
    ExpectNear(local, c.expected);
    // Writing a world position must follow the same rule as the conversion above.
    chain.child.set_position({2, 2, 3});
    ExpectNear(chain.child.localPosition(), c.expected);
  }
}

/// root/a/b/c and root/d, beside another tree other/e, with a mark taken of each.
struct MarkedTrees {
  MarkedTrees() {
    // A parent stands before its children in this list, because at() throws for a name not yet
    // made.
    for (const auto& [name, parent] : {std::pair<std::string, std::string>{"root", ""},
                                       {"a", "root"},
                                       {"b", "a"},
                                       {"c", "b"},
                                       {"d", "root"},
                                       {"other", ""},
                                       {"e", "other"}}) {
      const Handle<Transform> above = parent.empty() ? nullptr : nodes.at(parent);
      nodes[name] = &SceneObject::Create(name, above).transform();
    }
    // Marks are taken only once both trees are complete. Adding a node changes its ancestors, so a
    // mark taken while building would be out of date before the test began.
    for (const auto& [name, node] : nodes) marks[name].Take(*node);
  }
  ~MarkedTrees() {
    for (const char* root : {"root", "other"}) {
      // A case may have destroyed a root or put one tree under the other. Destroying "root" then
      // takes "other" with it, and the emptied handle skips the second round.
      if (const Handle<Transform> tree = nodes.at(root)) tree->sceneObject().DestroyImmediate();
    }
  }
  Transform& operator[](const std::string& name) { return *nodes.at(name); }
  /// The names of the live nodes whose subtree changed since the marks were taken.
  std::string Changed() {
    std::string changed;
    for (const auto& [name, node] : nodes) {
      // A destroyed node's handle is empty, so it is left out instead of being reported as
      // changed. The map keeps its names sorted, which fixes the order of the result.
      if (node && !marks.at(name).Holds(*node)) changed += (changed.empty() ? "" : " ") + name;
    }
    return changed;
  }

  // Handles rather than pointers, because the cases destroy nodes and the handles must then read
  // as empty.
  std::map<std::string, Handle<Transform>> nodes;
  std::map<std::string, SubtreeMark> marks;
};

// With names of one letter the result shows the order of the children at a glance.
std::string NamesBelow(const Transform& parent) {
  std::string names;
  for (const Transform* child : parent.children()) names += child->name();
  return names;
}

TEST(Transform, AParentInAnyOrderFillsAGapWithItsLastChildAndAnOrderedOneClosesIt) {
  for (const bool anyOrder : {false, true}) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().set_childrenInAnyOrder(anyOrder);
    std::map<char, SceneObject*> children;
    for (const char name : std::string("abcdef"))
      children[name] = &SceneObject::Create(std::string(1, name), &parent.transform());
    // With any order, the last child f takes b's place: "afcde". An ordered parent closes the gap:
    // "acdef".
    children['b']->transform().SetParent(nullptr);
    // Deactivating a child must neither remove it nor move it.
    children['e']->SetActive(false);
    // Now "efcd" against "cdef". Moving f to the front makes "fecd" and "fcde", and taking out c
    // leaves "fed" and "fde".
    children['a']->DestroyImmediate();
    children['f']->transform().SetAsFirstSibling();
    children['c']->transform().SetParent(nullptr);
    EXPECT_EQ(NamesBelow(parent.transform()), anyOrder ? "fed" : "fde");
    // A child that was moved into a gap must also know its new index, not only stand in the right
    // place.
    for (int i = 0; i < parent.transform().childCount(); ++i)
      EXPECT_EQ(parent.transform().GetChild(i).GetSiblingIndex(), i) << anyOrder;
    parent.DestroyImmediate();
  }
}

TEST(Transform, EveryChangeOfMembersOrderOrNamesGivesTheNodeAndItsAncestorsANewSubtreeVersion) {
  // A change of a child list counts for the parent and all above it, not for the child that moved:
  // c going from b to e changes a, b and root on one side, e and other on the other. A new name
  // counts for the renamed node too. Poses, activity, layers, components and writes that change
  // nothing leave the versions alone.
  const struct {
    const char* event;
    std::function<void(MarkedTrees&)> change;
    const char* changed;  // in the order of their names
  } cases[] = {
      {"a child added deep", [](MarkedTrees& t) { SceneObject::Create("x", &t["c"]); }, "a b c root"},
      {"a child destroyed deep", [](MarkedTrees& t) { t["c"].sceneObject().DestroyImmediate(); }, "a b root"},
      {"a branch destroyed", [](MarkedTrees& t) { t["a"].sceneObject().DestroyImmediate(); }, "root"},
      {"moved within its tree", [](MarkedTrees& t) { t["c"].SetParent(&t["d"]); }, "a b d root"},
      {"moved to another tree", [](MarkedTrees& t) { t["c"].SetParent(&t["e"]); }, "a b e other root"},
      {"made a root", [](MarkedTrees& t) { t["c"].SetParent(nullptr); }, "a b root"},
      {"a root put below", [](MarkedTrees& t) { t["other"].SetParent(&t["c"], false); }, "a b c root"},
      {"siblings reordered", [](MarkedTrees& t) { t["d"].SetAsFirstSibling(); }, "root"},
      {"renamed deep", [](MarkedTrees& t) { t["c"].sceneObject().set_name("c2"); }, "a b c root"},
      {"renamed through a component", [](MarkedTrees& t) { t["b"].set_name("b2"); }, "a b root"},
      {"copied into a new tree",
       [](MarkedTrees& t) { SceneObject::Instantiate(t["b"].sceneObject(), &t["e"]); }, "e other"},
      {"renamed as it was", [](MarkedTrees& t) { t["c"].sceneObject().set_name("c"); }, ""},
      {"reordered to its place", [](MarkedTrees& t) { t["a"].SetAsFirstSibling(); }, ""},
      {"given its own parent", [](MarkedTrees& t) { t["c"].SetParent(&t["b"]); }, ""},
      {"moved, turned and scaled",
       [](MarkedTrees& t) {
         t["b"].set_position({1, 2, 3});
         t["c"].Rotate({0, 90, 0});
         t["a"].set_localScale({2, 2, 2});
         t["root"].Translate({1, 0, 0});
       },
       ""},
      {"deactivated and activated",
       [](MarkedTrees& t) {
         t["a"].sceneObject().SetActive(false);
         t["c"].sceneObject().SetActive(false);
         t["a"].sceneObject().SetActive(true);
       },
       ""},
      {"given a layer and a component",
       [](MarkedTrees& t) {
         t["c"].sceneObject().set_layer(5);
         t["c"].sceneObject().AddComponent<Watcher>();
       },
       ""},
  };
  for (const auto& row : cases) {
    // Built anew for each row, so no row sees the changes or marks of another.
    MarkedTrees trees;
    row.change(trees);
    EXPECT_EQ(trees.Changed(), row.changed) << row.event;
  }
}

TEST(Transform, AMarkOfADestroyedTransformHoldsForNoneMadeAfterIt) {
  MarkedTrees trees;
  std::vector<SubtreeMark> gone;
  // Made and destroyed over and over, a new transform will soon take the place of an old one.
  for (int round = 0; round < 64; ++round) {
    Transform& bone = SceneObject::Create("bone", &trees["c"]).transform();
    // Checked before this bone's own mark is taken, which would hold. A mark must tell transforms
    // apart by more than their address, as a later one may lie where an earlier one was.
    for (const SubtreeMark& mark : gone) EXPECT_FALSE(mark.Holds(bone)) << "round " << round;
    gone.emplace_back().Take(bone);
    bone.sceneObject().DestroyImmediate();
  }
  // The bones came and went below c, so c and its ancestors changed; d and the other tree did not.
  EXPECT_EQ(trees.Changed(), "a b c root");
}

}  // namespace
}  // namespace waystone
