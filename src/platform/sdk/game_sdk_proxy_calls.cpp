#include <nlohmann/json.hpp>

#include <cmath>

#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/utility/xutility.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "platform/sdk/game_sdk_proxy.h"

namespace waystone {
namespace {

/// From this version of the game on, the hot-update SDK has a new class name.
constexpr const char* c_NewHotUpdateSdkSince = "1.24.0";

AndroidValue CallClass(std::string className, std::string method, std::vector<AndroidValue> arguments = {}) {
  return AndroidLayer::Instance().CallStatic({std::move(className), std::move(method), std::move(arguments)});
}

AndroidValue CallMain(std::string method, std::vector<AndroidValue> arguments = {}) {
  return CallClass(GameSdkProxy::ClassName, std::move(method), std::move(arguments));
}

AndroidValue CallActivity(std::string method) {
  return CallClass(AndroidLayer::Instance().activityClass(), std::move(method));
}

}  // namespace

void GameSdkProxy::ReqLogin() {
  XLogger::INFO("sdk req login");
  onSetUsernameEvent();
  CallMain("login");
}

void GameSdkProxy::ReqLogout() const { CallMain("logout"); }
void GameSdkProxy::ReqExit() const { CallMain("exit"); }
void GameSdkProxy::onPayResponse() const { CallMain("onPayResponse"); }
void GameSdkProxy::ObtainOwnedPurchases() const { CallMain("obtainOwnedPurchases"); }
void GameSdkProxy::showPrivacy() const { CallMain("showPrivacy"); }
void GameSdkProxy::OpenQyService() const { CallMain("showQiYuDialog"); }
void GameSdkProxy::ShowRewardVideoAd(Text adVideoPosId) const {
  CallMain("showRewardVideoAd", {adVideoPosId});
}
void GameSdkProxy::setScreenImage(Text name) const {
  CallMain("setScreenImage", {name, AndroidObject::Activity});
}
void GameSdkProxy::CallPhoneVibration(int64_t duration) const { CallMain("vibrator", {duration}); }
bool GameSdkProxy::IsScreenAdapt() const { return AndroidResult<bool>(CallActivity("AndroidIsScreenAdapt")); }
bool GameSdkProxy::IsSubscribde(int productId) const {
  return AndroidResult<bool>(CallMain("isSubscribde", {productId}));
}

void GameSdkProxy::InitUserInfo(Text accessToken, Text userId, Text uniqueId) const {
  CallMain("loginRsp", {accessToken, userId, uniqueId});
}

std::string GameSdkProxy::GetChannelID() const {
  if (HasLoginInfoKey("channel_id")) return GetSdkLoginInfoKey("channel_id");
  return LoginPortType() == c_DefaultLoginPort ? AndroidResult<std::string>(CallMain("getChannelID")) : "";
}

std::string GameSdkProxy::GetGameChannelID() const {
  if (HasLoginInfoKey("package_id")) return GetSdkLoginInfoKey("package_id");
  if (LoginPortType() == c_DefaultLoginPort) return AndroidResult<std::string>(CallMain("getGameChannelId"));
  return XConfig::Required().m_ChannelId;
}

std::string GameSdkProxy::CallCommonFuc(Text mark, Text data) const {
  if (mark.empty()) return "";
  Json request{{"mark", mark}};
  if (!data.empty()) request["data"] = data;
  try {
    return AndroidResult<std::string>(CallMain("callCommonFuc", {PrintJson(request)}));
  } catch (const Error&) {
    return "";
  }
}

void GameSdkProxy::ReqUploadUserData(int action, Text serverId, Text serverName, Text roleId, Text roleName,
                                     int roleLevel, int vipLevel, int realmLevel, int fightScore, int balance,
                                     Text specificServerId, Text partyName, int64_t createTime,
                                     int64_t updateTime, int serverCreateTime) const {
  CallMain("uploadUserData",
           {action, serverId, serverName, roleId, roleName, roleLevel, vipLevel, realmLevel, fightScore,
            balance, specificServerId, partyName, createTime, updateTime, serverCreateTime});
}

void GameSdkProxy::Pay(Text gorder, Text, Text, Text, int money, Text productDesc, Text productId,
                       Text productName, int productNumber, Text notifyUrl, Text extraData, Text, Text, Text,
                       Text, Text, int productType, Text) const {
  CallMain("orderPay", {gorder, productName, productId, productDesc, productNumber, money, notifyUrl,
                        extraData, productType});
}

void GameSdkProxy::ingotConsumption(int type, Text roleId, Text roleName, Text serverId, Text serverName,
                                    int TradeCount, int RemainCount, Text itemName, int itemCount,
                                    Text tradeDesc, Text tradeTime) const {
  CallMain("ingotConsumption", {type, roleId, roleName, serverId, serverName, TradeCount, RemainCount,
                                itemName, itemCount, tradeDesc, tradeTime});
}

void GameSdkProxy::AfUploadData(Text eventName, Text param1, Text param2) const {
  CallMain("trackEvent", {eventName, param1, param2});
}

void GameSdkProxy::UploadBehaviorLog(Text topBehavior, Text subBehavior, Text extra) const {
  XLogger::INFO("====UploadBehaviorLog====" + topBehavior + subBehavior + extra);
  CallMain("uploadBehaviorLog", {topBehavior, subBehavior, extra});
}

void GameSdkProxy::setPrivacyChecked() const {
  if (!AndroidLayer::Instance().hasApplication()) return;
  const bool isOld = XUtility::IsCompareVersion(Device::applicationVersion, c_NewHotUpdateSdkSince);
  CallClass(isOld ? "com.excelliance.lbsdk.LebianSdk" : "com.lbplay.sdk.LebianSdk", "setPrivacyChecked",
            {AndroidObject::Application});
  XLogger::INFO(isOld ? "老乐变sdk" : "新乐变sdk");
}

void GameSdkProxy::ScreenShotAndShare(int shareChannel, bool useSdkScreenShot) {
  StartRoutine(ScreenShot(shareChannel, useSdkScreenShot));
}

Routine GameSdkProxy::ScreenShot(int shareChannel, bool useSdkScreenShot) {
  Bytes picture;
  if (!useSdkScreenShot) {
    co_await EndOfFrame();
    picture = Screen::Capture().EncodePng();
  }
  CallMain("ScreenShotAndShare", {shareChannel, picture, useSdkScreenShot});
}

int GameSdkProxy::GetNotchScreenHeight() const {
  const auto pixels = static_cast<float>(AndroidResult<int32_t>(CallActivity("GetNotchScreenHeight")));
  // A screen that reports no density is taken as one pixel a point.
  const float reported = AndroidLayer::Instance().displayDensity();
  const float density = std::isfinite(reported) && reported > 0 ? reported : 1;
  return Saturate(2 * int64_t{Truncate(pixels / density + 0.5f)});
}

bool GameSdkProxy::IsUnbindPlayer() const {
  XLogger::INFO("IsUnbindPlayer");
  return false;
}

void GameSdkProxy::UnbindOstrevan() const { XLogger::INFO("UnbindOstrevan"); }

}  // namespace waystone
