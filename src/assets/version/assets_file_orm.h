#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace waystone {

/// A "fileorm.txt": which assets a content build put into which bundles of one output folder.
struct FileOrm {
  struct AssetInfo {
    std::string p_AssetName;
    std::string p_AssetPath;
  };

  struct AssetBundleInfo {
    std::string p_AssetBundleName;
    std::string p_AssetHashBundleName;
    std::string p_AssetBundleHash;
    std::string p_AssetBundleMd5;
    std::vector<AssetInfo> p_Assets;
  };

  static FileOrm Load(const std::filesystem::path& filePath);
  static FileOrm Load(const std::filesystem::path& path, std::string_view data);

  std::vector<AssetBundleInfo> p_AssetBundleList;
  std::filesystem::path path;
};

/// A build tool that reports the bundles and assets which the mapping files below a folder name twice.
/// It writes only its log, "error.log" in that folder.
class AssetsFileOrm {
 public:
  static AssetsFileOrm OpenAll(const std::string& folder);

  /// `folder` ends with a slash. Throws when it is missing, or two mapping files lie in folders of one name.
  void Load(const std::string& folder);
  void RepeCheck() const;

  void log(const std::string& str) const;
  static std::string md5file(const std::filesystem::path& file);

 private:
  std::filesystem::path m_ErrorLog;
  /// By the name of their folder.
  std::map<std::string, FileOrm> m_Orms;
};

}  // namespace waystone
