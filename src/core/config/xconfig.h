#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace waystone {

/// The start-up settings: the JSON record "default.xcfg" of the installed package, whose keys are
/// the names of these fields. Scripts read them without the prefix. Main thread only.
class XConfig {
 public:
  /// Null until it has been read, and when it could not be.
  static std::shared_ptr<XConfig> defaultConfig() { return s_DefaultConfig; }
  /// For code that cannot go on without it: reads it if need be, or throws.
  static XConfig& Required();
  /// Reads the package's file, once. Its first download address becomes the default one.
  static std::shared_ptr<XConfig> ReadConfigAtFile();
  /// A missing or malformed file logs a warning and gives null.
  static std::shared_ptr<XConfig> ReadConfig(const std::string& path);
  /// Writes the package's file, where that is writable.
  static void CreateConfig(const XConfig& cfg);
  static std::string c_Path();

  /// Starts the scripts with `main_editor` in place of `main`.
  bool isEditorModel = false;
  bool useOldFightModel = false;

  std::string m_CenterUrl;
  std::string m_CenterUrlTest;
  std::string m_CodeVer;
  std::vector<std::string> m_TestDownloadUrls;
  std::string m_VerifyAppUrl;
  std::string m_ChannelLoginLink;
  std::string m_ChannelId;
  // The pictures of the splash sequence and of the loading screen.
  std::vector<std::string> m_startScreenImgs;
  std::vector<std::string> m_startLoadImgs;
  /// The hot update may install a patch of the native code.
  bool m_IsDllUpdate = false;
  std::string m_ImageUrl;
  int m_InitDownloadTag = -1;
  /// Applied to the download sizes that players are shown.
  float m_DownloadSizeFactor = 1;
  bool m_BackgroundDownload = false;
  /// Shows the splash sequence and waits for the platform's SDK.
  bool m_SDKPattern = false;
  /// Asks the publisher's web API for the download addresses.
  bool m_GetUrlByPHP = false;
  /// For iOS, Android and Android development builds; any other number of them is ignored.
  std::vector<std::string> m_CrashReporterAppIDs;
  std::string m_DefaultCrashReporterAppID = "0000000000";
  /// When present, every web request goes to `m_CenterUrl`.
  std::optional<std::vector<std::string>> m_Overseas;

  // The publisher's web API.
  std::string m_PublisherApiUrl;
  std::string m_PublisherPayUrl;
  std::string m_PublisherPlayerUrl;
  /// The voice messages' server, without a closing slash.
  std::string m_VoiceUrl;
  /// Where photo uploads get their storage credentials.
  std::string m_UploadCredentialUrl;
  /// The push vendor's schedule service, without a closing slash.
  std::string m_PushScheduleUrl;

  // Secrets, which scripts cannot read.
  std::string m_RequestSigningKey;
  std::string m_PushAppKey;
  std::string m_PushMasterSecret;
  /// 32 characters, for the scripts' protected texts.
  std::string m_TextCipherKey;
  /// What the desktop's stand-in for the platform SDK answers a login with.
  std::string m_DesktopLoginMessage;

 private:
  static inline std::shared_ptr<XConfig> s_DefaultConfig;
};

}  // namespace waystone
