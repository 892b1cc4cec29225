#include <gmock/gmock.h>

#include "tests/support/harness.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const waystone::test::Harness harness;
  return RUN_ALL_TESTS();
}
