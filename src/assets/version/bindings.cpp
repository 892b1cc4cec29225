/*
 * Describes the version record, the list of files and the bundle mapping to the reflection
 * registry. Nested types are registered one by one under dotted names, such as
 * "FileOrm.AssetInfo", and the mapping records build on each other through their fields: a FileOrm
 * holds bundles, and a bundle holds its assets.
 */
#include "assets/version/assets_file_orm.h"
#include "assets/version/xassets_files.h"
#include "engine/base/checked.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(VersionRecords) {
  using FileStruct = XAssetsFiles::FileStruct;

  registry.Class<XVersionFile>("XVersionFile")
      .Field("p_DevVersion", &XVersionFile::p_DevVersion, Stored)
      .Field("p_ArtVersion", &XVersionFile::p_ArtVersion, Stored)
      .Field("p_files_md5", &XVersionFile::p_files_md5, Stored)
      .Field("p_manifest_md5", &XVersionFile::p_manifest_md5, Stored);

  registry.Class<XVersionFile::VersionStruct>("XVersionFile.VersionStruct")
      .Field("svnVer", &XVersionFile::VersionStruct::svnVer, Stored)
      .Field("buildDate", &XVersionFile::VersionStruct::buildDate, Stored);

  // The count is taken from the list when it is read, so the two agree: three files give 3 even if
  // p_FileCount holds 5. Writing it only stores the number and neither adds nor drops files.
  registry.Class<XAssetsFiles>("XAssetsFiles")
      .Property(
          "p_FileCount", [](const XAssetsFiles& self) { return Count(self.p_AllFiles); },
          [](XAssetsFiles& self, int count) { self.p_FileCount = count; }, Stored | Private)
      .Field("p_AllFiles", &XAssetsFiles::p_AllFiles, Stored | Private);

  registry.Class<FileStruct>("XAssetsFiles.FileStruct")
      .Constructor<>()
      .Field("path", &FileStruct::path, Stored)
      .Field("md5", &FileStruct::md5, Stored)
      .Field("size", &FileStruct::size, Stored)
      .Field("tag", &FileStruct::tag, Stored)
      .Field("priority", &FileStruct::priority, Stored)
      .Field("options", &FileStruct::options, Stored);

  registry.Enum<XAssetsFiles::FileOptions>("XAssetsFiles.FileOptions")
      .Value("NONE", XAssetsFiles::NONE)
      .Value("BUILDING", XAssetsFiles::BUILDING)
      .Value("DLL", XAssetsFiles::DLL)
      .Value("LUA", XAssetsFiles::LUA)
      .Value("INSTALL", XAssetsFiles::INSTALL)
      .Value("LAUNCHDOWNLOAD", XAssetsFiles::LAUNCHDOWNLOAD)
      .Value("All", XAssetsFiles::All);

  // The member path has no entry here; FileOrm::Load sets it from where the file lies.
  registry.Class<FileOrm>("FileOrm").Field("p_AssetBundleList", &FileOrm::p_AssetBundleList, Stored);

  // RepeCheck finds repeated bundles by p_AssetHashBundleName; p_AssetBundleName only appears in
  // its message, so two bundles may share it unreported.
  registry.Class<FileOrm::AssetBundleInfo>("FileOrm.AssetBundleInfo")
      .Field("p_AssetBundleName", &FileOrm::AssetBundleInfo::p_AssetBundleName, Stored)
      .Field("p_AssetHashBundleName", &FileOrm::AssetBundleInfo::p_AssetHashBundleName, Stored)
      .Field("p_AssetBundleHash", &FileOrm::AssetBundleInfo::p_AssetBundleHash, Stored)
      .Field("p_AssetBundleMd5", &FileOrm::AssetBundleInfo::p_AssetBundleMd5, Stored)
      .Field("p_Assets", &FileOrm::AssetBundleInfo::p_Assets, Stored);

  // Duplicates are found by p_AssetName alone, so equal names with different paths are reported
  // too.
  registry.Class<FileOrm::AssetInfo>("FileOrm.AssetInfo")
      .Field("p_AssetName", &FileOrm::AssetInfo::p_AssetName, Stored)
      .Field("p_AssetPath", &FileOrm::AssetInfo::p_AssetPath, Stored);
}

}  // namespace waystone
