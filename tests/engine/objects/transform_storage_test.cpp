#include "engine/objects/transform_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/objects/scene_object.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

uintptr_t AddressOf(const Transform& transform) { return reinterpret_cast<uintptr_t>(&transform); }

TEST(TransformStorage, TransformsMadeOneAfterAnotherLieSideBySideOnWholeCacheLines) {
  const size_t slot = TransformStorage::Instance().slotSize();
  EXPECT_EQ(slot % c_CacheLineBytes, 0u);
  Transform& root = SceneObject::Create("root").transform();
  std::vector<Transform*> bones;
  for (int bone = 0; bone < 100; ++bone)
    bones.push_back(&SceneObject::Create("bone", bones.empty() ? &root : bones.back()).transform());
  // Only where a block of slots ends does the next lie wherever the system put the next block.
  size_t jumps = 0;
  for (size_t i = 0; i < bones.size(); ++i) {
    EXPECT_EQ(AddressOf(*bones[i]) % c_CacheLineBytes, 0u) << i;
    if (i > 0 && AddressOf(*bones[i]) - AddressOf(*bones[i - 1]) != slot) ++jumps;
  }
  EXPECT_LE(jumps, bones.size() / TransformStorage::c_SlotsPerBlock + 1);
}

// A walk down a skeleton, which marks every bone stale when the hips move, then reads no other memory.
TEST(TransformStorage, AFewChildrenAreListedInTheirParentsOwnSlotAndManyKeepTheirOrder) {
  Transform& parent = SceneObject::Create("parent").transform();
  std::vector<Transform*> made;
  const auto listIsInSlot = [&] {
    const uintptr_t list = reinterpret_cast<uintptr_t>(parent.children().data());
    return list >= AddressOf(parent) && list < AddressOf(parent) + TransformStorage::Instance().slotSize();
  };
  for (int i = 0; i < 3; ++i) made.push_back(&SceneObject::Create("child", &parent).transform());
  EXPECT_TRUE(listIsInSlot());
  for (int i = 0; i < 5; ++i) made.push_back(&SceneObject::Create("child", &parent).transform());
  EXPECT_FALSE(listIsInSlot());
  made[7]->SetAsFirstSibling();
  std::rotate(made.begin(), made.begin() + 7, made.end());
  made[2]->sceneObject().DestroyImmediate();
  made.erase(made.begin() + 2);
  EXPECT_EQ(std::vector<Transform*>(parent.children().begin(), parent.children().end()), made);
}

TEST(TransformStorage, TheRoomOfDestroyedTransformsIsTakenAgainLowestFirstAndTheirHandlesStayEmpty) {
  // Objects destroyed before, but not yet gone, would give back room below this test's own.
  test::RunFrames();
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 6; ++i) objects.push_back(&SceneObject::Create("object"));
  std::vector<uintptr_t> addresses;
  for (SceneObject* object : objects) addresses.push_back(AddressOf(object->transform()));
  const Handle<Transform> gone = &objects[1]->transform();
  objects[3]->DestroyImmediate();
  objects[1]->DestroyImmediate();
  const size_t before = TransformStorage::Instance().count();
  test::RunFrames();
  EXPECT_EQ(TransformStorage::Instance().count(), before - 2);

  Transform& first = SceneObject::Create("again").transform();
  Transform& second = SceneObject::Create("again").transform();
  // Under the address sanitizer given-back slots rest first, so that stale pointers read freed memory.
  if (TransformStorage::Instance().resting() == 0) {
    EXPECT_EQ(AddressOf(first), addresses[1]);
    EXPECT_EQ(AddressOf(second), addresses[3]);
  }
  EXPECT_FALSE(gone);
  EXPECT_EQ(first.name(), "again");
  EXPECT_EQ(first.localPosition(), Vector3::zero);
}

TEST(TransformStorage, GrowsByBlocksAndRefusesWhatDoesNotFitOrItNeverGave) {
  TransformStorage storage(100);
  EXPECT_EQ(storage.slotSize(), 128u);
  std::vector<void*> rooms;
  for (size_t i = 0; i < 3 * TransformStorage::c_SlotsPerBlock + 1; ++i) rooms.push_back(storage.Take(100));
  EXPECT_EQ(storage.count(), rooms.size());
  for (void* room : rooms) std::memset(room, 0xab, 100);
  EXPECT_THROW(storage.Take(129), Error);
  int outside = 0;
  EXPECT_THROW(storage.Give(&outside), Error);
  EXPECT_THROW(storage.Give(static_cast<std::byte*>(rooms[0]) + 8), Error);
  // Given back in any order, the room is taken again from the lowest address up.
  void* const lowest = *std::min_element(rooms.begin(), rooms.end());
  for (void* room : rooms) storage.Give(room);
  EXPECT_EQ(storage.count(), 0u);
  EXPECT_EQ(storage.Take(1), lowest);
}

TEST(TransformStorage, RoomGivenBackTwiceIsRefusedAndRestingRoomIsTakenAgainOnlyOnceOthersFollowIt) {
  for (const size_t resting : {size_t{0}, size_t{2}}) {
    TransformStorage storage(64, resting);
    void* const a = storage.Take(64);
    void* const b = storage.Take(64);
    void* const c = storage.Take(64);
    storage.Give(a);
    EXPECT_THROW(storage.Give(a), Error) << resting;
    EXPECT_EQ(storage.count(), 2u);
    void* const next = storage.Take(64);
    if (resting == 0) {
      EXPECT_EQ(next, a);
      // Taken again, it is given back once more without complaint.
      storage.Give(next);
      storage.Take(64);
      continue;
    }
    EXPECT_NE(next, a);
    storage.Give(b);
    EXPECT_EQ(storage.Take(64), static_cast<void*>(static_cast<std::byte*>(next) + 64)) << "a and b rest";
    storage.Give(c);
    // Two rest behind a, so a is free again: the lowest room is taken.
    EXPECT_EQ(storage.Take(64), a);
    EXPECT_THROW(storage.Give(b), Error) << "b still rests";
  }
}

}  // namespace
}  // namespace waystone
