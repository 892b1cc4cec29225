/*
 * Parses the command line, sets up folders, screen and the root object, then runs the frame loop
 * until it ends. Run does the work inside Guarded, so a failure there becomes exit code 1 and main
 * still goes on to the shutdown and restart steps. The Options struct carries the parsed values
 * from Describe to Run.
 */
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>

#include "boot/launcher.h"
#include "boot/update/bootstrap.h"
#include "boot/windows_launcher.h"
#include "core/config/launch_modes.h"
#include "engine/base/build_kind.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/device/restart.h"
#include "engine/objects/frame.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path package;
  fs::path save;
  fs::path screenshot;
  std::optional<int> frames;
  bool headless = false;
  bool chooseVersion = false;
};

void Describe(CLI::App& app, Options& options) {
  app.add_option("--package", options.package, "The installed package")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--save", options.save, "The folder for downloads, logs and preferences")->required();
  app.add_flag("--headless", options.headless, "Draw off-screen even where there is a display");
  app.add_option("--frames", options.frames, "Quit after so many frames")->check(CLI::PositiveNumber);
  app.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
  // In other builds these flags are not registered, so the parser rejects them as unknown
  // arguments.
  if constexpr (c_DevelopmentBuild) {
    app.add_flag("--local-code", LaunchModes::assetBundleModeLocalCode,
                 "Read the scripts from the script folder");
    app.add_flag("--choose-version", options.chooseVersion,
                 "First choose among the resource server's versions");
  }
}

void QuitOnInterrupt() {
  // std::signal takes a plain function pointer, so the handler can capture nothing and the flag
  // has to be static.
  static std::atomic<bool> s_Interrupted = false;
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { s_Interrupted = true; });
  // The handler just sets the flag, as little else is allowed inside a signal handler; the quit is
  // requested from the frame loop's input phase.
  Frame::On(Phase::Input).Add([] {
    if (s_Interrupted) Frame::RequestQuit();
  });
}

void Run(const Options& options, int argc, char** argv) {
  // Must come before canonical, which fails on a path that does not exist.
  fs::create_directories(options.save);
  Device::packageFolder = fs::canonical(options.package);
  Device::saveFolder = fs::canonical(options.save);
  bootstrap::RunPatchedProgram(argv);

  if (options.headless) Screen::UseOffScreen();
  Screen::Open();
  QuitOnInterrupt();

  SceneObject& root = SceneObject::Create(Launcher::c_RootName);
  if (options.chooseVersion) {
    // The program name in argv[0] is left out; the launcher gets the arguments alone.
    root.AddComponent<WindowsLauncher>().commandLine.assign(argv + 1, argv + argc);
  } else {
    root.AddComponent<Launcher>();
  }
  Frame::Run(options.frames);
  // Taken after the loop, so it shows the last frame, and before main calls Frame::Shutdown.
  if (!options.screenshot.empty())
    ReplaceFile(fs::absolute(options.screenshot), AsText(Screen::Capture().EncodePng()));
}

}  // namespace
}  // namespace waystone

int main(int argc, char** argv) {
  using namespace waystone;
  CLI::App app("The Waystone client");
  Options options;
  Describe(app, options);
  // On a bad argument or a help request this macro returns from main, so nothing below it runs.
  CLI11_PARSE(app, argc, argv);

  const bool ran = Guarded([&] { Run(options, argc, argv); });
  // Read before the shutdown. A run that ended without a quit request gives 0.
  const int exitCode = ran ? Frame::quitRequest().value_or(0) : 1;
  Frame::Shutdown();
  Restart::CarryOut(argv);
  return exitCode;
}
