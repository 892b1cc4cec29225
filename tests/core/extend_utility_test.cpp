/*
 * Checks that copying starts at the reader's position, carries at least 40,000 characters whole,
 * and throws when writing fails.
 */
#include "core/utility/extend_utility.h"

#include <gtest/gtest.h>

#include <sstream>

namespace waystone {
namespace {

TEST(ExtendUtility, CopiesWhatIsLeftAcrossBlocksOrFails) {
  std::string bytes;
  while (bytes.size() < 40'000) bytes += std::to_string(bytes.size());
  std::stringstream input("#" + bytes), output;
  input.ignore();
  ExtendUtility::CopyTo(input, output);
  EXPECT_EQ(output.str(), bytes);

  // A stream without a buffer starts out bad, so every write to it fails.
  std::ostream closed(nullptr);
  EXPECT_THROW(ExtendUtility::CopyTo(output, closed), Error);
}

}  // namespace
}  // namespace waystone
