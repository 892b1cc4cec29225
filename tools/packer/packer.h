#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace waystone {

/// The folder of a package that holds bundles, manifest, file list and version record. A resource
/// server serves a copy of it.
inline constexpr std::string_view c_PackedFolder = "A_AssetBundles";

struct PackSummary {
  int bundles = 0;
  int assets = 0;
  int64_t bytes = 0;
};

/// Turns a content folder into a package (docs/content.md). Every file is imported on the way, so
/// what packs also loads. An Error names the file, and then nothing has been written. Main thread only.
PackSummary Pack(const std::filesystem::path& source, const std::filesystem::path& package);

}  // namespace waystone
