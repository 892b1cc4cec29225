/*
 * Answers the asset system's questions from two sources: the manifest that InitLoaderOptions loads
 * over several frames, and the file lists shared through XAssetsFiles. The constructor sets the
 * shared download addresses and reads the launch modes once. Until the routine has stored a
 * manifest, lookups of names, dependencies and CRCs give empty or zero answers.
 */
#include "assets/policy/game_loader_options.h"

#include "assets/policy/assets_record.h"
#include "assets/version/xassets_files.h"
#include "core/config/asset_define.h"
#include "core/config/launch_modes.h"
#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "engine/base/build_kind.h"
#include "engine/base/files.h"
#include "engine/content/bundle.h"

namespace waystone {
namespace {

// The shares of the progress that opening the manifest's bundle and reading it take.
constexpr float c_OpenShare = 0.5f;
// Together the shares make 0.95; the rest is added only when the manifest is in place.
constexpr float c_LoadShare = 0.45f;

void UseAddresses(const std::vector<std::string>& addresses) {
  // An empty list keeps the addresses that are already set.
  if (addresses.empty()) return;
  AssetDefine::RemoteDownloadUrl = addresses.front();
  AssetDefine::RemoteSpareUrls.clear();
  // A developer's build never falls back to another server.
  for (size_t i = 1; i < addresses.size(); ++i) {
    // From the addresses A, B and C a release build gets A with the spares B and C. A development
    // build gets A with the spares A and A, so the number of spares stays the same but each one
    // leads to the first server.
    AssetDefine::RemoteSpareUrls.push_back(addresses[c_DevelopmentBuild ? 0 : i]);
  }
}

const XAssetsFiles::FileStruct* EntryIn(const std::shared_ptr<const XAssetsFiles>& list,
                                        const std::string& path) {
  // A list that has not been published counts as one without the entry.
  return list ? list->Find(path) : nullptr;
}

// The saved copy wins over the built-in one whenever the file exists; its content is not looked at
// here.
std::string ManifestPath() {
  const std::string name(AssetDefine::AssetManifestName);
  const std::string saved = AssetDefine::ExternalSDCardsPath() + name;
  return FileExists(saved) ? saved : AssetDefine::BuildinAssetPath() + name;
}

}  // namespace

GameLoaderOptions::GameLoaderOptions()
    : m_AssetBundleMode(LaunchModes::assetBundleMode || LaunchModes::assetBundleModeLocalCode),
      m_AssetRecordMode(LaunchModes::assetRecordMode) {
  XLogger::INFO_Format("GameLoaderOptions::ctor() m_AssetBundleMode={0}", m_AssetBundleMode);
  // The addresses stay as they are when there is no configuration or when it leaves them to the
  // web API.
  if (const auto config = XConfig::defaultConfig(); config && !config->m_GetUrlByPHP) {
    UseAddresses(config->m_TestDownloadUrls);
  }
  XLogger::INFO("GameLoaderOptions::() AssetDefine.RemoteUrl: " + AssetDefine::RemoteDownloadUrl);
}

Routine GameLoaderOptions::InitLoaderOptions() {
  const std::string path = ManifestPath();
  const auto opening = Bundle::OpenFileAsync(path);
  while (!opening->isDone()) {
    // Opening fills the first half: at 0.6 of the opening the total is 0.3.
    initProgress = c_OpenShare * opening->progress();
    co_await NextFrame();
  }
  initProgress = c_OpenShare;
  const Handle<Bundle> bundle = opening->bundle();
  if (!bundle) {
    XLogger::INFO_Format("GameLoaderOptions::ctor() manifestBundle is null path={0} ", path);
    // Whoever waits for 1 must not hang on a failed opening; m_XAssetManifest keeps the value it
    // had.
    initProgress = 1;
    co_return;
  }
  const std::vector<std::string> names = bundle->assetNames();
  const auto loading = bundle->LoadAsync<XAssetManifest>(names.empty() ? "" : names.front());
  while (!loading->isDone()) {
    // Reading runs from 0.5 to 0.95: halfway through it the total is 0.725.
    initProgress = c_OpenShare + c_LoadShare * loading->progress();
    co_await NextFrame();
  }
  m_XAssetManifest = loading->asset().As<XAssetManifest>();
  // The handle is tested again, as frames have passed since the first test. The manifest taken
  // above stays in use after the bundle is unloaded.
  if (bundle) bundle->Unload(false);
  // Set last, so that whoever sees 1 after a successful load also finds the manifest.
  initProgress = 1;
}

std::string GameLoaderOptions::GetAssetBundleName(const std::string& assetName) const {
  return m_XAssetManifest ? m_XAssetManifest->GetAssetBundleNameAtAssetName(assetName) : "";
}

std::vector<std::string> GameLoaderOptions::GetAssetBundleDependence(const std::string& bundle) const {
  return m_XAssetManifest ? m_XAssetManifest->GetAllDependencies(bundle) : std::vector<std::string>();
}

uint32_t GameLoaderOptions::GetAssetBundleCrc(const std::string& bundle) const {
  return m_XAssetManifest ? m_XAssetManifest->GetAssetBundleCrc(bundle) : 0;
}

std::string GameLoaderOptions::GetAssetPathAtName(const std::string& assetName) const {
  // An asset that comes from a bundle is addressed by its own name. An editor's asset, or any
  // asset while there is no manifest, is looked up in the project map, and the result is empty if
  // the map is missing or does not list it.
  if (m_XAssetManifest && !IsEditorLoad(assetName)) return assetName;
  return m_AssetManifest ? m_AssetManifest->GetAssetPath(assetName) : "";
}

bool GameLoaderOptions::IsEditorLoad(const std::string& assetName) const {
  // In bundle mode this is false even for assets in the project map, which sends them all through
  // bundles.
  return !m_AssetBundleMode && m_AssetManifest && m_AssetManifest->ContainsAsset(assetName);
}

bool GameLoaderOptions::ContainsAsset(const std::string& assetName) const {
  return IsEditorLoad(assetName) || (m_XAssetManifest && m_XAssetManifest->ContainsAsset(assetName));
}

int GameLoaderOptions::GetAssetBundleByteSize(const std::string& bundle) const {
  const auto* entry = EntryIn(XAssetsFiles::s_CurrentAssets, bundle);
  // The size comes from the current file list, not from the manifest, so a bundle missing from
  // that list reports 0.
  return entry ? entry->size : 0;
}

std::string GameLoaderOptions::GetAssetBundleMd5(const std::string& bundle) const {
  const auto* entry = EntryIn(XAssetsFiles::s_CurrentAssets, bundle);
  return entry ? entry->md5 : "";
}

bool GameLoaderOptions::GetAssetBundleIsBuildin(const std::string& bundle) const {
  const auto* current = EntryIn(XAssetsFiles::s_CurrentAssets, bundle);
  const auto* builtIn = EntryIn(XAssetsFiles::s_BuildingtAssets, bundle);
  // Both lists must mark the bundle as built in and agree on its MD5. If an update changed it from
  // "a1" to "b2", the package holds the old content, and the answer is false although the name is
  // there.
  return current && builtIn && current->Has(XAssetsFiles::BUILDING) && builtIn->Has(XAssetsFiles::BUILDING) &&
         current->md5 == builtIn->md5;
}

std::string GameLoaderOptions::GetAssetDownloadUrl(const std::string& assetPath, int index) const {
  return AddressOf(index, assetPath, "GameLoaderOptions");
}

std::string GameLoaderOptions::GetAssetDownloadSavePath(const std::string& assetPath) const {
  return AssetDefine::ExternalSDCardsPath() + "/" + assetPath;
}

void GameLoaderOptions::RecordAsset(const std::string& assetName) {
  // The mode was read in the constructor; changing the launch mode later has no effect on this
  // policy.
  if (m_AssetRecordMode) AssetsRecord::s_CurrentRecord().Record(assetName);
}

}  // namespace waystone
