#include "world/movement/gm_entity_move.h"

#include <gtest/gtest.h>

#include <memory>

#include "world/entity/gm_entity.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define WAYSTONE_CHECKS_ADDRESSES 1
#endif
#endif

namespace waystone {
namespace {

TEST(GMEntityMove, TheStateOfAGoneEntityIsTakenAgainInPlaceUnlessUseAfterItsEndIsChecked) {
  auto gone = std::make_shared<GMEntity>();
  const GMEntityMove* const before = &GMEntityMove::Of(*gone);
  gone.reset();
  const auto next = std::make_shared<GMEntity>();
  const GMEntityMove* const after = &GMEntityMove::Of(*next);
#ifdef WAYSTONE_CHECKS_ADDRESSES
  // A pointer kept past the end must read freed memory, not the next entity's state.
  EXPECT_NE(after, before);
  EXPECT_TRUE(__asan_address_is_poisoned(before));
#else
  EXPECT_EQ(after, before);
#endif
  EXPECT_TRUE(GMEntityMove::Of(*next).m_Move_SyncPosList.empty());
}

}  // namespace
}  // namespace waystone
