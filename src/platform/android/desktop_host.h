#pragma once

#include <optional>

#include "platform/android/android_layer.h"

namespace waystone {

/// Stands where the Android side would, on a desktop. It reports the SDK as initialised, answers a
/// login with the configuration's `m_DesktopLoginMessage`, and logs out and exits when asked to.
/// What only a phone can do, such as paying or vibrating, is logged by name; arguments never are.
/// It grants every permission, keeps the clipboard and the window's brightness for the process,
/// and reports the system's brightness as full.
class DesktopHost final : public AndroidLayer {
 public:
  void OnBridgeReady() override;
  AndroidValue CallStatic(const AndroidCall& call) override;
  AndroidValue CallInstance(const AndroidCall& call) override { return CallStatic(call); }

  std::string activityClass() const override { return "desktop"; }
  bool hasApplication() const override { return false; }
  float displayDensity() const override { return 1; }

 private:
  std::optional<AndroidValue> MobileUtility(const AndroidCall& call);

  std::string m_Clipboard;
  float m_WindowBrightness = -1;
};

}  // namespace waystone
