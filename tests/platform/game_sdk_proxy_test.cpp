/*
 * Runs the login, payment and push bridge against a local web server and a recording Android
 * layer. The fixture points the configuration at the server, and a Lua script subscribes to the
 * login events and joins them into one trace string. Messages from the Android side are sent on
 * another thread and handled once frames run. A test therefore sends a message, lets frames pass,
 * and then reads the trace, the server's requests or the recorded calls.
 */
#include "platform/sdk/game_sdk_proxy.h"

#include <gmock/gmock.h>

#include <thread>

#include "core/config/xconfig.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/script/lua_state.h"
#include "platform/push/app_push_manager.h"
#include "platform/sdk/game_sdk_data.h"
#include "tests/platform/recording_layer.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

using testing::ElementsAre;

// Members are built before the constructor body runs, so server.url() is already valid when the
// configuration is written.
class Sdk : public testing::Test {
 protected:
  Sdk() {
    ReplaceFile(
        Device::packageFolder + "/default.xcfg",
        Format(R"({{"m_PublisherApiUrl": "{0}", "m_DesktopLoginMessage": "ticket", "m_ChannelId": "7"}})",
               server.url()));
    // The file has to be written first, since the settings are taken from it here.
    XConfig::ReadConfigAtFile();
  }

  // The trace gets "(" when an attempt begins, the id and token on success, and ")" when it ends,
  // so one good login reads "(12 s3cret)" and a failed one "()".
  void Start() {
    lua.DoString(R"lua(sdk, trace = Host.GameSdkProxy.instance, ""
                    function sdk.onLoginFullEvent(begun) trace = trace .. (begun and "(" or ")") end
                    function sdk.onLoginEvent(id, token) trace = trace .. id .. " " .. token end)lua");
  }
  // The returned reference outlives the local pointer, so it depends on the installed layer
  // staying in place for the rest of the test.
  RecordingLayer& StartRecording() {
    const auto layer = std::make_shared<RecordingLayer>();
    AndroidLayer::Install(layer);
    Start();
    return *layer;
  }
  // The join makes sure the message has been handed over before the frames that deliver it are
  // run.
  static void Send(const std::string& method, const std::string& text) {
    std::thread(&AndroidLayer::SendMessage, GameSdkProxy::c_ObjectName, method, text).join();
    test::RunFrames();
  }
  // Waits for the closing bracket, then returns the trace and empties it, so that the next attempt
  // is judged on its own events.
  std::string FinishLogin() {
    EXPECT_TRUE(test::RunUntil([&] { return lua.globals().Get<std::string>("trace").ends_with(")"); }));
    return lua.DoString("local was = trace trace = '' return was").front().As<std::string>();
  }

  test::WebServer server;
  LuaState lua;
};

TEST_F(Sdk, TheDesktopLogsInThroughFailuresAndNeverLogsTheToken) {
  server.Answer("/auth/newLogin",
                {R"({"code": "0", "data": {"unique_id": 12, "access_token": "s3cret", "package_id": "p"}})"});
  // Three requests fail before the prepared answer is given, which is why four are counted below.
  server.Fail("/auth/newLogin", test::WebServer::Fault::Error500, 3);
  std::string alerts;
  GameSdkProxy::s_ShowNoNetworkAlert = [&](bool shown) { alerts += shown ? "open " : "close "; };
  // Starting without a network opens the alert; the change to Lan closes it and lets the login go
  // on.
  Device::set_reachability(Reachability::None);
  Start();
  lua.DoString("assert(sdk:GetGameChannelID() == '7') sdk:ReqLogin()");
  test::RunFrames(5);
  Device::set_reachability(Reachability::Lan);

  EXPECT_EQ(FinishLogin(), "(12 s3cret)");
  EXPECT_TRUE(GameSdkData::SDKInitOk);
  EXPECT_EQ(alerts, "open close ");
  EXPECT_EQ(server.requests().size(), 4);
  EXPECT_EQ(server.requests().back().body, "ticket");
  // The package_id of the reply has taken the place of the configured channel 7.
  lua.DoString("assert(sdk:GetGameChannelID() == 'p' and sdk:GetUserID() == '')");
  EXPECT_EQ(test::CountLogs("s3cret") + test::CountLogs("ticket"), 0);
}

