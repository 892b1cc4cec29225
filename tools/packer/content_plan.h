#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/archive.h"

namespace waystone {

/// Which file of a content folder goes where, and what each bundle needs.
struct ContentPlan {
  struct File {
    std::filesystem::path path;
    /// Its name in the bundle, and the assets it refers to.
    Archive::Entry entry;
    bool isAsset() const;
  };

  struct PlannedBundle {
    std::vector<File> files;
    /// What the packer made for it, such as a scene's navigation mesh.
    std::vector<Archive::File> made;
    /// Direct and indirect.
    std::set<std::string> dependencies;
  };

  /// Imports every file. Throws for a malformed one, a missing reference and a name used twice.
  static ContentPlan Of(const std::filesystem::path& source);

  std::map<std::string, PlannedBundle> bundles;
  /// What lies in "scripts".
  std::vector<File> code;
  /// The folders of "boot", each a bundle that stands alone in the package.
  std::map<std::string, std::vector<File>> boot;
  /// What lies in "package", by its path below that.
  std::map<std::filesystem::path, std::filesystem::path> loose;
};

}  // namespace waystone
