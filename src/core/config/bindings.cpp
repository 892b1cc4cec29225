/*
 * Describes XConfig and XDefine to the registry. Most settings are entered twice over the same
 * member, once under the m_ name as Stored | Private and once under a second name as ReadOnly. The
 * fields chained after them get the Stored | Private entry alone.
 */
#include "core/config/xconfig.h"
#include "core/config/xdefine.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Configuration) {
  // Kept in a local because entries are added over several statements, both directly and through
  // the lambda below.
  auto config = registry.Class<XConfig>("XConfig");
  config.Constructor<>()
      .StaticProperty("defaultConfig", &XConfig::defaultConfig)
      .Static("ReadConfigAtFile", &XConfig::ReadConfigAtFile)
      .Static("ReadConfig", &XConfig::ReadConfig, Outward)
      .Static("CreateConfig", &XConfig::CreateConfig, Outward)
      .Field("isEditorModel", &XConfig::isEditorModel, Stored)
      .Field("useOldFightModel", &XConfig::useOldFightModel, Stored);

  // Both entries use one member pointer, so the two names give the same value. The m_CodeVer call,
  // for instance, adds m_CodeVer as Stored | Private and codeVer as ReadOnly. The lambda holds
  // config by reference and so must not outlive this function.
  const auto setting = [&](std::string_view key, std::string_view scriptName, auto field) {
    config.Field(key, field, Stored | Private).Field(scriptName, field, ReadOnly);
  };
  setting("m_CenterUrl", "centerUrl", &XConfig::m_CenterUrl);
  setting("m_CenterUrlTest", "centerUrlTest", &XConfig::m_CenterUrlTest);
  setting("m_CodeVer", "codeVer", &XConfig::m_CodeVer);
  setting("m_TestDownloadUrls", "testDownloadUrls", &XConfig::m_TestDownloadUrls);
  setting("m_VerifyAppUrl", "verifyAppUrl", &XConfig::m_VerifyAppUrl);
  setting("m_ChannelLoginLink", "channelLoginLink", &XConfig::m_ChannelLoginLink);
  setting("m_ChannelId", "channelId", &XConfig::m_ChannelId);
  setting("m_startScreenImgs", "startScreenImgs", &XConfig::m_startScreenImgs);
  setting("m_startLoadImgs", "startLoadImgs", &XConfig::m_startLoadImgs);
  setting("m_IsDllUpdate", "isDllUpdate", &XConfig::m_IsDllUpdate);
  setting("m_ImageUrl", "imageUrl", &XConfig::m_ImageUrl);
  setting("m_InitDownloadTag", "initDownloadTag", &XConfig::m_InitDownloadTag);
  setting("m_DownloadSizeFactor", "downloadSizeFactor", &XConfig::m_DownloadSizeFactor);
  setting("m_BackgroundDownload", "backgroundDownload", &XConfig::m_BackgroundDownload);
  // The second name is spelled out because dropping m_ does not always give it: here it is
  // isSDKPattern.
  setting("m_SDKPattern", "isSDKPattern", &XConfig::m_SDKPattern);
  setting("m_GetUrlByPHP", "isGetUrlByPHP", &XConfig::m_GetUrlByPHP);
  setting("m_CrashReporterAppIDs", "crashReporterAppIDs", &XConfig::m_CrashReporterAppIDs);
  setting("m_Overseas", "overseas", &XConfig::m_Overseas);
  // These have no ReadOnly name. Moving one into setting() would add such a name for a key or
  // secret too.
  config.Field("m_DefaultCrashReporterAppID", &XConfig::m_DefaultCrashReporterAppID, Stored | Private)
      .Field("m_PublisherApiUrl", &XConfig::m_PublisherApiUrl, Stored | Private)
      .Field("m_PublisherPayUrl", &XConfig::m_PublisherPayUrl, Stored | Private)
      .Field("m_PublisherPlayerUrl", &XConfig::m_PublisherPlayerUrl, Stored | Private)
      .Field("m_RequestSigningKey", &XConfig::m_RequestSigningKey, Stored | Private)
      .Field("m_PushAppKey", &XConfig::m_PushAppKey, Stored | Private)
      .Field("m_PushMasterSecret", &XConfig::m_PushMasterSecret, Stored | Private)
      .Field("m_DesktopLoginMessage", &XConfig::m_DesktopLoginMessage, Stored | Private)
      .Field("m_VoiceUrl", &XConfig::m_VoiceUrl, Stored | Private)
      .Field("m_UploadCredentialUrl", &XConfig::m_UploadCredentialUrl, Stored | Private)
      .Field("m_PushScheduleUrl", &XConfig::m_PushScheduleUrl, Stored | Private)
      .Field("m_TextCipherKey", &XConfig::m_TextCipherKey, Stored | Private);

  // Bound to static members, so there is one value for the whole program.
  registry.Class<XDefine>("XDefine")
      .StaticField("s_UILayer", &XDefine::s_UILayer)
      .StaticField("s_HideLayer", &XDefine::s_HideLayer);
}

}  // namespace waystone
