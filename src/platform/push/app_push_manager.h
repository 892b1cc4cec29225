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

  bool OnAndroidMessage(std::string_view method, const std::string& text) override;

 private:
  static inline Handle<AppPushManager> _instance;
  std::unique_ptr<IAppPush> _appPush;
};

}  // namespace waystone
