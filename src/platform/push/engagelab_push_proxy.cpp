#include "platform/push/engagelab_push_proxy.h"

#include "core/config/xconfig.h"

namespace waystone {
namespace {

AndroidValue CallBridge(std::string method, std::vector<AndroidValue> arguments = {}) {
  return AndroidLayer::current().CallInstance(
      {"com.engagelab.push.MTPushBridge", std::move(method), std::move(arguments)});
}

}  // namespace

void EngagelabPushProxy::InitPush(SceneObject& receiveMessageGo) {
  CallBridge("initMTPush", {receiveMessageGo.name()});
  AppKey = Credential("getPushAppKey", XConfig::Required().m_PushAppKey);
  MasterSecret = Credential("getPushAppMasterSecret", XConfig::Required().m_PushMasterSecret);
  _registrationId = AndroidResult<std::string>(CallBridge("getRegistrationId"));
  CallBridge("configDebugMode", {false});
  CallBridge("resetNotificationBadge");
}

std::string EngagelabPushProxy::CallCommonFuc(const std::string& jsonStr) const {
  return AndroidResult<std::string>(CallBridge("callCommonFuc", {jsonStr}));
}

std::string EngagelabPushProxy::Credential(std::string_view mark, const std::string& fallback) const {
  const std::string answer = CallCommonFuc(Format(R"({{"mark":"{0}"}})", mark));
  return answer.empty() ? fallback : answer;
}

}  // namespace waystone
