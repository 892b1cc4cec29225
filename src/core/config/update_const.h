#pragma once

#include <string>

namespace waystone {

/// The ids of the texts that the framework shows.
namespace UpdateText {
enum Id : int {
  CheckingVersion = 1000,
  LocalVersionEmpty = 1010,
  LocalVersionBroken = 1020,
  BuiltInVersionEmpty = 1100,
  BuiltInVersionBroken = 1101,
  CheckFailed = 1201,
  Classified = 5000,
  BackgroundDownload = 5001,
  UpdateComplete = 10000,
  ConfirmOnWifi = 10010,
  ConfirmOnCarrier = 10011,
  Downloading = 10012,
  CheckingServerVersion = 11002,
  DownloadingIndexes = 11004,
  VerifyingFiles = 11005,
  Sure = 11206,
  Cancel = 11207,
  AlertTitle = 11301,
  NoNetwork = 11302,
  DownloadFailed = 11303,
  TryAgain = 11304,
  Retry = 11305,
  UpdateFailed = 11306,
  AddressRequestFailed = 11307,
  SoundFailed = 12000,
  PermissionTitle = 13000,
  PermissionRequest = 13001,
  StoragePermission = 13003,
  PermissionsDenied = 13005,
  Deny = 13006,
  Settings = 13008,
  CameraDenied = 13010,
  MicrophoneDenied = 13011,
};
}  // namespace UpdateText

/// What the start-up, the hot update and the permission dialogs say, before any script is there to
/// say it. The texts are rich text, and patterns for Format.
struct UpdateConst {
  /// The id in decimal when there is no such text.
  static std::string GetLanguage(int id);

  /// While an app store reviews the game, some texts differ and some are missing. The platform's
  /// bridge sets it.
  static inline bool isReviewMode = false;
};

}  // namespace waystone
