#include "platform/device/screen_orientation_component.h"

#include "engine/render/screen.h"

namespace waystone {
namespace {

int Orientation() {
  return Screen::height() > Screen::width() ? ScreenOrientationComponent::c_Portrait
                                            : ScreenOrientationComponent::c_LandscapeLeft;
}

}  // namespace

void ScreenOrientationComponent::OnStart() { currentOrientation = Orientation(); }

void ScreenOrientationComponent::OnUpdate() {
  if (std::exchange(currentOrientation, Orientation()) != Orientation())
    onUpdateOrientation(currentOrientation);
}

}  // namespace waystone
