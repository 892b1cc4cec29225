/*
 * Reads the mapping files below a folder and logs each bundle or asset name that comes up again,
 * across all of them. Load does the whole run, the check included, and can be repeated because it
 * empties the log and the map first. Progress lines go to the same error.log, so a filled log does
 * not mean that duplicates were found.
 */
#include "assets/version/assets_file_orm.h"

#include "core/utility/md5_utility.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/content/archive.h"
#include "engine/reflect/record.h"

namespace waystone {

namespace fs = std::filesystem;

FileOrm FileOrm::Load(const fs::path& filePath) { return Load(filePath, ReadFile(filePath)); }

FileOrm FileOrm::Load(const fs::path& path, std::string_view data) {
  FileOrm orm = FromJson<FileOrm>(data);
  // The location is not part of the described record, so it is filled in here.
  orm.path = path;
  return orm;
}

AssetsFileOrm AssetsFileOrm::OpenAll(const std::string& folder) {
  AssetsFileOrm checker;
  checker.Load(folder);
  return checker;
}

void AssetsFileOrm::Load(const std::string& folder) {
  if (!fs::is_directory(folder)) throw Error("there is no folder {0}", folder);
  // Joined without a separator: "out/" gives "out/error.log", while "out" would give
  // "outerror.log" beside the folder.
  m_ErrorLog = folder + "error.log";
  ReplaceFile(m_ErrorLog, "");

  std::vector<fs::path> files = ListContentFiles(folder);
  std::erase_if(files, [](const fs::path& file) { return file.filename() != "fileorm.txt"; });
  log(Format("AssetsFileOrm::Load() fileorm.txt count {0}", files.size()));
  m_Orms.clear();
  for (const fs::path& file : files) {
    // Only the last folder counts: a/ui and b/ui both give "ui", and the second one throws.
    const std::string key = file.parent_path().filename();
    if (!m_Orms.emplace(key, FileOrm::Load(file)).second)
      throw Error("two mapping files lie in folders named {0}", key);
    log(Format("AssetsFileOrm::Load() add orm path = {0}", file));
  }
  RepeCheck();
}

void AssetsFileOrm::RepeCheck() const {
  // The views and pointers lead into m_Orms, which must not change during the check.
  std::map<std::string_view, const FileOrm::AssetBundleInfo*> bundles;
  std::map<std::string_view, const FileOrm::AssetInfo*> assets;
  for (const auto& [folder, orm] : m_Orms) {
    for (const FileOrm::AssetBundleInfo& bundle : orm.p_AssetBundleList) {
      // The first entry stays, so a name that occurs three times gives two lines, both against the
      // first.
      if (const auto [first, isNew] = bundles.emplace(bundle.p_AssetHashBundleName, &bundle); !isNew) {
        log(Format("重复资源包 AssetBundleName [{0}]:[{1}]   [{2}]:[{3}]", first->second->p_AssetBundleName,
                   first->first, bundle.p_AssetBundleName, bundle.p_AssetHashBundleName));
      }
      for (const FileOrm::AssetInfo& asset : bundle.p_Assets) {
        if (const auto [first, isNew] = assets.emplace(asset.p_AssetName, &asset); !isNew) {
          log(Format("重复资源 AssetName [{0}]:[{1}]   [{2}]:[{3}]", first->first, first->second->p_AssetPath,
                     asset.p_AssetName, asset.p_AssetPath));
        }
      }
    }
  }
}

void AssetsFileOrm::log(const std::string& str) const {
  AppendToFile(m_ErrorLog, str + "\r\n");
  Log::Info(str);
}

std::string AssetsFileOrm::md5file(const fs::path& file) { return MD5Utility::FileMd5(file); }

}  // namespace waystone
