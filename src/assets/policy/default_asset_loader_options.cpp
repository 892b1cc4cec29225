/*
 * Supplies the parts of the neutral policy that need the manifest or the configured addresses and
 * folders. Download addresses go through AddressOf, which picks a server by index and joins the
 * path to it; derived policies reuse it with their own name for the log.
 */
#include "assets/policy/default_asset_loader_options.h"

#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "engine/base/checked.h"

namespace waystone {

std::vector<std::string> DefaultAssetLoaderOptions::GetAssetBundleDependence(
    const std::string& bundle) const {
  // Without a manifest each bundle counts as having no dependencies.
  return m_AssetBundleManifest ? m_AssetBundleManifest->GetAllDependencies(bundle)
                               : std::vector<std::string>();
}

std::string DefaultAssetLoaderOptions::JoinAddress(std::string_view address, std::string_view path) {
  while (address.ends_with('/')) address.remove_suffix(1);
  while (path.starts_with('/')) path.remove_prefix(1);
  // Both sides are bare by now, so "host/cdn/" and "/ui/a.ab" give "host/cdn/ui/a.ab".
  std::string joined(address);
  joined += '/';
  joined += path;
  return joined;
}

std::string DefaultAssetLoaderOptions::AddressOf(int index, const std::string& path,
                                                 std::string_view policyName) {
  const std::vector<std::string>& spares = AssetDefine::RemoteSpareUrls;
  if (index == c_MainAddress) return JoinAddress(AssetDefine::RemoteDownloadUrl, path);
  // With two spares the indices 0 and 1 are answered here, and 2 goes on to the error.
  if (index < Count(spares)) return JoinAddress(At(spares, index), path);
  XLogger::ERROR_Format("{0}::GetAssetDownloadUrl. AssetDefine.RemoteSpareUrls.Count:{1} index:{2}",
                        policyName, spares.size(), index);
  // The empty text tells the caller that there is no further address to try.
  return {};
}

std::string DefaultAssetLoaderOptions::GetAssetDownloadUrl(const std::string& assetPath, int index) const {
  return AddressOf(index, assetPath, "DefaultAssetLoaderOptions");
}

std::string DefaultAssetLoaderOptions::GetAssetDownloadSavePath(const std::string& assetPath) const {
  // The path is appended as it is; no separator is put in between.
  return AssetDefine::ExternalSDCardsPath() + assetPath;
}

std::string DefaultAssetLoaderOptions::GetBuildinAssetPath(const std::string& assetPath) const {
  return AssetDefine::BuildinAssetPath() + assetPath;
}

}  // namespace waystone
