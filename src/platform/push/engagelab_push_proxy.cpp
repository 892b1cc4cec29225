#include "platform/push/engagelab_push_proxy.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/timers/timer_manager.h"
#include "engine/base/json.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/web/web_request.h"
#include "platform/web/web_text.h"

namespace waystone {
namespace {

AndroidValue CallBridge(std::string method, std::vector<AndroidValue> arguments = {}) {
  return AndroidLayer::Instance().CallInstance(
      {"com.engagelab.push.MTPushBridge", std::move(method), std::move(arguments)});
}

constexpr int c_ZoneType = 2;
constexpr const char* c_Platform = "android";

/// Every line of the push service goes out at the debug level.
template <class... Args>
void PushLog(std::string_view format, const Args&... arguments) {
  XLogger::DEBUG_Format(format, arguments...);
}

std::string Logged(const Json& json) {
  const std::string text = PrintJson(json);
  PushLog("GetPushData:{0}", text);
  return text;
}

Routine PostRoutine(std::shared_ptr<WebRequest> request) {
  PushLog("SendHttpPostPush 000: {0}", request->url());
  co_await request->Send();
  PushLog("SendHttpPostPush 111");
  if (request->error().empty()) {
    PushLog("HttpPost返回结果 {0}", request->text());
  } else {
    PushLog("HttpPost返回结果 error {0} responseCode:{1}", request->error(), request->responseCode());
  }
  request->Release();
}

}  // namespace

Json EngagelabPushHelper::GetPushJsonData(const std::string& platform, const std::string& title,
                                          const std::string& content,
                                          const std::vector<std::string>& toRegistrationId,
                                          const std::string& requestId, int timeToLive) {
  const std::string lower = ToLower(platform);
  const std::string target = lower == "android" || lower == "ios" ? lower : "all";
  Json notification = Json::object();
  if (target != "ios") notification["android"] = {{"alert", content}, {"title", title}};
  if (target != "android") notification["ios"] = {{"alert", {{"body", content}, {"title", title}}}};
  Json body = {{"platform", target}, {"notification", notification}};
  if (timeToLive >= 0) body["options"] = {{"time_to_live", timeToLive}};
  Json push = {{"from", "push"}};
  push["to"] = toRegistrationId.empty() ? Json("all") : Json{{"registration_id", toRegistrationId}};
  push["body"] = body;
  if (!requestId.empty()) push["request_id"] = requestId;
  return push;
}

std::string EngagelabPushHelper::GetPushContent(const std::string& platform, const std::string& title,
                                                const std::string& content,
                                                const std::vector<std::string>& toRegistrationId,
                                                const std::string& requestId, int timeToLive) {
  return Logged(GetPushJsonData(platform, title, content, toRegistrationId, requestId, timeToLive));
}

std::string EngagelabPushHelper::GetSchedulePushContent(const std::string& name, const std::string& timeStr,
                                                        int zoneType, const std::string& platform,
                                                        const std::string& title, const std::string& content,
                                                        const std::vector<std::string>& toRegistrationId,
                                                        const std::string& requestId, int timeToLive) {
  return Logged(
      {{"name", name},
       {"enabled", true},
       {"trigger", {{"single", {{"time", timeStr}, {"zone_type", zoneType}}}}},
       {"push", GetPushJsonData(platform, title, content, toRegistrationId, requestId, timeToLive)}});
}

std::string EngagelabPushHelper::Authenticate(const std::string& username, const std::string& password) {
  const std::string pair = username + ":" + password;
  return "Basic " + ToBase64(ConvertCharset(pair, "UTF-8", "ISO-8859-1").value_or(pair));
}

void EngagelabPushHelper::SendHttpPostPush(const std::string& url, const std::string& content,
                                           const std::string& username, const std::string& password) {
  const auto request = WebRequest::Post(url, content, "application/json");
  request->SetRequestHeader("Content-Type", "application/json");
  request->SetRequestHeader("AUTHORIZATION", Authenticate(username, password));
  TimerManager::AddRoutine(PostRoutine(request));
}

void EngagelabPushProxy::InitPush(SceneObject& receiveMessageGo) {
  _playerKey = "EngagelabPushMessageId_" + Device::deviceUniqueIdentifier();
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

namespace waystone {

std::string EngagelabPushProxy::BaseScheduleUrl() {
  const std::string& base = XConfig::Required().m_PushScheduleUrl;
  return base.empty() ? "" : base + "/v4/schedules";
}

int EngagelabPushProxy::GetNewMessageId() {
  if (_messageId <= 0) _messageId = Preferences::GetInt(_playerKey, 0);
  // The saved count may stand at the largest int; the ids then start again at 1.
  _messageId = _messageId < std::numeric_limits<int>::max() ? _messageId + 1 : 1;
  Preferences::SetInt(_playerKey, _messageId);
  return _messageId;
}

void EngagelabPushProxy::ShowLocalNotification(const std::string& notificationTitle,
                                               const std::string& notificationContent) {
  CallBridge("showNotification", {notificationTitle, notificationContent, GetNewMessageId()});
}

void EngagelabPushProxy::SendScheduleNotification(const std::string& time,
                                                  const std::string& notificationTitle,
                                                  const std::string& notificationContent) {
  if (AppKey.empty() || MasterSecret.empty() || _registrationId.empty()) return;
  const std::string url = BaseScheduleUrl();
  if (url.empty()) return XLogger::WARNING("no push schedule service is configured");
  const int id = GetNewMessageId();
  const std::string body = EngagelabPushHelper::GetSchedulePushContent(
      Format("SchedulePush{0}", id), time, c_ZoneType, c_Platform, notificationTitle, notificationContent,
      {_registrationId}, std::to_string(id), EngagelabPushHelper::c_NoTimeToLive);
  EngagelabPushHelper::SendHttpPostPush(url, body, AppKey, MasterSecret);
}

}  // namespace waystone
