#pragma once

#include <cstdint>

#include "assets/loading/asset_internal_loader.h"
#include "tests/support/content.h"

namespace waystone::test {

/// Packs content into the test's package and starts the asset system on it, as a start-up without a
/// hot update would. Once in a test. It runs a few frames, and returns the folder of the bundles.
std::filesystem::path InstallContent(const Content& content);
/// Starts the asset system on what the package holds.
void StartAssets();

/// What a leak would grow: live objects, live textures, and references held on cached assets.
struct Holdings {
  int64_t objects = 0;
  int64_t textures = 0;
  int64_t references = 0;
};
/// Counts them now; a walk over every live object and cached asset.
Holdings Held();

/// Runs frames until the handle has completed; throws when it does not.
LoadHandle Finished(LoadHandle handle);

}  // namespace waystone::test
