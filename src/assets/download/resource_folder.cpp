/*
 * Splits a path below the resource folder into the folders leading to it, then either looks for
 * links among them or makes them real directories. The file at the end of the path is not
 * examined.
 */
#include "assets/download/resource_folder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/config/asset_define.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace waystone::ResourceFolder {
namespace {

namespace fs = std::filesystem;

/// The folders between the resource folder and the file, outermost first; nothing for a file outside.
std::optional<std::vector<fs::path>> FoldersTo(const fs::path& file) {
  fs::path folder = AssetDefine::ExternalSDCardsPath();
  if (!file.native().starts_with(folder.native())) return std::nullopt;
  const fs::path below = fs::path(file.native().substr(folder.native().size())).relative_path();
  if (!StaysInsideFolder(below.native())) return std::nullopt;
  std::vector<fs::path> folders;
  // For x/y/z.png below the root this gives root/x, then root/x/y.
  for (const fs::path& step : below.parent_path()) folders.push_back(folder /= step);
  return folders;
}

}  // namespace

bool Holds(const fs::path& file) {
  const auto folders = FoldersTo(file);
  std::error_code ignored;
  // A folder that does not exist yet counts as no link.
  return folders &&
         std::ranges::none_of(*folders, [&](const fs::path& each) { return fs::is_symlink(each, ignored); });
}

void MakeFoldersFor(const fs::path& file) {
  const auto folders = FoldersTo(file);
  if (!folders) throw Error("{0} is not inside the resource folder", file);
  fs::create_directories(AssetDefine::ExternalSDCardsPath());
  for (const fs::path& folder : *folders) {
    // The status is that of the entry itself, so a link to a directory is removed and replaced
    // while its target stays. Going outermost first, each parent is real before its child is
    // touched.
    if (fs::is_directory(fs::symlink_status(folder))) continue;
    fs::remove(folder);
    fs::create_directory(folder);
  }
}

}  // namespace waystone::ResourceFolder
