#include "engine/reflect/describe.h"
#include "platform/device/devices_component.h"
#include "platform/device/screen_orientation_component.h"
#include "platform/device/xmobile_utility.h"

namespace waystone {

BINDINGS(DeviceWatchers) {
  registry.Class<ScreenOrientationComponent, Component>("ScreenOrientationComponent")
      .StaticField("onUpdateOrientation", &ScreenOrientationComponent::onUpdateOrientation)
      .Field("currentOrientation", &ScreenOrientationComponent::currentOrientation, ReadOnly);

  using D = DevicesComponent;
  registry.Enum<D::DevicesState>("DevicesComponent.DevicesState")
      .Value("None", D::DevicesState::None)
      .Value("PowerSave1", D::DevicesState::PowerSave1)
      .Value("PowerSave2", D::DevicesState::PowerSave2);
  registry.Class<D, Component>("DevicesComponent")
      .StaticField("onLowMemory", &D::onLowMemory)
      .StaticField("onNetworkReachability", &D::onNetworkReachability)
      .StaticField("noActionSecond1", &D::noActionSecond1)
      .StaticField("noActionSecond2", &D::noActionSecond2)
      .StaticField("onDoAction", &D::onDoAction)
      .StaticField("leaveFocusTime", &D::leaveFocusTime)
      .Field("m_LastDoActionTime", &D::m_LastDoActionTime, ReadOnly)
      .Field("currentState", &D::currentState, ReadOnly)
      .Field("m_LastNetworkReachability", &D::m_LastNetworkReachability, ReadOnly)
      .Field("m_LastLeaveFocusTime", &D::m_LastLeaveFocusTime, ReadOnly);

  registry.Class<ScreenShotCompoents, Component>("ScreenShotCompoents")
      .Field("renderer", &ScreenShotCompoents::renderer, Stored)
      .Static("Capture", &ScreenShotCompoents::CaptureCamera)
      .Static("Capture", &ScreenShotCompoents::Capture)
      .Method("DealTexture", &ScreenShotCompoents::DealTexture);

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
