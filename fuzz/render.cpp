// Any bytes, read as a model, a shader and a material.
#include <cstdint>

#include "engine/base/text.h"
#include "tests/support/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace waystone;
  test::BeginFuzzInput();
  for (const char* name : {"input.glb", "input.shader", "input.mat"})
    test::FuzzImport(name, AsText({data, size}));
  return 0;
}
