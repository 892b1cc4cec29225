#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/base/prefetch.h"
#include "world/entity/gm_entity.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define WAYSTONE_CHECKS_ADDRESSES 1
#endif
#endif

namespace waystone {
namespace {

uintptr_t AddressOf(const GMEntity& entity) { return reinterpret_cast<uintptr_t>(&entity); }

TEST(GMEntityStorage, EntitiesMadeOneAfterAnotherLieInOrderEachOnItsOwnLines) {
  // As the manager's pool makes them.
  const std::shared_ptr<GMEntity> first(new GMEntity());
  const std::shared_ptr<GMEntity> second(new GMEntity());
  const std::shared_ptr<GMEntity> third(new GMEntity());
  for (const auto& entity : {first, second, third}) EXPECT_EQ(AddressOf(*entity) % c_CacheLineBytes, 0u);
  EXPECT_GE(AddressOf(*second), AddressOf(*first) + sizeof(GMEntity));
  EXPECT_GE(AddressOf(*third), AddressOf(*second) + sizeof(GMEntity));
  // Each is whole: a field written on one is not seen on its neighbours.
  second->moveSpeed = 7;
  EXPECT_EQ(first->moveSpeed, 0);
  EXPECT_EQ(third->moveSpeed, 0);
}

TEST(GMEntityStorage, AGoneEntityIsTakenAgainInPlaceUnlessUseAfterItsEndIsChecked) {
  std::unique_ptr<GMEntity> gone(new GMEntity());
  gone->moveSpeed = 3;
  const GMEntity* const before = gone.get();
  gone.reset();
  const std::unique_ptr<GMEntity> next(new GMEntity());
#ifdef WAYSTONE_CHECKS_ADDRESSES
  // A pointer kept past the end must read freed memory, not the next entity.
  EXPECT_NE(next.get(), before);
  EXPECT_TRUE(__asan_address_is_poisoned(before));
#else
  EXPECT_EQ(next.get(), before);
#endif
  // A new entity starts from its defaults, whatever the room held.
  EXPECT_EQ(next->moveSpeed, 0);
  EXPECT_EQ(next->m_Move, nullptr);
}

}  // namespace
}  // namespace waystone
