#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/json.h"
#include "engine/objects/scene_object.h"
#include "platform/android/android_layer.h"

namespace waystone {

/// The bridge to the game's Android layer: login, payment, sharing, ads and tracking. Calls out are
/// synchronous, and a failure there reaches the caller. Each message that comes back goes to a
/// callback field, unguarded, or nowhere when that is empty. Main thread only.
class GameSdkProxy : public Component, public AndroidMessageReceiver {
 public:
  using Text = const std::string&;
  using TextCallback = Callback<void(Text)>;

  static constexpr const char* c_ObjectName = "SDKSceneObject";
  static inline const std::string ClassName = "com.vundo.qz.JovMainActivity";

  /// Empty once the game is shutting down.
  static Handle<GameSdkProxy> instance();
  static void Initialize();
  /// "a=1&b=2" as a table. Of a key that occurs twice the last value counts.
  static std::map<std::string, std::string> ToHashTable(std::string_view parameter);

  /// "android", "ios", or anywhere else "windows".
  std::string GetPlatform() const;
  std::string GetChannelID() const;
  std::string GetGameChannelID() const;
  std::string GetIdfa() const { return ""; }

  // Of the last successful login; empty without one.
  static Json sdkLoginInfo();
  std::string GetSdkLoginInfoKey(Text key) const;
  std::string GetUID() const { return GetSdkLoginInfoKey("unique_id"); }
  std::string GetUserID() const { return GetSdkLoginInfoKey("user_id"); }
  std::string GetAccessToken() const { return GetSdkLoginInfoKey("access_token"); }
  void SaveLoginMessage(Text message) { loginMessage = message; }
  std::string GetLoginMessage() const { return loginMessage; }

  /// The SDK answers with the message "OnLogin", which starts the web login.
  void ReqLogin();
  void ReqLogout() const;
  void ReqExit() const;
  void InitUserInfo(Text accessToken, Text userId, Text uniqueId) const;
  /// Waits for a network, with an alert, then sends the web login.
  Routine ReqPhpLogin(std::string message);
  /// A transport failure is retried every second, for as long as it takes.
  void SendPhpLogin(Text message);
  Routine NextTimeLogin(std::string message);

  /// Empty for an empty mark, and on any failure.
  std::string CallCommonFuc(Text mark, Text data) const;
  void ReqUploadUserData(int action, Text serverId, Text serverName, Text roleId, Text roleName,
                         int roleLevel, int vipLevel, int realmLevel, int fightScore, int balance,
                         Text specificServerId, Text partyName, int64_t createTime, int64_t updateTime,
                         int serverCreateTime) const;
  /// Only nine of the arguments are passed on.
  void Pay(Text gorder, Text serverId, Text roleId, Text roleName, int money, Text productDesc,
           Text productId, Text productName, int productNumber, Text notifyUrl, Text extraData,
           Text roleLevel, Text roleVipLevel, Text serverName, Text accessToken, Text rate, int productType,
           Text param1) const;
  void ingotConsumption(int type, Text roleId, Text roleName, Text serverId, Text serverName, int TradeCount,
                        int RemainCount, Text itemName, int itemCount, Text tradeDesc, Text tradeTime) const;
  void onPayResponse() const;
  void ObtainOwnedPurchases() const;
  bool IsSubscribde(int productId) const;
  void ShowRewardVideoAd(Text adVideoPosId) const;
  void AfUploadData(Text eventName, Text param1, Text param2) const;
  void UploadBehaviorLog(Text topBehavior, Text subBehavior, Text extra) const;
  void showPrivacy() const;
  void setPrivacyChecked() const;
  void OpenQyService() const;
  void setScreenImage(Text name) const;
  /// Without `useSdkScreenShot` the frame is captured at its end and sent as a PNG.
  void ScreenShotAndShare(int shareChannel, bool useSdkScreenShot);
  void CallPhoneVibration(int64_t duration) const;
  void StopPhoneVibration() const { CallPhoneVibration(0); }
  bool IsScreenAdapt() const;
  /// Twice the notch's height in density-independent units.
  int GetNotchScreenHeight() const;

  // These three do nothing on this platform.
  bool IsUnbindPlayer() const;
  void UnbindOstrevan() const;
  void CopyTextToClipboard(Text) const {}

  bool OnAndroidMessage(std::string_view method, Text text) override;

  /// Shows, and with false hides, the alert that asks for a network. The launcher sets it.
  static inline Callback<void(bool)> s_ShowNoNetworkAlert;
  /// Hears that the screen was folded or unfolded. The launcher sets it.
  static inline Callback<void(bool)> s_OnChangeScreenRotio;
  static inline std::string engineActive = "com.waystone.player.Player";
  static inline std::string loginMessage;

  /// When the back key was last acted on.
  float lastTime = 0;
  // For the scripts' own use.
  std::optional<std::string> gameId;
  std::string partnerId = "none";

  Callback<void()> onSetUsernameEvent;
  Callback<void(bool)> onInitSdkEvent;
  /// With the unique id and the access token.
  Callback<void(Text, Text)> onLoginEvent;
  /// Without it, a logout starts a new login.
  TextCallback onLogoutEvent;
  TextCallback onBuyEvent;
  TextCallback onPlayerInfoEvent;
  /// True when a web login begins, false when its reply has been handled.
  Callback<void(bool)> onLoginFullEvent;
  TextCallback onCaptureEvent;
  TextCallback onShareEvent;
  /// Without it, the back key asks the SDK to exit.
  TextCallback onBackPressedEvent;
  TextCallback onSubscribeEvent;
  TextCallback onVeskAdShowEvent;
  TextCallback onVeskAdClickedEvent;
  Callback<void(bool)> onPayCallBack;
  TextCallback onGetIsUnbindPlayerEvent;
  TextCallback onUnbindOstrevanEvent;

 private:
  static constexpr const char* c_DefaultLoginPort = "auth";

  struct Forwarded {
    std::string_view method;
    std::string_view logPrefix;
    TextCallback GameSdkProxy::* callback;
  };
  static std::span<const Forwarded> ForwardedMessages();

  void OnUpdate() override;
  void OnDestroy() override;

  void OnInitSdk(Text text);
  void OnLogin(Text message);
  void OnLoginReply(Text text);
  static bool HasLoginInfoKey(Text key);
  static std::string LoginPortType();
  Routine ScreenShot(int shareChannel, bool useSdkScreenShot);

  static inline Handle<GameSdkProxy> m_instance;
  static inline std::shared_ptr<const Json> s_SdkLoginInfo;
};

}  // namespace waystone
