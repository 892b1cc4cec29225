/*
 * Registers the device layer's enums and classes with the reflection registry, under names that
 * start with "Engine.". The class members are all static, so none of them needs an instance. The
 * registered names are strings of their own and need not match the C++ names, so a change to one
 * does not carry over to the other.
 */
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/objects/frame.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Device) {
  // The enums are registered ahead of Device, whose platform and reachability members use them.
  registry.Enum<Platform>("Engine.Platform")
      .Value("Desktop", Platform::Desktop)
      .Value("Android", Platform::Android)
      .Value("IOS", Platform::IOS);

  registry.Enum<Reachability>("Engine.Reachability")
      .Value("None", Reachability::None)
      .Value("Carrier", Reachability::Carrier)
      .Value("Lan", Reachability::Lan);

  // The two folders are marked ReadOnly, unlike the other fields; isMobile has a getter alone.
  registry.Class<Device>("Engine.Device")
      .StaticField("packageFolder", &Device::packageFolder, ReadOnly)
      .StaticField("saveFolder", &Device::saveFolder, ReadOnly)
      .StaticField("applicationVersion", &Device::applicationVersion)
      .StaticField("platform", &Device::platform)
      .StaticField("deviceName", &Device::deviceName)
      .StaticField("graphicsDeviceName", &Device::graphicsDeviceName)
      .StaticField("hiddenGraphicsExtensions", &Device::hiddenGraphicsExtensions)
      .StaticProperty("isMobile", &Device::isMobile)
      .StaticProperty("reachability", &Device::reachability, &Device::set_reachability);

  // Two names differ here: Frame is registered as Application, and RequestQuit as Quit.
  registry.Class<Frame>("Engine.Application")
      .StaticProperty("isPlaying", &Frame::isPlaying)
      .StaticProperty("targetFrameRate", &Frame::targetFrameRate, &Frame::set_targetFrameRate)
      .Static("Quit", &Frame::RequestQuit, Defaults(0), Outward);

  registry.Class<Preferences>("Engine.Preferences")
      .Static("GetInt", &Preferences::GetInt, Defaults(0))
      .Static("GetFloat", &Preferences::GetFloat, Defaults(0))
      .Static("GetString", &Preferences::GetString, Defaults(""))
      .Static("SetInt", &Preferences::SetInt)
      .Static("SetFloat", &Preferences::SetFloat)
      .Static("SetString", &Preferences::SetString)
      .Static("HasKey", &Preferences::HasKey)
      .Static("DeleteKey", &Preferences::DeleteKey)
      .Static("DeleteAll", &Preferences::DeleteAll)
      .Static("Save", &Preferences::Save);
}

}  // namespace waystone