TEST_F(Sdk, AReplyThatIsNoSuccessEndsTheAttempt) {
  const RecordingLayer& android = StartRecording();
  // This text is not sent on as a ticket: the five requests counted at the end belong to the five
  // replies below.
  Send("OnLogin", "failed");
  // The replies are a failure code, a success without data, a code that is no number, an array,
  // and text that is not JSON.
  for (const char* reply :
       {R"({"code": 3, "data": {}})", R"({"code": 0})", R"({"code": "x", "data": {}})", "[0]", "<html>"}) {
    server.Answer("/auth/newLogin", {reply});
    Send("OnLogin", "ticket");
    EXPECT_EQ(FinishLogin(), "()") << reply;
  }
  EXPECT_EQ(server.requests().size(), 5);
  EXPECT_TRUE(android.calls.empty());
}

TEST_F(Sdk, CallsReachTheAndroidLayerInItsOwnOrder) {
  RecordingLayer& android = StartRecording();
  // The result is twice the answer divided by the density, with the fraction dropped: 200 / 3
  // gives 66, and 200 / 1 gives 200.
  android.answers["GetNotchScreenHeight"] = 100;
  // Of the eighteen payment arguments nine reach the layer, in a different order. An empty mark
  // makes no call. isSubscribde is recorded although it fails in the script, because the layer has
  // no answer prepared for it. In the hash table the empty piece and "c", which has no equals
  // sign, are dropped, while "b=" is kept with an empty value.
  lua.DoString(R"(
    sdk:Pay("order", "s", "r", "rn", 600, "desc", "id", "name", 2, "url", "extra", 1, 0, "sn", "token", "10", 5, "p")
    assert(sdk:CallCommonFuc("", "x") == "" and sdk:CallCommonFuc("mark", "") == "")
    assert(sdk:GetNotchScreenHeight() == 66)
    assert(not pcall(sdk.IsSubscribde, sdk, 1))
    local parts = Host.GameSdkProxy.ToHashTable("a=1&&b=&c")
    assert(parts.Count == 2 and parts.b == ""))");
  // A logout message leads straight to a new login() call, the last one recorded.
  Send("OnLogout", "");
  EXPECT_THAT(android.calls, ElementsAre("orderPay(order,name,id,desc,2,600,url,extra,5)",
                                         R"(callCommonFuc({"mark":"mark"}))", "GetNotchScreenHeight()",
                                         "isSubscribde(1)", "login()"));
  // A screen that reports no density counts one pixel a point.
  for (const float density : {0.0f, -2.0f, NAN}) {
    android.density = density;
    EXPECT_EQ(lua.DoString("return sdk:GetNotchScreenHeight()").at(0).As<int>(), 200) << density;
  }

  // The class addressed depends on the application version, and the change falls between 1.23.9
  // and 1.24.0.
  for (const auto& [version, sdk] :
       {std::pair("1.23.9", "com.excelliance.lbsdk.LebianSdk"), {"1.24.0", "com.lbplay.sdk.LebianSdk"}}) {
    Device::applicationVersion = version;
    Send("OnInitSdk", "false");
    EXPECT_EQ(android.lastClass, sdk);
  }
  EXPECT_FALSE(GameSdkData::SDKInitOk);
}

TEST_F(Sdk, PushIsOffUntilTheVendorIsNamed) {
  RecordingLayer& android = StartRecording();
  android.answers = {{"callCommonFuc", std::string()}, {"getRegistrationId", std::string("r1")}};
  // Choosing JGPush makes no Android call at all, so the first one recorded is the initialisation
  // for EngagelabPush.
  AppPushManager::instance()->Init(AppPushManager::AppPushType::JGPush);
  EXPECT_TRUE(android.calls.empty());
  AppPushManager::instance()->Init(AppPushManager::AppPushType::EngagelabPush);
  EXPECT_EQ(android.calls.front(), "initMTPush(AppPushManager)");
  EXPECT_EQ(AppPushManager::instance()->RegistrationId(), "r1");
}

}  // namespace
}  // namespace waystone
