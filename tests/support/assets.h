#pragma once

#include "assets/loading/asset_internal_loader.h"
#include "tests/support/content.h"

namespace waystone::test {

/// Packs content into the test's package and starts the asset system on it, as a start-up without a
/// hot update would. Once in a test. It runs a few frames, and returns the folder of the bundles.
std::filesystem::path InstallContent(const Content& content);
/// Starts the asset system on what the package holds.
void StartAssets();

/// Runs frames until the handle has completed; throws when it does not.
LoadHandle Finished(LoadHandle handle);

}  // namespace waystone::test
