#pragma once

#include <filesystem>

namespace waystone {

/// Restarting the application, which is running the program anew in the same process. Main thread only.
///
///     Frame::Run();
///     Frame::Shutdown();
///     Restart::CarryOut(argv);
class Restart {
 public:
  /// Quits after this frame.
  static void Request();
  static bool isRequested() { return s_Requested; }
  /// For main, after the shutdown. It returns only when none was requested, or it fails.
  static void CarryOut(char** argv);

  /// Turns this process into `program`, unless that fails, which is logged.
  static void Execute(const std::filesystem::path& program, char** argv);
  static constexpr const char* c_OwnProgram = "/proc/self/exe";

 private:
  static inline bool s_Requested = false;
};

}  // namespace waystone
