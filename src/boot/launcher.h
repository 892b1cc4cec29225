#pragma once

#include <string>

#include "engine/objects/scene_object.h"

namespace waystone {

/// The first component of the run. It configures the engine, shows the boot screens, asks for the
/// resource servers, runs the hot update, starts the framework's services, and hands over to the
/// scripts, all on one loading bar.
///
/// A start that cannot go on ends in a log line and an alert, and the program exits with 1 when that
/// is answered, or at once when there is no alert to show. The alert for a mixer that does not load
/// only closes.
class Launcher : public Component {
 public:
  /// Of the object that the program adds it to.
  static constexpr const char* c_RootName = "vundo";

  /// The second half of the start, after the splash sequence.
  void ContinueStart();
  void GetUrlByPHP() { StartRoutine(DoGetQePHP()); }
  void StartCheckUpdate();
  void OnUpdateComplete();
  /// Without a time the bar takes half a second, or less to go back to its start.
  static void SetProgress(float v, float time);

  /// Handed to the hot update.
  bool checkUpdate = true;

 private:
  void OnStart() override;
  void OnDestroy() override;

  static void ConfigureEngine();
  static void ConnectPlatform();
  static void InitTempCamera();
  static void ShowNoNetworkAlert(bool shown);
  /// Whether an alert shows; without one the program quits.
  static bool ReportStop(const std::string& reason);
  Routine StopStart(std::string reason);

  // The version request, in launcher_version_request.cpp.
  Routine DoGetQePHP();
  static Routine WaitForNetwork();
  static Routine WaitForSdk();
  void OnVersionReply(const std::string& text);
  void GetPHPFaild();
  Routine NextFrameCall();
  Routine ShowAlert();

  Routine OnUpdateCompleteInitGame();
  Routine InitLoadingPolicy();
  void StartServices();
  Routine RunScripts();

  /// Failed version requests since the last success or alert.
  int getReaptNum = 0;
};

}  // namespace waystone
