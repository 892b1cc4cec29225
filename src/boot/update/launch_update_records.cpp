#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "assets/asset_manager.h"
#include "assets/download/stall_watch.h"
#include "assets/download/xweb_file_client.h"
#include "assets/loading/asset_loader_options.h"
#include "assets/policy/default_asset_loader_options.h"
#include "assets/policy/xasset_manifest.h"
#include "boot/update/launch_update.h"
#include "boot/update/update_utility.h"
#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/bundle.h"
#include "engine/web/web_request.h"

namespace waystone {
namespace {

using ErrorCode = LaunchUpdate::HotUpdateErrorCode;

constexpr const char* c_EmptyContent = "content is Empty";
// Where the bar stands as a download begins, and how far it takes the bar.
constexpr float c_VersionBar = 0.1f;
constexpr float c_FileListBar = 0.3f;
constexpr float c_ManifestBar = 0.4f;
constexpr float c_BarShare = 0.1f;
/// A real record is a few hundred bytes; it is read into memory.
constexpr int64_t c_MaxVersionBytes = 1 << 20;
// A record or list that does not decode goes into the log and the alert cut to this many characters.
constexpr int c_ShownLength = 200;

std::string Shown(const std::string& text) { return Utf16Substring(text, 0, c_ShownLength); }

std::string SavedPath(const std::string& name) { return AssetDefine::ExternalSDCardsPath() + name; }
std::string BuildinPath(const std::string& name) { return AssetDefine::BuildinAssetPath() + name; }

/// `text` stays absent when the bundle does not open.
Routine ReadListText(std::string path, std::optional<std::string>* text) {
  const auto opening = Bundle::OpenFileAsync(path);
  co_await opening;
  co_await UpdateUtility::ReadAssetListAsync(opening->bundle(),
                                             [text](std::string read) { *text = std::move(read); });
}

bool SavedFileDiffers(const std::string& name, std::string_view key, const std::string& serverMd5) {
  if (!FileExists(SavedPath(name))) return false;
  std::string md5;
  Guarded([&] { md5 = Md5::OfFile(SavedPath(name)); });
  if (md5 != serverMd5) LaunchUpdate::RecordLogger(Format("{0}: {1} -> {2}", key, md5, serverMd5));
  return md5 != serverMd5;
}

void CheckMd5Field(std::string_view name, const std::string& value) {
  constexpr size_t c_Md5Digits = 32;
  const bool isMd5 = value.size() == c_Md5Digits && std::ranges::all_of(value, [](char c) {
                       return std::isxdigit(static_cast<unsigned char>(c));
                     });
  if (!isMd5) throw Error("{0} is \"{1}\", not 32 hexadecimal digits", name, Shown(value));
}

/// Empty when the file holds a manifest whose tables make sense.
std::string ManifestError(const std::string& path) {
  const Handle<Bundle> bundle = Bundle::OpenFile(path);
  if (!bundle) return "it is no bundle";
  const std::vector<std::string> names = bundle->assetNames();
  std::string error;
  try {
    if (!bundle->Load<XAssetManifest>(names.empty() ? "" : names.front())) error = "it holds no manifest";
  } catch (const std::exception& exception) {
    error = exception.what();
  }
  bundle->Unload(true);
  return error;
}

/// The bundle as the release will open it: the saved copy when it is the one the list gives, or the
/// package's when the list says it is built in; nothing for one still to be downloaded.
std::optional<std::string> ListedBundle(const std::string& bundle) {
  const XAssetsFiles::FileStruct* listed =
      XAssetsFiles::s_CurrentAssets ? XAssetsFiles::s_CurrentAssets->Find(bundle) : nullptr;
  if (!listed) return std::nullopt;
  if (std::optional<std::string> saved = TryReadFile(SavedPath(bundle));
      saved && Md5::Of(*saved) == listed->md5)
    return saved;
  const AssetLoaderOptions& policy = *AssetLoaderOptions::s_Instance;
  if (!policy.GetAssetBundleIsBuildin(bundle)) return std::nullopt;
  return TryReadFile(policy.GetBuildinAssetPath(AssetManager::Instance().BuildinFileOf(bundle)));
}

/// Empty when every bundle that the manifest lists and the device holds has the CRC that it gives;
/// one still to be downloaded is checked as it opens. Taken as it is, a wrong CRC would stop every
/// load of its bundle once the release is in place.
std::string BundleCrcError(const XAssetManifest& manifest) {
  for (int id = 0; const std::optional<std::string> bundle = manifest.GetAssetNameAtIdx(id); ++id) {
    const uint32_t crc = manifest.GetAssetBundleCrc(*bundle);
    const std::optional<std::string> bytes = crc == 0 ? std::nullopt : ListedBundle(*bundle);
    if (!bytes) continue;
    if (const uint32_t actual = Archive::CrcOfBundle(*bytes); actual != crc)
      return Format("the CRC of {0} is {1:X8}, not {2:X8}", *bundle, actual, crc);
  }
  return "";
}

/// So that the release in place keeps the manifest that goes with its list.
void PutBack(const std::string& path, const std::optional<std::string>& previous) {
  try {
    if (previous) return ReplaceFile(path, *previous);
    std::filesystem::remove(path);
  } catch (const std::exception& exception) {
    XLogger::ERROR_Format("LaunchUpdate::CheckDownloadMainfest() cannot put back {0}: {1}", path,
                          exception.what());
  }
}

bool IsSameRelease(const XVersionFile& a, const XVersionFile& b) {
  return a.p_DevVersion.svnVer == b.p_DevVersion.svnVer && a.p_ArtVersion.svnVer == b.p_ArtVersion.svnVer &&
         a.p_files_md5 == b.p_files_md5 && a.p_manifest_md5 == b.p_manifest_md5;
}

}  // namespace

void LaunchUpdate::CheckLocalVersion() {
  UpdateUtility::ShowTextTip(Text(UpdateText::CheckingVersion));
  if (LogEnabled) XLogger::INFO("LaunchUpdate::CheckVersion. begin");
  m_LocalVersion = ReadSavedVersion();
  if (!m_LocalVersion) m_LocalVersion = ReadBuildinVersion();
  if (LogEnabled) XLogger::INFO("LaunchUpdate::CheckVersion. end");
  XAssetsFiles::s_CurrentVersion = m_LocalVersion;
  UpdateUtility::SetUIVersionInfo(m_LocalVersion.get(), nullptr);
}

LaunchUpdate::Version LaunchUpdate::ReadSavedVersion() {
  const std::string path = SavedPath(c_VersionFileName);
  const std::optional<std::string> text = TryReadFile(path);
  if (!text) return nullptr;
  if (text->empty()) {
    XLogger::INFO_Format("LaunchUpdate::CheckVersion() sdcard version is Empty ! path={0}", path);
    UpdateUtility::ShowTextTip(Text(UpdateText::LocalVersionEmpty));
    return nullptr;
  }
  try {
    return UpdateUtility::DeVersion(*text, path);
  } catch (const Error& error) {
    XLogger::INFO_Format(
        "LaunchUpdate::CheckVersion() sdcard version decode error ! path={0} error={1} data={2}", path,
        error.what(), Shown(*text));
    UpdateUtility::ShowTextTip(Text(UpdateText::LocalVersionBroken));
    return nullptr;
  }
}

LaunchUpdate::Version LaunchUpdate::ReadBuildinVersion() {
  const std::string path = BuildinPath(c_VersionFileName);
  if (LogEnabled) XLogger::INFO_Format("LaunchUpdate::CheckVersion() load buildin version ! path={0}", path);
  const std::optional<std::string> text = TryReadFile(path);
  if (!text) return nullptr;
  if (text->empty()) {
    UpdateUtility::ShowTextTip(Text(UpdateText::BuiltInVersionEmpty));
    XLogger::INFO_Format("LaunchUpdate::CheckVersion() buildin version error ! path={0} error={1}", path,
                         c_EmptyContent);
    return nullptr;
  }
  try {
    return UpdateUtility::DeVersion(*text, path);
  } catch (const Error& error) {
    UpdateUtility::ShowTextTip(Text(UpdateText::BuiltInVersionBroken));
    XLogger::INFO_Format(
        "LaunchUpdate::CheckVersion() buildin version decode error! path={0} error={1} data={2}", path,
        error.what(), Shown(*text));
    return nullptr;
  }
}

Routine LaunchUpdate::CheckRemoteVersionRoutine() {
  ForgetRemoteFiles();
  const std::string url =
      DefaultAssetLoaderOptions::JoinAddress(AssetDefine::RemoteDownloadUrl, c_VersionFileName) +
      "?v=" + UpdateUtility::AddressTimeStamp();
  RecordLogger(Format("CheckRemoteVersionRoutine. remoteVerUrl: {0}", url));
  const auto request = WebRequest::Get(url);
  request->set_maxBytes(c_MaxVersionBytes);
  request->Send();
  for (StallWatch stall; !request->isDone();) {
    if (stall.Step(request->downloadedBytes()) >= static_cast<float>(XWebFileClient::TIME_OUT_VALUE))
      request->Abort();
    Guarded([&] { onDownloadVerFileProgress(request->progress()); });
    SetProgress(ProgressType::Checkup, c_VersionBar + c_BarShare * request->progress(),
                Text(UpdateText::CheckingServerVersion));
    co_await NextFrame();
  }
  if (!request->error().empty()) {
    m_ErrorCode = ErrorCode::RemoteVerDownloaderError;
    m_ErrorStr = Format("status={0} error={1}", request->responseCode(), request->error());
    XLogger::ERROR_Format(
        "LaunchUpdate::CheckRemoteVersionRoutine() remote version download error ! remoteVerUrl={0} "
        "error={1} url={2}",
        url, request->error(), url);
    co_return;
  }
  DecodeRemoteVersion(url, request->text());
  XAssetsFiles::s_CurrentVersion = m_RemoteVersion;
  UpdateUtility::SetUIVersionInfo(m_LocalVersion.get(), m_RemoteVersion.get());
}

// The list of an earlier pass may belong to another release than the record that is about to come.
void LaunchUpdate::ForgetRemoteFiles() {
  if (XAssetsFiles::s_CurrentAssets == m_RemoteFiles) XAssetsFiles::s_CurrentAssets = nullptr;
  m_RemoteFiles = nullptr;
  m_RemoteFilesBytes.clear();
  m_ReplacedManifest.reset();
}

void LaunchUpdate::CheckBundleCrcs() {
  const std::string path = SavedPath(c_ManifestFileName);
  if (!FileExists(path)) return;  // the package's own, which the package's bundles match
  std::string error;
  const Handle<Bundle> bundle = Bundle::OpenFile(path);
  try {
    const std::vector<std::string> names = bundle ? bundle->assetNames() : std::vector<std::string>();
    const Ref<XAssetManifest> manifest =
        bundle ? bundle->Load<XAssetManifest>(names.empty() ? "" : names.front()) : nullptr;
    error = manifest ? BundleCrcError(*manifest) : "it holds no manifest";
  } catch (const std::exception& exception) {
    error = exception.what();
  }
  if (bundle) bundle->Unload(true);
  if (error.empty()) return;
  if (m_ReplacedManifest) PutBack(path, *m_ReplacedManifest);
  Fail(ErrorCode::ManifestDownloaderError,
       Format("LaunchUpdate::CheckBundleCrcs() manifest error ! path={0} error={1}", path, error));
}

void LaunchUpdate::DecodeRemoteVersion(const std::string& url, const std::string& text) {
  if (text.empty()) {
    m_ErrorCode = ErrorCode::RemoteVerDecodeError;
    m_ErrorStr = c_EmptyContent;
    XLogger::ERROR_Format(
        "LaunchUpdate::CheckRemoteVersionRoutine() remote version content is Empty ! path={0} error={1} "
        "url={2}",
        url, c_EmptyContent, url);
    return;
  }
  try {
    const Version version = UpdateUtility::DeVersion(text, url);
    // Without them the lists that follow could not be checked.
    CheckMd5Field("p_files_md5", version->p_files_md5);
    CheckMd5Field("p_manifest_md5", version->p_manifest_md5);
    m_RemoteVersion = version;
  } catch (const Error& error) {
    m_ErrorCode = ErrorCode::RemoteVerDecodeError;
    m_ErrorStr = error.what();
    XLogger::INFO_Format(
        "LaunchUpdate::CheckRemoteVersionRoutine() remote version decode error! path={0} error={1} data={2}",
        url, error.what(), Shown(text));
  }
}

Routine LaunchUpdate::CheckLocalAssetFiles() {
  Trace("LaunchUpdate::CheckLocalFileList. start");
  std::optional<std::string> localText, buildinText;
  const std::string localPath = SavedPath(c_FileListFileName);
  if (FileExists(localPath)) co_await ReadListText(localPath, &localText);
  if (localText) DecodeLocalFiles(localPath, *localText);

  const std::string buildinPath = BuildinPath(c_FileListFileName);
  Trace(Format("LaunchUpdate::CheckLocalFileList() load buildin assetFiles ! path={0}", buildinPath));
  co_await ReadListText(buildinPath, &buildinText);
  if (buildinText) DecodeBuildinFiles(buildinPath, *buildinText);
  Trace("LaunchUpdate::CheckLocalFileList. end");
}

void LaunchUpdate::DecodeLocalFiles(const std::string& path, const std::string& text) {
  if (text.empty()) {
    return XLogger::DEBUG_Format("LaunchUpdate::CheckLocalFileList() sdcard assetFiles is Empty ! path={0}",
                                 path);
  }
  try {
    XAssetsFiles::s_CurrentAssets = m_LocalFiles = UpdateUtility::DeFileList(text);
  } catch (const Error& error) {
    XLogger::DEBUG_Format(
        "LaunchUpdate::CheckLocalFileList() sdcard assetFiles decode error ! path={0} error={1} data={2}",
        path, error.what(), text);
  }
}

void LaunchUpdate::DecodeBuildinFiles(const std::string& path, const std::string& text) {
  if (text.empty()) {
    return XLogger::DEBUG_Format(
        "LaunchUpdate::CheckLocalFileList() buildin assetFiles error ! path={0} error={1}", path,
        c_EmptyContent);
  }
  try {
    XAssetsFiles::s_BuildingtAssets = m_BuildinFiles = UpdateUtility::DeFileList(text);
    if (!XAssetsFiles::s_CurrentAssets) XAssetsFiles::s_CurrentAssets = m_BuildinFiles;
  } catch (const Error& error) {
    XLogger::DEBUG_Format(
        "LaunchUpdate::CheckLocalFileList() buildin version decode error! path={0} error={1} data={2}", path,
        error.what(), text);
  }
}

LaunchUpdate::FileList LaunchUpdate::GetValidFiles() const {
  if (m_RemoteFiles) return m_RemoteFiles;
  return m_LocalFiles ? m_LocalFiles : m_BuildinFiles;
}

bool LaunchUpdate::isVerChange() const {
  if (!GetValidFiles() || !m_RemoteVersion) return true;
  if (FileExists(SavedPath(c_VersionFileName)) && !m_LocalFiles) return true;
  if (FileExists(SavedPath(c_FileListFileName)) && !FileExists(SavedPath(c_ManifestFileName))) return true;
  return SavedFileDiffers(c_FileListFileName, "p_files_md5", m_RemoteVersion->p_files_md5) ||
         SavedFileDiffers(c_ManifestFileName, "p_manifest_md5", m_RemoteVersion->p_manifest_md5) ||
         !m_LocalVersion || !IsSameRelease(*m_LocalVersion, *m_RemoteVersion);
}

Routine LaunchUpdate::AwaitIndexFile(std::shared_ptr<AssetDownloader> downloader, float barFrom) {
  while (!downloader->IsDone()) {
    SetProgress(ProgressType::Checkup, barFrom + c_BarShare * downloader->GetProgress(),
                Text(UpdateText::DownloadingIndexes));
    co_await NextFrame();
  }
}

Routine LaunchUpdate::CheckRemoteAssetFilesRoutine() {
  const std::string path =
      AssetLoaderOptions::Instance().GetAssetDownloadSavePath(c_FileListFileName + ".dtemp");
  const std::string md5 = m_RemoteVersion->p_files_md5;
  const auto downloader = AssetFileThreadDownloader::Get(c_FileListFileName, path, md5, md5, 0, 0);
  co_await AwaitIndexFile(downloader, c_FileListBar);
  try {
    if (!downloader->Error().empty()) throw Error(downloader->Error());
    m_RemoteFilesBytes = ReadFile(path);
    std::filesystem::remove(path);
  } catch (const std::exception& exception) {
    Fail(ErrorCode::RemoteFileListDownloaderError,
         Format("LaunchUpdate::CheckRemoteAssetFilesRoutine() downloader err ! path={0} error={1}",
                downloader->WebUrl(), exception.what()));
    co_return;
  }
  DecodeRemoteFiles(downloader->WebUrl());
}

void LaunchUpdate::DecodeRemoteFiles(const std::string& url) {
  const std::optional<std::string> text =
      UpdateUtility::ReadAssetList(Bundle::OpenMemory(m_RemoteFilesBytes));
  if (!text)
    XLogger::ERROR_Format("LaunchUpdate::CheckRemoteAssetFilesRoutine() path={0} error={1}", url,
                          "it is no bundle");
  if (!text || text->empty()) {
    return Fail(ErrorCode::RemoteFileListDecodeError,
                Format("LaunchUpdate::CheckRemoteAssetFilesRoutine() remote assetFiles content is Empty ! "
                       "path={0} error={1}",
                       url, c_EmptyContent));
  }
  try {
    XAssetsFiles::s_CurrentAssets = m_RemoteFiles = UpdateUtility::DeFileList(*text);
  } catch (const Error& error) {
    Fail(ErrorCode::RemoteFileListDecodeError,
         Format("LaunchUpdate::CheckRemoteAssetFilesRoutine() remote assetFiles decode error! path={0} "
                "error={1} data={2}",
                url, error.what(), Shown(*text)));
  }
}

Routine LaunchUpdate::CheckDownloadMainfest() {
  const auto downloader = AssetFileThreadDownloader::Get(
      c_ManifestFileName, "", m_RemoteVersion->p_manifest_md5, m_RemoteVersion->p_files_md5, 0, 0);
  // The download replaces it in place once its MD5 matches, before its tables are seen.
  const std::optional<std::string> previous = TryReadFile(downloader->DownloadPath());
  co_await AwaitIndexFile(downloader, c_ManifestBar);
  if (downloader->Error().empty()) {
    // Taken as it is, it would stop the start later, at an alert that names another cause.
    const std::string error = ManifestError(downloader->DownloadPath());
    if (!error.empty()) {
      PutBack(downloader->DownloadPath(), previous);
      Fail(ErrorCode::ManifestDownloaderError,
           Format("LaunchUpdate::CheckDownloadMainfest() manifest error ! path={0} error={1}",
                  downloader->DownloadPath(), error));
    } else {
      m_ReplacedManifest = previous;
    }
    co_return;
  }
  Fail(downloader->state() == AssetDownloader::State::ErrorMd5 ? ErrorCode::ManifestMD5Error
                                                               : ErrorCode::ManifestDownloaderError,
       Format("LaunchUpdate::CheckDownloadMainfest() downloader err ! path={0} error={1}",
              downloader->WebUrl(), downloader->Error()));
}

}  // namespace waystone
