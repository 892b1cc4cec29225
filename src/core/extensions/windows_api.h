#pragma once

#include <cstdint>
#include <string_view>

namespace waystone {

/// The facade of a desktop window's native handle and style, which this platform does not have:
/// scripts that were written for it may call it, and nothing happens.
class WindowsAPI {
 public:
  static int64_t GetMainWindowHandle() { return winHWND; }
  static bool IsMainWindow(int64_t /*handle*/) { return false; }
  static int _SetWindowLong(int64_t /*handle*/, int /*index*/, int64_t /*value*/) { return 0; }
  static void SetWindowNotBorder(bool /*value*/) {}
  static void SetWindowTextEngine(std::string_view /*text*/) {}

  static constexpr int64_t winHWND = 0;
  static constexpr std::string_view wrapper = "wrapper";
};

}  // namespace waystone
