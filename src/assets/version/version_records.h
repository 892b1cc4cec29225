#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/version/xassets_files.h"
#include "engine/content/bundle.h"

// Reading the version record and the file list. Main thread only. The rest of UpdateUtility lies
// with the hot update.
namespace waystone::UpdateUtility {

/// Throws on malformed text, naming `path`.
std::shared_ptr<XVersionFile> DeVersion(std::string_view data, std::string_view path);
/// From the bundle's text "version"; null when that is missing or empty. Unloads the bundle.
std::shared_ptr<XVersionFile> DeVersion(Bundle& assetBundle, std::string_view path);
/// Throws on malformed text and on what XAssetsFiles::BuildIndex refuses.
std::shared_ptr<XAssetsFiles> DeFileList(std::string_view data);

/// The bundle's first asset, or the empty text when that is no text. Unloads the bundle.
/// Nothing without a bundle.
std::optional<std::string> ReadAssetList(Handle<Bundle> ab);
/// The same in the background. Without a bundle it never calls back.
Routine ReadAssetListAsync(Handle<Bundle> ab, Callback<void(std::string)> callback);
std::optional<std::string> ReadBuildinAssetList(const std::filesystem::path& path);

/// A "?v=" value that gets past caches. It has the minute where one expects the month.
std::string AddressTimeStamp(std::time_t time = std::time(nullptr));

}  // namespace waystone::UpdateUtility
