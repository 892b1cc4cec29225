#pragma once

#include <string>
#include <string_view>

namespace waystone {

/// Named axes and buttons that controls on the screen work and the game reads. They are apart from the
/// axes of Input. Setting one registers it; one that is not registered reads as at rest. Main thread only.
class VirtualInput {
 public:
  static bool AxisExists(std::string_view name);
  static void SetAxis(std::string name, float value);
  static float GetAxis(std::string_view name);
  static void UnregisterAxis(const std::string& name);

  static bool ButtonExists(std::string_view name);
  static void RegisterButton(std::string name);
  static void SetButton(std::string name, bool isPressed);
  static bool GetButton(std::string_view name);
  // In the frame of the change.
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static void UnregisterButton(const std::string& name);
};

}  // namespace waystone
