#include "ui/controls/pictures/picture_paths.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/error.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

// Without a closing separator, which would make every path seem to leave it.
fs::path Normal(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::string PathInsideFolder(std::string_view folder, std::string_view name) {
  const fs::path base = Normal(fs::path(folder));
  const fs::path joined = Normal(fs::path(folder) / fs::path(name));
  if (name.empty() || !IsWithin(joined, base) || joined == base)
    throw Error("the picture \"{0}\" is not inside the folder {1}", name, folder);
  // Joined as given, so that a path inside reads as the caller would write it.
  const fs::path given(name);
  return given.is_absolute() ? std::string(name) : (fs::path(folder) / given).string();
}

}  // namespace waystone
