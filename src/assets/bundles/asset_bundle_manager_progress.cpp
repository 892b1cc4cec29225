/*
 * Answers questions about progress, size and downloads for a bundle, alone or with its
 * dependencies, by walking the names with ForEachOf and adding up what the maps and loaders say at
 * that moment. No totals are stored, so each call works them out again. Asking a loader for its
 * progress can also advance it, since that goes through its IsDone.
 */
#include "assets/asset_manager.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "core/utility/xutility.h"

namespace waystone {

void AssetBundleManager::ForEachOf(const std::string& bundle, bool dep, const auto& visit) {
  visit(bundle);
  if (dep) std::ranges::for_each(GetDependence(bundle), visit);
}

float AssetBundleManager::GetAssetBundleProgress(const std::string& bundle) {
  // A failed bundle counts as complete too, so one failure can't keep a progress bar from reaching
  // its end.
  if (IsSettled(bundle)) return 1;
  AssetBundleLoader* loader = LoaderOf(bundle);
  return loader ? loader->GetProgress() : 0;
}

float AssetBundleManager::GetAssetBundleAllDependenceProgress(const std::string& bundle) {
  if (bundle.empty()) return 0;
  float sum = 0;
  ForEachOf(bundle, true, [&](const std::string& each) { sum += GetAssetBundleProgress(each); });
  // Each bundle weighs the same whatever its size: a bundle at 0.5 with dependencies at 1 and 0
  // gives 1.5 / 3 = 0.5.
  return Clamp01(sum / static_cast<float>(GetDependence(bundle).size() + 1));
}

int64_t AssetBundleManager::GetAssetBundleSize(const std::string& bundle, bool dep) {
  int64_t sum = 0;
  ForEachOf(bundle, dep,
            [&](const std::string& each) { sum += AssetManager::Instance().GetAssetBundleSize(each); });
  return sum;
}

int64_t AssetBundleManager::GetAssetBundleReceivedBytes(const std::string& bundle, bool dep) {
  int64_t sum = 0;
  ForEachOf(bundle, dep, [&](const std::string& each) {
    // Settled bundles count in full, whatever their source. With one of 100 bytes settled and
    // another 150 bytes into its download, the sum is 250.
    if (IsSettled(each)) {
      sum += GetAssetBundleSize(each, false);
    } else if (const AssetBundleLoader* loader = LoaderOf(each)) {
      sum += loader->GetDownloadReceivedBytes();
    }
  });
  return sum;
}

bool AssetBundleManager::IsDownloading(const std::string& bundle, bool dep) {
  bool any = false;
  ForEachOf(bundle, dep, [&](const std::string& each) {
    const AssetBundleLoader* loader = LoaderOf(each);
    // The loader keeps its download type while it opens the fetched file, so this stays true until
    // the bundle settles.
    any = any || (loader && loader->isDownloaderType());
  });
  return any;
}

std::string AssetBundleManager::RowsOf(const std::string& bundle, const auto& figures) {
  std::string rows;
  ForEachOf(bundle, true, [&](const std::string& each) {
    rows += Format(IsDownloading(each, false) ? "{0}  <color=#00ff00>{1}</color>\n" : "{0}  {1}\n",
                   figures(each), each);
  });
  return rows;
}

std::string AssetBundleManager::GetDownloadInfoToString(const std::string& bundle) {
  return RowsOf(bundle, [this](const std::string& each) { return GetAssetBundleProgress(each); });
}

std::string AssetBundleManager::GetDownloadSizeInfoToString(const std::string& bundle) {
  return RowsOf(bundle, [this](const std::string& each) {
    const int64_t size = GetAssetBundleSize(each, false);
    // A bundle that isn't downloading shows its full size on both sides, even before it has
    // started; the received bytes alone would show 0 there.
    const int64_t received = IsDownloading(each, false) ? GetAssetBundleReceivedBytes(each, false) : size;
    return Format("{0} / {1}", XUtility::FormatBytes(received), XUtility::FormatBytes(size));
  });
}

}  // namespace waystone
