#pragma once

#include <memory>
#include <string>

#include "engine/objects/scene_object.h"
#include "platform/android/android_layer.h"

namespace waystone {

/// One push vendor.
class IAppPush {
 public:
  virtual ~IAppPush() = default;

  /// Starts the vendor's bridge, whose messages go to that object.
  virtual void InitPush(SceneObject& receiveMessageGo) = 0;
  virtual std::string GetRegistrationId() const = 0;
  virtual void ShowLocalNotification(const std::string& notificationTitle,
                                     const std::string& notificationContent) = 0;
  /// At `time`, as the vendor's schedule service reads it.
  virtual void SendScheduleNotification(const std::string& time, const std::string& notificationTitle,
                                        const std::string& notificationContent) = 0;
  virtual std::string CallCommonFuc(const std::string& jsonStr) const = 0;
};

/// The client's one way to push notifications. Until Init names a vendor, push is off and every
/// operation answers with the empty text. Main thread only.
class AppPushManager : public Component, public AndroidMessageReceiver {
 public:
  /// JGPush has no implementation and counts as None.
  enum class AppPushType { None, EngagelabPush, JGPush };

  /// Empty once the game is shutting down.
  static Handle<AppPushManager> instance();

  void Init(AppPushType appPushType);
  AppPushType PushType() const { return _appPush ? AppPushType::EngagelabPush : AppPushType::None; }
  std::string RegistrationId() const { return _appPush ? _appPush->GetRegistrationId() : ""; }
  std::string CallCommonFuc(const std::string& jsonStr) const {
    return _appPush ? _appPush->CallCommonFuc(jsonStr) : "";
  }
  void ShowLocalNotification(const std::string& notificationTitle, const std::string& notificationContent) {
    if (_appPush) _appPush->ShowLocalNotification(notificationTitle, notificationContent);
  }
  void SendScheduleNotification(const std::string& time, const std::string& notificationTitle,
                                const std::string& notificationContent) {
    if (_appPush) _appPush->SendScheduleNotification(time, notificationTitle, notificationContent);
  }

  bool OnAndroidMessage(std::string_view method, const std::string& text) override;

 private:
  /// The persistent object "AppPushManager" with its component.
  static void CreateInstance();

  static inline Handle<AppPushManager> _instance;
  std::unique_ptr<IAppPush> _appPush;
};

}  // namespace waystone
