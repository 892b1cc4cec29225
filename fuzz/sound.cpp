// Any bytes, decoded as a sound file (WAV, Ogg or MP3), as a downloaded voice message or a bundle's sound is.
#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "tests/support/fuzzing.h"

// The sound library's reader of Ogg keeps a few kilobytes of a file that it could not open.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbis.so"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace waystone;
  test::BeginFuzzInput();
  Guarded([&] { Samples::Decode(AsText({data, size})); });
  return 0;
}
