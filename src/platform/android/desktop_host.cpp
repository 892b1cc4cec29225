#include "platform/android/desktop_host.h"

#include <map>

#include "core/config/xconfig.h"
#include "engine/objects/frame.h"
#include "platform/sdk/game_sdk_proxy.h"

namespace waystone {
namespace {

void TellBridge(std::string method, std::string text) {
  AndroidLayer::SendMessage(GameSdkProxy::c_ObjectName, std::move(method), std::move(text));
}

}  // namespace

void DesktopHost::OnBridgeReady() { TellBridge("OnInitSdk", "true"); }

AndroidValue DesktopHost::CallStatic(const AndroidCall& call) {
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
