#include <nlohmann/json.hpp>

#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/utility/xutility.h"
#include "platform/sdk/game_sdk_proxy.h"
#include "platform/web/web_reply.h"
#include "platform/web/web_sc_request.h"

namespace waystone {
namespace {

constexpr int c_LoginTimeoutMs = 3000;
constexpr float c_RetrySeconds = 1;

}  // namespace

Json GameSdkProxy::sdkLoginInfo() { return s_SdkLoginInfo ? *s_SdkLoginInfo : Json(); }
bool GameSdkProxy::HasLoginInfoKey(Text key) { return s_SdkLoginInfo && s_SdkLoginInfo->contains(key); }
std::string GameSdkProxy::GetSdkLoginInfoKey(Text key) const {
  return s_SdkLoginInfo ? MemberText(*s_SdkLoginInfo, key) : "";
}

std::string GameSdkProxy::LoginPortType() {
  const std::string& link = XConfig::Required().m_ChannelLoginLink;
  return link.empty() ? c_DefaultLoginPort : link;
}

// The message holds the player's credentials, so it stays out of the log.
void GameSdkProxy::OnLogin(Text message) {
  XLogger::INFO("OnLogin: a login message arrived");
  if (message == "failed") return;
  onLoginFullEvent(true);
  StartRoutine(ReqPhpLogin(message));
}

Routine GameSdkProxy::ReqPhpLogin(std::string message) {
  if (!XUtility::IsNetworkValid()) {
    s_ShowNoNetworkAlert(true);
    while (!XUtility::IsNetworkValid()) co_await NextFrame();
    s_ShowNoNetworkAlert(false);
  }
  XLogger::INFO("login get ip！");
  SendPhpLogin(message);
}

Routine GameSdkProxy::NextTimeLogin(std::string message) {
  co_await Seconds(c_RetrySeconds);
  co_await ReqPhpLogin(message);
}

void GameSdkProxy::SendPhpLogin(Text message) {
  XLogger::INFO("请求Php登录！！！！" + XConfig::Required().m_ChannelLoginLink);
  SaveLoginMessage(message);
  const auto retry = [this, message](WebSCRequest::ErrorType, const auto&) {
    XLogger::INFO("登录请求PHP失败！,1秒后重试");
    StartRoutine(NextTimeLogin(message));
  };
  WebSCRequest::QePost(message, LoginPortType(), "newLogin", {this, &GameSdkProxy::OnLoginReply},
                       {this, retry}, c_LoginTimeoutMs);
}

void GameSdkProxy::OnLoginReply(Text text) {
  if (const WebReply reply = WebReply::Parse(text); reply.data) {
    XLogger::INFO("req php login success!");
    s_SdkLoginInfo = reply.data;
    // Whatever these two do, the scripts hear that the attempt has ended.
    Guarded([this] {
      InitUserInfo(GetAccessToken(), GetUserID(), GetUID());
      onLoginEvent(GetUID(), GetAccessToken());
    });
  } else {
    XLogger::INFO_Format("登录请求PHP返回: 结果失败！{0}", reply.code);
  }
  onLoginFullEvent(false);
}

}  // namespace waystone
