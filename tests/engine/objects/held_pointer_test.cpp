/*
 * Checks that HeldPointer gives the object its handle names, and null once that object is gone.
 * The caller passes the handle on each Get, so the held pointer must notice both a changed handle
 * and a destroyed object.
 */
#include "engine/objects/held_pointer.h"

#include <gtest/gtest.h>

#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

TEST(HeldPointer, FollowsItsHandleToAnotherObjectAndLetsGoOfADestroyedOne) {
  SceneObject& first = SceneObject::Create("first");
  SceneObject& second = SceneObject::Create("second");
  HeldPointer<SceneObject> held;
  Handle<SceneObject> handle;
  // An empty handle gives null, also before anything was held.
  EXPECT_EQ(held.Get(handle), nullptr);
  handle = first;
  EXPECT_EQ(held.Get(handle), &first);
  handle = second;
  EXPECT_EQ(held.Get(handle), &second);
  second.DestroyImmediate();
  EXPECT_EQ(held.Get(handle), nullptr);
  handle = first;
  EXPECT_EQ(held.Get(handle), &first);
}

TEST(HeldPointer, AnyDestructionMakesItAskTheTableAgain) {
  SceneObject& kept = SceneObject::Create("kept");
  SceneObject& other = SceneObject::Create("other");
  const Handle<SceneObject> handle(kept);
  HeldPointer<SceneObject> held;
  ASSERT_EQ(held.Get(handle), &kept);
  const uint64_t before = Object::destroyedCount();
  // An unrelated death moves the shared count, yet the answer for the living object must stay the
  // same.
  other.DestroyImmediate();
  ASSERT_NE(Object::destroyedCount(), before);
  EXPECT_EQ(held.Get(handle), &kept);
  kept.DestroyImmediate();
  EXPECT_EQ(held.Get(handle), nullptr);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace waystone
