// Any bytes, opened as a bundle whose every asset is then loaded.
#include "engine/content/bundle.h"

#include "tests/support/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace waystone;
  test::BeginFuzzInput();
  if (const Handle<Bundle> bundle = Bundle::OpenMemory(std::string(AsText({data, size})))) {
    for (const std::string& name : bundle->assetNames()) Guarded([&] { bundle->CheckFile(name); });
    bundle->Unload(true);
  }
  Object::FreeDestroyed();
  return 0;
}
