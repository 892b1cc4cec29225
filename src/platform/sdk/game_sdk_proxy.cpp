#include "platform/sdk/game_sdk_proxy.h"

#include <algorithm>

#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "platform/sdk/game_sdk_data.h"

namespace waystone {
namespace {

constexpr float c_BackKeyInterval = 1;

}  // namespace

Handle<GameSdkProxy> GameSdkProxy::instance() {
  Initialize();
  return m_instance;
}

void GameSdkProxy::Initialize() {
  if (m_instance || !Frame::isPlaying()) return;
  Handle<SceneObject> object = SceneObject::Find(c_ObjectName);
  if (!object) object = SceneObject::CreateService(c_ObjectName);
  object->MakePersistent();
  m_instance = object->GetOrAddComponent<GameSdkProxy>();
  AndroidLayer::Instance().OnBridgeReady();
}

std::map<std::string, std::string> GameSdkProxy::ToHashTable(std::string_view parameter) {
  std::map<std::string, std::string> table;
  for (const std::string& piece : Split(parameter, '&')) {
    if (const size_t equals = piece.find('='); equals != piece.npos)
      table[piece.substr(0, equals)] = piece.substr(equals + 1);
  }
  return table;
}

std::string GameSdkProxy::GetPlatform() const {
  return Device::platform == Platform::Android ? "android"
         : Device::platform == Platform::IOS   ? "ios"
                                               : "windows";
}

std::span<const GameSdkProxy::Forwarded> GameSdkProxy::ForwardedMessages() {
  static constexpr Forwarded c_Messages[] = {
      {"OnLogout", "OnLogout: ", &GameSdkProxy::onLogoutEvent},
      {"OnShare", "OnShare: ", &GameSdkProxy::onShareEvent},
      {"OnSubscribe", "OnSubscribe: ", &GameSdkProxy::onSubscribeEvent},
      {"OnBackPressed", "OnBackPressed: ", &GameSdkProxy::onBackPressedEvent},
      {"OnBuy", "OnBuy: ", &GameSdkProxy::onBuyEvent},
      {"OnGetIsUnbindPlayer", "OnGetIsUnbindPlayer: ", &GameSdkProxy::onGetIsUnbindPlayerEvent},
      {"OnUnbindOstrevan", "OnUnbindOstrevan: ", &GameSdkProxy::onUnbindOstrevanEvent},
      {"OnPlayerInfo", "OnPlayerInfo: ", &GameSdkProxy::onPlayerInfoEvent},
      {"OnAdClicked", "点击广告：", &GameSdkProxy::onVeskAdClickedEvent},
      {"OnAdShowed", "打开广告：", &GameSdkProxy::onVeskAdShowEvent}};
  return c_Messages;
}

bool GameSdkProxy::OnAndroidMessage(std::string_view method, Text text) {
  const auto forwarded = std::ranges::find(ForwardedMessages(), method, &Forwarded::method);
  if (forwarded != ForwardedMessages().end()) {
    XLogger::INFO_Format("{0}{1}", forwarded->logPrefix, text);
    method == "OnLogout" && !onLogoutEvent ? ReqLogin() : (this->*forwarded->callback)(text);
  } else if (method == "OnInitSdk") {
    OnInitSdk(text);
  } else if (method == "OnLogin") {
    OnLogin(text);
  } else if (method == "OnChangeScreenRotio") {
    s_OnChangeScreenRotio(text == "true");
  } else if (method == "OnNativePayCallBack") {
    XLogger::INFO("OnNativePayCallBack: " + text);
    onPayCallBack(text == "true");
  } else if (method == "OnPhotographyCache") {
    XLogger::INFO("OnPhotographyCache: " + text);
  } else {
    return method == "OnExit";
  }
  return true;
}

void GameSdkProxy::OnInitSdk(Text text) {
  GameSdkData::SDKInitOk = text == "true";
  setPrivacyChecked();
  XLogger::INFO_Format("OnInitSdk: {0} SDKInitOk={1} isSDKPattern={2}", text, GameSdkData::SDKInitOk,
                       XConfig::Required().m_SDKPattern);
}

// Escape stands for the back button. Held, it acts about once a second.
void GameSdkProxy::OnUpdate() {
  if (!Input::GetKey(KeyCode::Escape)) return;
  XLogger::INFO("点击退出游戏按钮！");
  if (Time::realTime() - lastTime <= c_BackKeyInterval) return;
  lastTime = Time::realTime();
  XLogger::INFO("请求SDK退出游戏！");
  onBackPressedEvent ? onBackPressedEvent("true") : ReqExit();
}

void GameSdkProxy::OnDestroy() {
  s_SdkLoginInfo.reset();
  for (const Forwarded& message : ForwardedMessages()) this->*message.callback = nullptr;
  onInitSdkEvent = onLoginFullEvent = onPayCallBack = nullptr;
  onSetUsernameEvent = nullptr;
  onLoginEvent = nullptr;
  onCaptureEvent = nullptr;
}

}  // namespace waystone
