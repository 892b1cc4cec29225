// Any text, read as a template, a scene and a record.
#include <cstdint>

#include "engine/base/text.h"
#include "tests/support/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace waystone;
  test::BeginFuzzInput();
  for (const char* name : {"input.tpl", "input.scene", "input.asset"})
    test::FuzzImport(name, AsText({data, size}));
  return 0;
}
