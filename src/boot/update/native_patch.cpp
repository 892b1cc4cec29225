#include "boot/update/native_patch.h"

#include "assets/download/resource_folder.h"
#include "boot/update/bootstrap.h"
#include "boot/update/update_utility.h"
#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/device/restart.h"

namespace waystone::UpdateUtility {
namespace {

namespace fs = std::filesystem;

const std::string c_ManagedCodeBundle = "00/00000000000000000000000000000001.asset";
constexpr std::string_view c_DataFolderName = "assets_bin_Data";
/// What a program derives from its own code; a new program must not find the old one's.
constexpr std::string_view c_RuntimeCacheName = "runtime_cache";

struct CodeBundle {
  std::shared_ptr<const Archive> archive;
  std::string md5;
};

fs::path LocalPath(const std::string& bundle) { return AssetDefine::ExternalSDCardsPath() + bundle; }
fs::path PatchFolder() { return fs::path(AssetDefine::NativePatchPath()).parent_path(); }
fs::path Beside(std::string_view suffix) { return PatchFolder() += suffix; }
fs::path InstalledMd5Path() { return Beside(".md5"); }

/// A bundle that is not the listed one is deleted, so that the next pass fetches it.
CodeBundle OpenVerified(const std::string& bundle) {
  const auto* listed = XAssetsFiles::s_CurrentAssets ? XAssetsFiles::s_CurrentAssets->Find(bundle) : nullptr;
  std::string bytes = ReadFile(LocalPath(bundle));
  if (!listed || Md5::Of(bytes) != listed->md5) {
    if (ResourceFolder::Holds(LocalPath(bundle))) fs::remove(LocalPath(bundle));
    throw Error("{0} does not have the md5 of the file list", bundle);
  }
  CodeBundle code{Archive::FromBundle(std::move(bytes), 0), listed->md5};
  for (const Archive::Entry& entry : code.archive->entries()) {
    if (!StaysInsideFolder(entry.name))
      throw Error("the asset \"{0}\" would lie outside its folder", entry.name);
  }
  return code;
}

void Unpack(const Archive& archive, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directory(folder);
  for (size_t index = 0; index < archive.entries().size(); ++index) {
    const std::string& name = archive.entries()[index].name;
    if (!Contains(name, bootstrap::c_NativeLibraryName)) {
      ReplaceFile(folder / c_DataFolderName / Replace(name, "\\", "/"), archive.Read(index));
    } else if (Contains(name, bootstrap::get_arch_abi())) {
      const fs::path program = folder / bootstrap::c_PatchedLibraryName;
      ReplaceFile(program, archive.Read(index));
      fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    }
  }
}

void SwapIn(const fs::path& unpacked) {
  const fs::path old = Beside(".old");
  fs::remove(InstalledMd5Path());
  fs::remove_all(old);
  const bool hasOld = fs::exists(fs::symlink_status(PatchFolder()));
  if (hasOld) fs::rename(PatchFolder(), old);
  fs::rename(unpacked, PatchFolder());
  if (hasOld) DeleteDirectory(old);
}

void DropRuntimeCache() {
  const fs::path cache = fs::path(Device::saveFolder) / c_RuntimeCacheName;
  if (fs::exists(cache)) {
    DeleteDirectory(cache);
  } else {
    ShowTextTip("pre Engine cached file not found. path:" + cache.native());
  }
}

std::string InstallNativePatch() {
  const CodeBundle patch = OpenVerified(c_NativePatchBundle);
  const fs::path unpacked = Beside(".unpacking");
  Unpack(*patch.archive, unpacked);
  SwapIn(unpacked);
  if (const std::string refusal = bootstrap::use_data_dir(AssetDefine::NativePatchPath(), "");
      !refusal.empty()) {
    return Format("use failed. path:{0} error:{1}", AssetDefine::NativePatchPath(), refusal);
  }
  DropRuntimeCache();
  ReplaceFile(InstalledMd5Path(), patch.md5);
  Restart::Request();
  return "";
}

}  // namespace

bool IsNativePatchPending(const XAssetsFiles& files) {
  const XAssetsFiles::FileStruct* listed = files.Find(c_NativePatchBundle);
  return listed && listed->Has(XAssetsFiles::DLL) && FileExists(LocalPath(c_NativePatchBundle)) &&
         TryReadFile(InstalledMd5Path()) != listed->md5;
}

std::string InitNativePatch() {
  if (!FileExists(LocalPath(c_NativePatchBundle))) return "";
  std::string error;
  try {
    error = InstallNativePatch();
  } catch (const std::exception& exception) {
    error = Format("UpdateUtility::InitNativePatch error:{0}", exception.what());
  }
  if (!error.empty()) ShowTextTip(error);
  return error;
}

void InitDll() {
  if (!FileExists(LocalPath(c_ManagedCodeBundle))) return;
  try {
    const std::shared_ptr<const Archive> archive = OpenVerified(c_ManagedCodeBundle).archive;
    for (size_t index = 0; index < archive->entries().size(); ++index) {
      const fs::path name = fs::path(archive->entries()[index].name).stem();
      ReplaceFile(AssetDefine::DataDataPath() + Format("{0}.dll", name), archive->Read(index));
    }
    Restart::Request();
  } catch (const std::exception& exception) {
    XLogger::ERROR_Format("UpdateUtility::InitDll error:{0}", exception.what());
  }
}

}  // namespace waystone::UpdateUtility
