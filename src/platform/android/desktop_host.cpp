#include "platform/android/desktop_host.h"

#include <map>

#include "core/config/xconfig.h"
#include "engine/objects/frame.h"
#include "platform/device/xmobile_utility.h"
#include "platform/sdk/game_sdk_proxy.h"

namespace waystone {
namespace {

void TellBridge(std::string method, std::string text) {
  AndroidLayer::SendMessage(GameSdkProxy::c_ObjectName, std::move(method), std::move(text));
}

}  // namespace

void DesktopHost::OnBridgeReady() { TellBridge("OnInitSdk", "true"); }

std::optional<AndroidValue> DesktopHost::MobileUtility(const AndroidCall& call) {
  constexpr int32_t c_FullBrightness = 255;
  if (call.className != XMobileUtility::c_ClassName) return std::nullopt;
  if (call.method == "copyClipboard") m_Clipboard = AndroidResult<std::string>(call.arguments.at(0));
  if (call.method == "setWindowBrightness") m_WindowBrightness = AndroidResult<float>(call.arguments.at(0));
  if (call.method == "getWindowBrightness") return m_WindowBrightness;
  if (call.method == "getSystemBrightness") return c_FullBrightness;
  if (call.method == "checkPermission") return true;
  if (call.method == "checkSelfPermission") return XMobileUtility::c_Granted;
  if (call.method == "shouldShowRequestPermissionRationale") return false;
  if (call.method == "getTargetSdkVersion" || call.method == "getBuildSdkVersion") return 0;
  if (call.method == "showAlert" || call.method == "startAppSetting" || call.method == "requestPermissions")
    Log::Info(Format("{0} does nothing on a desktop", call.method));
  return AndroidValue{};
}

AndroidValue DesktopHost::CallStatic(const AndroidCall& call) {
  if (std::optional<AndroidValue> answer = MobileUtility(call)) return *answer;
  static const std::map<std::string, AndroidValue> c_Answers{
      {"AndroidIsScreenAdapt", false},      {"GetNotchScreenHeight", 0}, {"callCommonFuc", std::string()},
      {"getRegistrationId", std::string()}, {"isSubscribde", false},     {"loginRsp", {}}};
  if (c_Answers.contains(call.method)) return c_Answers.at(call.method);
  if (call.method == "getChannelID" || call.method == "getGameChannelId")
    return XConfig::Required().m_ChannelId;

  if (call.method == "login") {
    const std::string& message = XConfig::Required().m_DesktopLoginMessage;
    TellBridge("OnLogin", message.empty() ? "failed" : message);
  } else if (call.method == "logout") {
    TellBridge("OnLogout", "");
  } else if (call.method == "exit") {
    Frame::RequestQuit();
  } else {
    Log::Info(Format("{0} does nothing on a desktop", call.method));
  }
  return {};
}

}  // namespace waystone
