#include <gmock/gmock.h>

#include "tests/support/harness.h"

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// Read by the thread sanitizer as the program starts; TSAN_OPTIONS still adds to it.
extern "C" const char* __tsan_default_options() { return "suppressions=" WAYSTONE_THREAD_SUPPRESSIONS; }
#endif
#endif

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const waystone::test::Harness harness;
  return RUN_ALL_TESTS();
}
