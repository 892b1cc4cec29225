#include "engine/reflect/describe.h"
#include "platform/device/screen_orientation_component.h"
#include "platform/device/xmobile_utility.h"

namespace waystone {

BINDINGS(DeviceWatchers) {
  registry.Class<ScreenOrientationComponent, Component>("ScreenOrientationComponent")
      .StaticField("onUpdateOrientation", &ScreenOrientationComponent::onUpdateOrientation)
      .Field("currentOrientation", &ScreenOrientationComponent::currentOrientation, ReadOnly);

  registry.Class<XMobileUtility>("XMobileUtility")
      .Static("RestartApplication", &XMobileUtility::RestartApplication, Outward);
}

}  // namespace waystone
