#include "platform/device/xmobile_utility.h"

#include "core/config/update_const.h"
#include "core/logging/xlogger.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/device/handheld.h"
#include "engine/device/preferences.h"
#include "engine/objects/frame.h"
#include "platform/android/android_layer.h"

namespace waystone {
namespace {

constexpr int c_PositiveButton = -1;

AndroidValue CallUtility(std::string method, std::vector<AndroidValue> arguments = {}) {
  return AndroidLayer::Instance().CallStatic(
      {XMobileUtility::c_ClassName, std::move(method), std::move(arguments)});
}

/// Takes the Android layer's "OnAlertButton" messages: the dialog's id and the button, as "3,-1".
class AlertReceiver final : public Component, public AndroidMessageReceiver {
 public:
  static constexpr const char* c_ObjectName = "XMobileUtility";

  bool OnAndroidMessage(std::string_view method, const std::string& text) override {
    if (method != "OnAlertButton") return false;
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2) throw Error("a dialog's answer is \"id,button\", not \"{0}\"", text);
    XMobileUtility::OnAlertPressed(std::stoi(parts[0]), std::stoi(parts[1]));
    return true;
  }
};

void ListenForAlerts() {
  static Handle<AlertReceiver> receiver;
  if (!receiver && Frame::isPlaying())
    receiver = SceneObject::CreateService(AlertReceiver::c_ObjectName).AddComponent<AlertReceiver>();
}

std::string Message(const std::vector<int>& texts) {
  std::string message;
  for (const int id : texts) message += UpdateConst::GetLanguage(id);
  return message;
}

}  // namespace

const XMobileUtility::PermissionRow XMobileUtility::c_CameraPermission{
    "android.permission.CAMERA",
    2,
    200,
    "camera_shouldShowRequestPermissionRationale",
    {UpdateText::CameraDenied}};
const XMobileUtility::PermissionRow XMobileUtility::c_StoragePermission{
    "android.permission.WRITE_EXTERNAL_STORAGE",
    1,
    100,
    "sdcard_shouldShowRequestPermissionRationale",
    {UpdateText::PermissionRequest, UpdateText::PermissionsDenied, UpdateText::StoragePermission}};
const XMobileUtility::PermissionRow XMobileUtility::c_AudioPermission{
    "android.permission.RECORD_AUDIO",
    3,
    300,
    "audio_shouldShowRequestPermissionRationale",
    {UpdateText::MicrophoneDenied}};

void XMobileUtility::CopyClipboard(const std::string& value) { CallUtility("copyClipboard", {value}); }

void XMobileUtility::SetApplicationBrightness(float brightness) {
  CallUtility("setWindowBrightness", {brightness});
}

float XMobileUtility::GetApplicationBrightness() {
  return static_cast<float>(AndroidResult<int32_t>(CallUtility("getSystemBrightness"))) / 256;
}

float XMobileUtility::GetActivityBrightness() {
  return AndroidResult<float>(CallUtility("getWindowBrightness"));
}

bool XMobileUtility::CheckPermission(const std::string& name) {
  if (name.empty()) return false;
  const bool granted = AndroidResult<bool>(CallUtility("checkPermission", {name}));
  XLogger::INFO(Format("permission_granted:{0} name:{1}  checkPermission:{2}  getPackageName:{3}", c_Granted,
                       name, granted ? c_Granted : -1, Device::applicationIdentifier));
  return granted;
}

int XMobileUtility::GetTargetSdkVersion() {
  return AndroidResult<int32_t>(CallUtility("getTargetSdkVersion"));
}
int XMobileUtility::GetBuildSdkVersion() { return AndroidResult<int32_t>(CallUtility("getBuildSdkVersion")); }

void XMobileUtility::RequestShowAlert(const std::string& title, const std::string& meesage,
                                      const std::string& ok, const std::string& cancel, OnAlertButton okFunc,
                                      OnAlertButton cancelFunc) {
  ListenForAlerts();
  const int dialog = s_NextAlert++;
  s_Alerts[dialog] = {std::move(okFunc), std::move(cancelFunc)};
  CallUtility("showAlert", {dialog, title, meesage, ok, cancel});
}

void XMobileUtility::OnAlertPressed(int dialog, int button) {
  const auto alert = s_Alerts.find(dialog);
  if (alert == s_Alerts.end()) return;
  const Alert pressed = std::move(alert->second);
  s_Alerts.erase(alert);
  const OnAlertButton& call = button == c_PositiveButton ? pressed.okFunc : pressed.cancelFunc;
  if (call) call(dialog, button);
}

void XMobileUtility::startAppSetting(int code) { CallUtility("startAppSetting", {code}); }

bool XMobileUtility::shouldShowRequestPermissionRationale(const std::string& permission) {
  return AndroidResult<bool>(CallUtility("shouldShowRequestPermissionRationale", {permission}));
}

int XMobileUtility::checkSelfPermission(const std::string& permission) {
  return AndroidResult<int32_t>(CallUtility("checkSelfPermission", {permission}));
}

void XMobileUtility::requestPermissions(int code, const std::vector<std::string>& permissions,
                                        OnPermissions callback) {
  CallUtility("requestPermissions", {code, Join(permissions, ",")});
  if (callback) {
    PermissionsCallback[code] = std::move(callback);
  } else {
    PermissionsCallback.erase(code);
  }
}

int XMobileUtility::RequestPermission(const PermissionRow& row) {
  const int result = checkSelfPermission(row.permission);
  if (result == c_Granted) return result;
  if (Preferences::GetInt(row.flagKey, 1) != 0) {
    requestPermissions(row.requestCode, {row.permission}, nullptr);
    return checkSelfPermission(row.permission);
  }
  const int settingsCode = row.settingsCode;
  RequestShowAlert(
      UpdateConst::GetLanguage(UpdateText::PermissionTitle), Message(row.messageTexts),
      UpdateConst::GetLanguage(UpdateText::Settings), UpdateConst::GetLanguage(UpdateText::Deny),
      [settingsCode](int, int) {
        XLogger::INFO("允许");
        startAppSetting(settingsCode);
      },
      [](int, int) { XLogger::INFO("拒绝"); });
  return result;
}

void PhoneVibration::Vibrate() { XLogger::INFO("震动=========="); }

namespace {
Routine VibrateTwice(float duration) {
  Handheld::Vibrate();
  co_await Seconds(duration);
  Handheld::Vibrate();
}
}  // namespace

void PhoneVibration::VibrateForDuration(float duration) { StartRoutine(VibrateTwice(duration)); }

}  // namespace waystone
