/*
 * Checks the choice of a push vendor, local and scheduled notifications, and the JSON and
 * authorisation header made for the schedule service. Init picks the vendor that AppPushManager
 * passes its calls to; without one, nothing reaches the Android layer or the server. A local
 * notification goes to the layer and a scheduled one to the server as a POST. Both take their
 * number from one counter, kept in the preferences under a key that contains the device
 * identifier.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/config/xconfig.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "platform/push/app_push_manager.h"
#include "platform/push/engagelab_push_proxy.h"
#include "tests/platform/recording_layer.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

constexpr const char* c_AppKey = "0123456789abcdef01234567";
constexpr const char* c_Secret = "76543210fedcba9876543210";

class Push : public testing::Test {
 protected:
  Push() {
    ReplaceFile(
        Device::packageFolder + "/default.xcfg",
        Format(R"({{"m_PushScheduleUrl": "{0}", "m_PushAppKey": "{1}", "m_PushMasterSecret": "{2}"}})",
               server.url(), c_AppKey, c_Secret));
    XConfig::ReadConfigAtFile();
    // "R" comes back later as the registration id a scheduled push is addressed to.
    layer->answers = {{"getRegistrationId", std::string("R")}, {"callCommonFuc", std::string()}};
    AndroidLayer::Install(layer);
  }

  std::shared_ptr<RecordingLayer> layer = std::make_shared<RecordingLayer>();
  test::WebServer server;
};

TEST_F(Push, OffUntilAVendorIsChosen) {
  const Handle<AppPushManager> push = AppPushManager::instance();
  // Asking for JGPush leaves the type at None, so both rounds expect the same silence.
  for (const auto type : {AppPushManager::AppPushType::None, AppPushManager::AppPushType::JGPush}) {
    push->Init(type);
    EXPECT_EQ(push->PushType(), AppPushManager::AppPushType::None);
    push->ShowLocalNotification("t", "c");
    push->SendScheduleNotification("2030-01-01 10:00:00", "t", "c");
    EXPECT_EQ(push->CallCommonFuc("{}"), "");
  }
  // A request could start in a later frame, so a few are run before the server is checked.
  test::RunFrames(3);
  EXPECT_TRUE(layer->calls.empty());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(Push, SchedulesGoToTheServiceWithBasicAuthorisationAndIdsCountOnAcrossRuns) {
  // 41 stands for the last number used, so the local notification gets 42 and the schedule 43. It
  // is set before Init so that the vendor finds it.
  Preferences::SetInt("EngagelabPushMessageId_" + Device::deviceUniqueIdentifier(), 41);
  const Handle<AppPushManager> push = AppPushManager::instance();
  push->Init(AppPushManager::AppPushType::EngagelabPush);
  push->ShowLocalNotification("title", "content");
  EXPECT_EQ(layer->calls.back(), "showNotification(title,content,42)");

  server.Answer("/v4/schedules", {R"({"schedule_id": "s"})"});
  push->SendScheduleNotification("2030-01-01 10:00:00", "T", "C");
  // The request leaves in the background, so its contents can be read only once the server has it.
  ASSERT_TRUE(test::RunUntil([&] { return !server.requests().empty(); }));
  const test::WebServer::Request request = server.requests().back();
  EXPECT_EQ(request.method, "POST");
  // The expected header comes from the same helper the sender can use; its encoding is checked
  // against fixed text in the PushHelper test.
  EXPECT_EQ(request.headers.at("authorization"), EngagelabPushHelper::Authenticate(c_AppKey, c_Secret));
  EXPECT_EQ(request.headers.at("content-type"), "application/json");
  // Key order is not part of the request.
  EXPECT_EQ(nlohmann::json::parse(request.body),
            nlohmann::json::parse(R"({"name": "SchedulePush43", "enabled": true,
    "trigger": {"single": {"time": "2030-01-01 10:00:00", "zone_type": 2}},
    "push": {"from": "push", "to": {"registration_id": ["R"]}, "request_id": "43",
             "body": {"platform": "android", "notification": {"android": {"alert": "C", "title": "T"}}}}})"));
  // These frames let the reply be handled before the vendor is replaced.
  test::RunFrames(3);

  // The counter is on disk, and a new vendor instance, as after a restart, counts on from it.
  Preferences::Save();
  const std::string key = "EngagelabPushMessageId_" + Device::deviceUniqueIdentifier();
  const Json saved = ParseJson(ReadFile(Device::saveFolder + "/preferences.json"));
  // Reading the file itself shows that the number was saved and not just held in memory; the JSON
  // is printed if the check fails.
  EXPECT_EQ(saved.at(key), 43) << saved.dump();
  push->Init(AppPushManager::AppPushType::EngagelabPush);
  push->ShowLocalNotification("again", "content");
  EXPECT_EQ(layer->calls.back(), "showNotification(again,content,44)");
  EXPECT_EQ(test::CountLogs(c_Secret) + test::CountLogs(c_AppKey), 0);
}

TEST(PushHelper, WritesEachAudienceAndPlatform) {
  // The empty text is the request id, which is then left out of the result. A time to live of -1
  // leaves out the options, while 0 is a real value and is written.
  const auto push = [](const std::string& platform, std::vector<std::string> to, int ttl) {
    return ParseJson(EngagelabPushHelper::GetPushContent(platform, "T", "C", to, "", ttl));
  };
  // An empty audience means everyone and is written as the plain text "all", not as an empty list.
  EXPECT_EQ(push("android", {}, -1)["to"], "all");
  const Json ios = push("IOS", {"a"}, 0);
  EXPECT_EQ(ios["body"]["platform"], "ios");
  EXPECT_EQ(ios["body"]["notification"], ParseJson(R"({"ios": {"alert": {"body": "C", "title": "T"}}})"));
  EXPECT_EQ(ios["body"]["options"], ParseJson(R"({"time_to_live": 0})"));
  EXPECT_FALSE(ios.contains("request_id"));
  // A platform that is not known becomes "all" and gets a notification block for both systems.
  const Json web = push("web", {"a"}, -1);
  EXPECT_EQ(web["body"]["platform"], "all");
  EXPECT_EQ(web["body"]["notification"].size(), 2u);
  EXPECT_FALSE(web["body"].contains("options"));
  // RFC 7617's own example, and a Latin-1 byte.
  EXPECT_EQ(EngagelabPushHelper::Authenticate("Aladdin", "open sesame"),
            "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
  // The letter is two bytes in UTF-8 but is encoded as the single byte E9; with the colon, 3A,
  // that gives "6To=".
  EXPECT_EQ(EngagelabPushHelper::Authenticate("é", ""), "Basic 6To=");
}

}  // namespace
}  // namespace waystone
