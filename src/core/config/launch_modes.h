#pragma once

namespace waystone {

/// How the launcher runs the game, for the layers below it.
struct LaunchModes {
  /// Resources and scripts come from bundles.
  static inline bool assetBundleMode = false;
  /// Resources come from bundles, but scripts from the script folder. Only a development build's
  /// command line sets it.
  static inline bool assetBundleModeLocalCode = false;
  /// The loading policy notes which assets are loaded.
  static inline bool assetRecordMode = false;
  static inline bool isNativeBuild = false;
  /// The real time at which the game's initialisation began.
  static inline float launcherInitStime = 0;
};

}  // namespace waystone
