#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/loading/asset_internal_loader.h"

namespace waystone {

/// Loads assets by name, which is the file's with its extension, and takes them back.
/// A request gives no handle, and logs why, when the name is empty or there is no manifest.
/// Main thread only.
class AssetUtility {
 public:
  /// A pending load of that name is joined, and keeps its type. Without a type, any object.
  static LoadHandle LoadAsset(const std::string& assetName, const ClassInfo* type = nullptr);
  template <class T>
  static LoadHandle LoadAsset(const std::string& assetName) {
    return LoadAsset(assetName, &ClassOf<T>());
  }
  static LoadHandle LoadScene(const std::string& assetName, LoadSceneMode mode);
  /// Leaves the asset in the cache without a reference. Of a scene it only opens the bundle.
  static LoadHandle PreLoadAsset(const std::string& assetName, const ClassInfo* type = nullptr);
  /// Names with commas between them.
  static void PreLoadAssetGroup(std::string_view preStr);

  /// Gives back one reference. A clone is destroyed `seconds` later.
  static void DestroyAsset(Handle<Object> object, float seconds = 0);
  /// Empties every scene-object pool but those named.
  static void UnloadAllObjectPool(const std::vector<std::string>& ignores = {});

  static bool Contains(const std::string& assetName);
  static bool ContainsLocal(const std::string& /*assetName*/) { return true; }
  /// Of its bundle.
  static std::string GetAssetMD5(const std::string& assetName);
  /// The asset names that match a regular expression; nothing when none does.
  static std::optional<std::vector<std::string>> FindAssets(std::string_view pattern);
  /// A table of its bundle and those that one needs, with sizes and digests.
  static std::string GetAssetConcernInfo(const std::string& assetName);

  static int GetNeedDownloadBundleCount(const std::string& assetName);
  static std::vector<std::string> GetNeedDownloadBundleNames(const std::string& assetName);
  /// Queues those downloads and returns their number.
  static int DownloadAssetByAssetName(const std::string& assetName, int priority);

  // Bundles unload by their counts alone. Scripts still call these, and they unload nothing.
  static void UnloadAsset(const std::string& /*assetName*/) {}
  static void UnloadAllAssets(std::optional<float> /*time*/ = std::nullopt) {}
  static Routine UnloadUnusedAssets(bool force = false);
  static bool CheckUnloadTime(float time);
  static void ResetUnloadTime(float time);
  static void UnloadUnusedCount();
};

}  // namespace waystone
