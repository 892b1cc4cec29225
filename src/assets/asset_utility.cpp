/*
 * Offers asset loading by name as static calls that keep no state of their own. Loads, bundle
 * facts and downloads go to AssetManager, which shares handles between requests, while references
 * and pools go to AssetCache and GopManager. Scene and preload requests are ordinary loads whose
 * handle is marked after it is returned; that works for a new handle because it is not driven
 * before the manager's next pass.
 */
#include "assets/asset_utility.h"

#include "assets/asset_manager.h"
#include "assets/cache/asset_cache.h"
#include "assets/policy/game_loader_options.h"
#include "assets/templates/gop_manager.h"
#include "core/logging/xlogger.h"
#include "core/utility/xfile_utility.h"
#include "engine/base/files.h"
#include "engine/base/regex.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

// Negative widths align left, so "Name" is followed by 46 spaces. A longer value is not cut and
// pushes the rest of its row to the right.
constexpr std::string_view c_ConcernRow = "{0,-50},{1,-20},{2,-50},{3,-50},{4,-50}\n";

std::string ConcernRowOf(const std::string& bundle) {
  const AssetManager& manager = AssetManager::Instance();
  const std::string saved = manager.GetAssetDownloadSavePath(bundle);
  // The L_md5 column is computed from the saved file and stays empty without one; S_md5 is the
  // digest that the policy lists. Where both are there and differ, the saved file is not the
  // listed version.
  return Format(c_ConcernRow, bundle, manager.GetAssetBundleSize(bundle), manager.GetAssetBundleHash(bundle),
                FileExists(saved) ? XFileUtility::FileMd5(saved) : "", manager.GetAssetBundleMd5(bundle));
}

}  // namespace

LoadHandle AssetUtility::LoadAsset(const std::string& assetName, const ClassInfo* type) {
  return AssetManager::Instance().LoadBundleAsset(assetName, type);
}

LoadHandle AssetUtility::LoadScene(const std::string& assetName, LoadSceneMode mode) {
  LoadHandle handle = LoadAsset(assetName);
  if (handle) {
    handle->isSceneLoad = true;
    handle->loadSceneMode = mode;
  }
  return handle;
}

LoadHandle AssetUtility::PreLoadAsset(const std::string& assetName, const ClassInfo* type) {
  LoadHandle handle = LoadAsset(assetName, type);
  // Set after LoadAsset, because joining a pending load clears the flag.
  if (handle) handle->isPreLoad = true;
  return handle;
}

void AssetUtility::PreLoadAssetGroup(std::string_view preStr) {
  for (const std::string& name : Split(preStr, ',')) PreLoadAsset(name);
}

void AssetUtility::DestroyAsset(Handle<Object> object, float seconds) {
  AssetCache::DestroyAsset(object, seconds);
}

void AssetUtility::UnloadAllObjectPool(const std::vector<std::string>& ignores) {
  GopManager::Instance()->ClearAll(ignores);
}

bool AssetUtility::Contains(const std::string& assetName) {
  // Asks for the options pointer itself, as policy() would throw before Initialize; here the
  // answer is then false.
  const auto& policy = AssetManager::Instance().assetLoaderOptions();
  return !assetName.empty() && policy && policy->ContainsAsset(assetName);
}

std::string AssetUtility::GetAssetMD5(const std::string& assetName) {
  const AssetManager& manager = AssetManager::Instance();
  return manager.GetAssetBundleMd5(manager.GetAssetBundleName(assetName));
}

// Gives nothing as well when the policy is of another class, has no manifest, or the pattern
// cannot be used. If matching throws midway, the names found so far are still returned.
std::optional<std::vector<std::string>> AssetUtility::FindAssets(std::string_view pattern) {
  const auto* policy = dynamic_cast<GameLoaderOptions*>(AssetManager::Instance().assetLoaderOptions().get());
  if (!policy || !policy->xAssetManifest()) return std::nullopt;
  std::vector<std::string> found;
  try {
    const Regex regex(pattern);
    for (const auto& [name, bundleId] : policy->xAssetManifest()->assetsOrmBundles()) {
      if (!regex.Matches(name).empty()) found.emplace_back(name);
    }
  } catch (const Error& error) {
    XLogger::ERROR_Format("AssetUtility.FindAssets {0}", error.what());
  }
  return found.empty() ? std::nullopt : std::optional(std::move(found));
}

std::string AssetUtility::GetAssetConcernInfo(const std::string& assetName) {
  const AssetManager& manager = AssetManager::Instance();
  const std::string bundle = manager.GetAssetBundleName(assetName);
  if (bundle.empty()) return {};
  std::string table = Format(c_ConcernRow, "Name", "Size", "Hash", "L_md5", "S_md5") + ConcernRowOf(bundle);
  for (const std::string& dependency : manager.GetAssetBundleDependence(bundle))
    table += ConcernRowOf(dependency);
  return table;
}

int AssetUtility::GetNeedDownloadBundleCount(const std::string& assetName) {
  return Count(GetNeedDownloadBundleNames(assetName));
}

std::vector<std::string> AssetUtility::GetNeedDownloadBundleNames(const std::string& assetName) {
  return AssetManager::Instance().GetNeedDownloadAssetBundleByAssetName(assetName);
}

int AssetUtility::DownloadAssetByAssetName(const std::string& assetName, int priority) {
  const std::vector<std::string> bundles = GetNeedDownloadBundleNames(assetName);
  // A download that is already queued is joined, and still counts in the result.
  for (const std::string& bundle : bundles) AssetManager::Instance().DownloadBundle(bundle, priority);
  return Count(bundles);
}

Routine AssetUtility::UnloadUnusedAssets(bool /*force*/) { return AssetManager::UnloadUnusedAssetsRoutine(); }

// With ResetUnloadTime(60) at second 100 the tag is 40. CheckUnloadTime(60) is then true at once,
// as 40 <= 40, while CheckUnloadTime(90) is false until second 130, when 130 - 90 reaches the tag.
bool AssetUtility::CheckUnloadTime(float time) {
  // The same subtraction as in ResetUnloadTime, so that rounding cannot make the two disagree.
  return AssetManager::unloadtimetag <= Time::realTime() - time;
}

void AssetUtility::ResetUnloadTime(float time) { AssetManager::unloadtimetag = Time::realTime() - time; }

void AssetUtility::UnloadUnusedCount() { AssetManager::Instance().UnloadUnusedAssetsCount(); }

}  // namespace waystone
