/*
 * Creates the crash reporter's component on demand and chooses the id it starts with. Waking gives
 * all three ids the default one; InitCrashReporter may replace them before it starts the reporter.
 */
#include "core/logging/plug_manager.h"

#include "core/config/xconfig.h"
#include "core/extensions/game_root.h"
#include "engine/base/build_kind.h"
#include "engine/device/crash_reporter.h"
#include "engine/objects/frame.h"

namespace waystone {

Handle<PlugManager> PlugManager::Instance() {
  if (!s_Instance && Frame::isPlaying())
    s_Instance = CreateUnderGameRoot("PlugManager").AddComponent<PlugManager>();
  return s_Instance;
}

void PlugManager::OnWake() {
  const auto config = XConfig::defaultConfig();
  CrashReporterAppIDForiOS = CrashReporterAppIDForAndroid = CrashReporterAppIDForAndroidTest =
      (config ? *config : XConfig()).m_DefaultCrashReporterAppID;
}

void PlugManager::InitCrashReporter() {
  // An id is known only by its place in the list, so a list of any other length is ignored as a
  // whole and the present ids stay.
  if (const std::vector<std::string>& ids = XConfig::Required().m_CrashReporterAppIDs; ids.size() == 3) {
    CrashReporterAppIDForiOS = ids[0];
    CrashReporterAppIDForAndroid = ids[1];
    CrashReporterAppIDForAndroidTest = ids[2];
  }
  CrashReporter::Initialize(c_DevelopmentBuild ? CrashReporterAppIDForAndroidTest
                                               : CrashReporterAppIDForAndroid);
  CrashReporter::EnableExceptionHandler();
}

}  // namespace waystone
