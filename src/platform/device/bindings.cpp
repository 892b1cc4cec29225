#include "engine/reflect/describe.h"
#include "platform/device/screen_orientation_component.h"
#include "platform/device/xmobile_utility.h"

namespace waystone {

BINDINGS(DeviceWatchers) {
  registry.Class<ScreenOrientationComponent, Component>("ScreenOrientationComponent")
      .StaticField("onUpdateOrientation", &ScreenOrientationComponent::onUpdateOrientation)
      .Field("currentOrientation", &ScreenOrientationComponent::currentOrientation, ReadOnly);

  using M = XMobileUtility;
  registry.Class<M>("XMobileUtility")
      .StaticField("PermissionsCallback", &M::PermissionsCallback)
      .Static("RestartApplication", &M::RestartApplication, Outward)
      .Static("RestartApplicationFull", &M::RestartApplicationFull, Outward)
      .Static("CopyClipboard", &M::CopyClipboard)
      .Static("SetApplicationBrightness", &M::SetApplicationBrightness)
      .Static("GetApplicationBrightness", &M::GetApplicationBrightness)
      .Static("GetActivityBrightness", &M::GetActivityBrightness)
      .Static("CheckPermission", &M::CheckPermission)
      .Static("GetTargetSdkVersion", &M::GetTargetSdkVersion)
      .Static("GetBuildSdkVersion", &M::GetBuildSdkVersion)
      .Static("RequestShowAlert", &M::RequestShowAlert)
      .Static("startAppSetting", &M::startAppSetting, Outward)
      .Static("shouldShowRequestPermissionRationale", &M::shouldShowRequestPermissionRationale)
      .Static("checkSelfPermission", &M::checkSelfPermission)
      .Static("requestPermissions", &M::requestPermissions, Defaults(M::OnPermissions()));

  registry.Class<AndroidPermission, Component>("AndroidPermission");

  registry.Class<PhoneVibration, Component>("PhoneVibration")
      .Field("vibrationDuration", &PhoneVibration::vibrationDuration, Stored)
      .Method("Vibrate", &PhoneVibration::Vibrate)
      .Method("VibrateForDuration", &PhoneVibration::VibrateForDuration);
}

}  // namespace waystone
