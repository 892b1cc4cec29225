/*
 * Keeps one table of axis values and one of button states, both looked up by name and changed at
 * once. A button stores the frames of its last press and release, and the down and up queries
 * compare these with the current frame, so nothing has to be reset between frames.
 */
#include "engine/input/virtual_input.h"

#include <map>

#include "engine/objects/time.h"

namespace waystone {
namespace {

struct VirtualButton {
  bool isPressed = false;
  int pressFrame = -1;
  int releaseFrame = -1;
};

// Each type has its own table, so an axis and a button may share a name.
template <class T>
std::map<std::string, T, std::less<>>& Registered() {
  static std::map<std::string, T, std::less<>> controls;
  return controls;
}

template <class T>
T Read(std::string_view name) {
  const auto found = Registered<T>().find(name);
  // An unknown name reads as zero or as an unpressed button, and is not added.
  return found == Registered<T>().end() ? T() : found->second;
}

}  // namespace

bool VirtualInput::AxisExists(std::string_view name) { return Registered<float>().contains(name); }
void VirtualInput::SetAxis(std::string name, float value) { Registered<float>()[std::move(name)] = value; }
float VirtualInput::GetAxis(std::string_view name) { return Read<float>(name); }
void VirtualInput::UnregisterAxis(const std::string& name) { Registered<float>().erase(name); }

bool VirtualInput::ButtonExists(std::string_view name) { return Registered<VirtualButton>().contains(name); }
void VirtualInput::RegisterButton(std::string name) {
  // Registering again keeps the existing state.
  Registered<VirtualButton>().try_emplace(std::move(name));
}
bool VirtualInput::GetButton(std::string_view name) { return Read<VirtualButton>(name).isPressed; }
// The stored frames go too, so removing a pressed button reports no release.
void VirtualInput::UnregisterButton(const std::string& name) { Registered<VirtualButton>().erase(name); }

void VirtualInput::SetButton(std::string name, bool isPressed) {
  VirtualButton& button = Registered<VirtualButton>()[std::move(name)];
  // Pressed in frame 10 and again in 11, a button is down-this-frame only in 10.
  if (std::exchange(button.isPressed, isPressed) == isPressed) return;
  (isPressed ? button.pressFrame : button.releaseFrame) = Time::frameCount();
}

bool VirtualInput::GetButtonDown(std::string_view name) {
  return Read<VirtualButton>(name).pressFrame == Time::frameCount();
}

bool VirtualInput::GetButtonUp(std::string_view name) {
  return Read<VirtualButton>(name).releaseFrame == Time::frameCount();
}

}  // namespace waystone
