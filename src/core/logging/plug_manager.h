#pragma once

#include <string>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Starts the crash reporter with the application id of this kind of build.
class PlugManager final : public Component {
 public:
  /// Empty once the game is shutting down.
  static Handle<PlugManager> Instance();
  void InitCrashReporter();

  // The configuration's default id at first, and its three ids when it gives exactly three.
  std::string CrashReporterAppIDForiOS;
  std::string CrashReporterAppIDForAndroid;
  std::string CrashReporterAppIDForAndroidTest;

 private:
  void OnWake() override;

  static inline Handle<PlugManager> s_Instance;
};

}  // namespace waystone
