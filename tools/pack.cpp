/*
 * Command-line tool that packs a content folder into a package folder and exits with 0 on success,
 * 1 on failure and 2 for wrong arguments.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/objects/frame.h"
#include "tools/packer/packer.h"

int main(int argc, char** argv) {
  using namespace waystone;
  if (argc != 3) return std::fputs("usage: waystone_pack SOURCE OUT\n", stderr), 2;
  // Set before packing, so that importing needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  const bool packed = Guarded([&] {
    const PackSummary summary = Pack(argv[1], argv[2]);
    Log::Info(Format("Packed {0} assets into {1} bundles ({2:N0} bytes) in {3}", summary.assets,
                     summary.bundles, summary.bytes, std::filesystem::path(argv[2]) / c_PackedFolder));
  });
  Frame::Shutdown();
  return packed ? 0 : 1;
}
