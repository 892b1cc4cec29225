#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"

namespace waystone {

/// Where resources lie and where they are downloaded from. The addresses belong to the main thread.
struct AssetDefine {
  /// Ends with a slash. A placeholder until the start-up learns the resource server's.
  static inline std::string RemoteDownloadUrl = "http://127.0.0.1/";
  /// Without a closing slash.
  static inline std::vector<std::string> RemoteSpareUrls;

  static constexpr std::string_view AssetBundleFolder = "/A_AssetBundles/";
  static constexpr std::string_view AssetManifestName = "xassetmanifest";
  static constexpr std::string_view downloadUrlPlatform = "Android";

  // The save folder and the installed package's data, without a closing slash.
  static std::string persistentDataPath() { return Device::saveFolder; }
  static std::string streamingAssetsPath() { return Device::packageFolder; }

  // The rest end with a slash.
  /// The local resource folder, which downloads go to.
  static std::string ExternalSDCardsPath() { return persistentDataPath().append(AssetBundleFolder); }
  /// The resources that came with the package.
  static std::string BuildinAssetPath() { return streamingAssetsPath().append(AssetBundleFolder); }
  static std::string DataDataPath() { return "/data/data/" + Device::applicationIdentifier + "/files/"; }
  static std::string TempVideoPath() { return ExternalSDCardsPath() + "tv/"; }
  static std::string TempImagePath() { return ExternalSDCardsPath() + "image/"; }
  static std::string NativePatchPath() { return ExternalSDCardsPath() + "AllAndroidPatchFiles/"; }
};

}  // namespace waystone
