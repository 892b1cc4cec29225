/*
 * Asks the version server where the resources are and goes on to the update check with the answer.
 * DoGetQePHP waits for the network, and for the SDK where the configuration calls for it, then
 * sends the request. A connection error and a reply without data both end in GetPHPFaild, which
 * starts over through GetUrlByPHP after a pause or after an alert. A good reply sets the download
 * addresses before StartCheckUpdate runs.
 */
#include "boot/launcher.h"
#include "boot/screens/default_alert_gui.h"
#include "core/config/asset_define.h"
#include "core/config/update_const.h"
#include "core/config/xconfig.h"
#include "core/logging/plug_manager.h"
#include "core/logging/xlogger.h"
#include "core/utility/xutility.h"
#include "engine/device/device.h"
#include "platform/sdk/game_sdk_data.h"
#include "platform/sdk/game_sdk_proxy.h"
#include "platform/web/web_reply.h"
#include "platform/web/web_sc_request.h"
#include "platform/web/web_text.h"

namespace waystone {
namespace {

constexpr int c_TimeoutMs = 3000;
constexpr int c_AttemptsBeforeAlert = 6;
constexpr float c_RetrySeconds = 1;
constexpr float c_SdkPollSeconds = 0.2f;
// About 5000 polls of 0.2 s, or some sixteen and a half minutes; after that the request goes out
// without the SDK being ready.
constexpr float c_SdkPatience = 999;

void ReportTextureFormats() {
  const int unsupported = XUtility::IsSupportsASTC();
  const std::string line = Format("IsSupportsASTC : {0}", unsupported);
  unsupported == -1 ? XLogger::INFO(line) : XLogger::ERROR(line);
}

/// Without a closing slash.
std::string PlatformFolder(const std::string& server, const std::string& codever) {
  return Format(server.ends_with('/') ? "{0}{1}/{2}" : "{0}/{1}/{2}", server, codever,
                AssetDefine::downloadUrlPlatform);
}

void AdoptVersionData(const Json& data) {
  const std::string main = UrlUnescape(MemberText(data, "main")),
                    spare = UrlUnescape(MemberText(data, "spare"));
  const std::string codever = MemberText(data, "codever");
  GameSdkData::VerifyApp = EqualsIgnoreCase(MemberText(data, "verify"), "true");
  XLogger::INFO_Format("php成功返回地址：{0}{1}{2}{3}", main, spare, codever, GameSdkData::VerifyApp);

  const std::vector<std::string>& configured = XConfig::Required().m_TestDownloadUrls;
  // The test version ignores the main address from the server. It takes the first configured one
  // as written, or keeps the current value when none is configured.
  if (Device::applicationVersion != WebSCRequest::c_TestVersion) {
    // An empty main stays empty instead of turning into a path without a server.
    AssetDefine::RemoteDownloadUrl = main.empty() ? "" : PlatformFolder(main, codever) + "/";
  } else if (!configured.empty()) {
    AssetDefine::RemoteDownloadUrl = configured.front();
  }
  // Cleared first, so at most one spare address is kept however often a reply arrives.
  AssetDefine::RemoteSpareUrls.clear();
  if (!spare.empty()) AssetDefine::RemoteSpareUrls.push_back(PlatformFolder(spare, codever));
  GameSdkData::SetVersionData(data);
}

}  // namespace

Routine Launcher::DoGetQePHP() {
  co_await WaitForNetwork();
  // The channel and platform in the query come from the SDK, hence the wait before they are read.
  if (XConfig::Required().m_SDKPattern) co_await WaitForSdk();
  PlugManager::Instance()->InitCrashReporter();
  ReportTextureFormats();

  const GameSdkProxy& sdk = *GameSdkProxy::instance();
  const WebParameters query{{"v", Device::applicationVersion},
                            {"gcid", sdk.GetGameChannelID()},
                            {"codever", XConfig::Required().m_CodeVer},
                            {"platform", sdk.GetPlatform()}};
  const WebSCRequest::ErrorAction onError(this, [this](WebSCRequest::ErrorType, const auto& request) {
    XLogger::INFO("PHP get_version 连接失败立即重试! " + request->error());
    GetPHPFaild();
  });
  WebSCRequest::QeGet(query, "sd", "extend", {this, &Launcher::OnVersionReply}, onError, c_TimeoutMs);
}

Routine Launcher::WaitForNetwork() {
  if (XUtility::IsNetworkValid()) co_return;
  ShowNoNetworkAlert(true);
  while (!XUtility::IsNetworkValid()) co_await NextFrame();
  ShowNoNetworkAlert(false);
}

Routine Launcher::WaitForSdk() {
  for (float waited = 0; !GameSdkData::SDKInitOk; co_await Seconds(c_SdkPollSeconds)) {
    XLogger::INFO("SDK未初始化！！！！！");
    if ((waited += c_SdkPollSeconds) > c_SdkPatience) co_return;
  }
}

void Launcher::OnVersionReply(const std::string& text) {
  Log::Info("php返回  extend" + text);
  const WebReply reply = WebReply::Parse(text);
  if (!reply.data) {
    XLogger::INFO_Format("PHP get_version 失败 code {0}立即重试!", reply.code);
    return GetPHPFaild();
  }
  AdoptVersionData(*reply.data);
  getReaptNum = 0;
  StartCheckUpdate();
}

void Launcher::GetPHPFaild() {
  // With a limit of 6, failures one to five retry after a pause and the sixth shows the alert.
  StartRoutine(++getReaptNum < c_AttemptsBeforeAlert ? NextFrameCall() : ShowAlert());
}

Routine Launcher::NextFrameCall() {
  // Waits a second rather than a frame, so that failed requests do not follow each other at once.
  co_await Seconds(c_RetrySeconds);
  GetUrlByPHP();
}

Routine Launcher::ShowAlert() {
  const std::string content = UpdateConst::GetLanguage(UpdateText::AddressRequestFailed);
  const DefaultAlertGUI& alert = DefaultAlertGUI::Open(
      "", content, UpdateConst::GetLanguage(UpdateText::Retry), "", DefaultAlertGUI::ButtonOpt::Sure);
  if (!alert.instanceObject) co_return co_await StopStart(content);
  co_await DefaultAlertGUI::Wait();
  // Set back before the new request, so the player gets another full round of attempts.
  getReaptNum = 0;
  GetUrlByPHP();
}

}  // namespace waystone
