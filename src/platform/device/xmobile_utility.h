#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/restart.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/callback.h"

namespace waystone {

/// Services of the phone: clipboard, brightness, restarts, runtime permissions, the settings page
/// and a native dialog. Each is a call into the Android layer, whose failures reach the caller;
/// on a desktop its host answers. Main thread only.
class XMobileUtility {
 public:
  /// The Android layer's class that serves these calls.
  static constexpr const char* c_ClassName = "com.waystone.MobileUtility";
  static constexpr int c_Granted = 0;

  using OnPermissions = Callback<void(int, std::vector<std::string>, std::vector<std::string>)>;
  /// The dialog's id and the button pressed: -1 positive, -2 negative.
  using OnAlertButton = Callback<void(int, int)>;

  /// One runtime permission and how the game asks for it.
  struct PermissionRow {
    const char* permission;
    int requestCode;
    int settingsCode;
    const char* flagKey;
    std::vector<int> messageTexts;
  };
  static const PermissionRow c_CameraPermission;
  static const PermissionRow c_StoragePermission;
  static const PermissionRow c_AudioPermission;

  /// Ends this run after the frame and begins a new one.
  static void RestartApplication() { Restart::Request(); }
  /// The same, as an alarm that starts the game again would.
  static void RestartApplicationFull() { Restart::Request(); }

  static void CopyClipboard(const std::string& value);
  static void SetApplicationBrightness(float brightness);
  /// The system's setting, 0 to 255, over 256.
  static float GetApplicationBrightness();
  /// -1 while the window follows the system's setting.
  static float GetActivityBrightness();
  /// False for an empty name, without asking.
  static bool CheckPermission(const std::string& name);
  static int GetTargetSdkVersion();
  static int GetBuildSdkVersion();
  static void RequestShowAlert(const std::string& title, const std::string& meesage, const std::string& ok,
                               const std::string& cancel, OnAlertButton okFunc, OnAlertButton cancelFunc);
  static void startAppSetting(int code);
  static bool shouldShowRequestPermissionRationale(const std::string& permission);
  /// 0 when granted.
  static int checkSelfPermission(const std::string& permission);
  /// An empty callback removes the one kept under that code.
  static void requestPermissions(int code, const std::vector<std::string>& permissions,
                                 OnPermissions callback);

  /// Asks for the permission as the game does, or sends the player to the settings page once they
  /// refused it for good. The result of the last check: 0 when granted.
  static int RequestPermission(const PermissionRow& row);

  /// For the scripts; nothing here calls them.
  static inline std::map<int, OnPermissions> PermissionsCallback;

  /// The Android layer's answer to a dialog's button.
  static void OnAlertPressed(int dialog, int button);

 private:
  struct Alert {
    OnAlertButton okFunc;
    OnAlertButton cancelFunc;
  };
  static inline std::map<int, Alert> s_Alerts;
  static inline int s_NextAlert = 1;
};

/// Stands for the Android side's permission activity; it does nothing.
class AndroidPermission : public Component {};

/// Shakes the phone. `vibrationDuration` is the scripts' to use.
class PhoneVibration : public Component {
 public:
  /// Only logs; the phone does not shake.
  void Vibrate();
  /// Shakes now and again `duration` seconds later.
  void VibrateForDuration(float duration);

  float vibrationDuration = 0.5f;

 private:
  void OnEnable() override { Vibrate(); }
  void OnDisable() override { Vibrate(); }
};

}  // namespace waystone
