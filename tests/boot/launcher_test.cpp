/*
 * Runs the whole start-up against a local web server and a content folder packed for each test,
 * then watches logs, screen pixels, alerts and the exit code. A test first edits files, config and
 * the server's answers; Install packs and publishes them, and Start adds the launcher to the
 * scene. Changes to files or config after that point are not picked up, whereas the server can be
 * given new answers while the launcher runs. Player actions are simulated taps on real controls,
 * and waits are bounded by RunUntil.
 */
#include "boot/launcher.h"

#include <SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "assets/cache/asset_cache.h"
#include "boot/save_folder_lock.h"
#include "boot/screens/boot_update_screen.h"
#include "boot/screens/default_alert_gui.h"
#include "boot/screens/default_loader_gui.h"
#include "boot/windows_launcher.h"
#include "core/config/asset_define.h"
#include "devtools/profiler/xprofiler.h"
#include "engine/base/build_kind.h"
#include "engine/base/files.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/device/device.h"
#include "engine/objects/frame.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "platform/device/screen_orientation_component.h"
#include "story/bridge/xs_interface.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"
#include "tests/support/input.h"
#include "tests/support/media.h"
#include "tests/support/pixels.h"
#include "tests/support/web_server.h"
#include "ui/framework/tips/system_tip_gui.h"

namespace waystone {
namespace {

using test::WebServer;

constexpr Color c_Gold{0.94f, 0.72f, 0.35f, 1};
constexpr const char* c_StandIn = "package/img_loginMP4_load.png";
constexpr const char* c_Video = "package/zc_kadre_load.mp4";

// Makes a plain PNG by letting a camera clear an 8 x 8 screen and capturing it. The camera is
// destroyed so that it does not draw over the test, and the small screen stays until Install
// enlarges it, so pictures must be made before Start.
std::string Picture(Color color) {
  Screen::Resize(8, 8);
  Camera& camera = SceneObject::Create("painter").AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = color;
  test::RunFrames(1);
  Destroy(camera.sceneObject());
  return std::string(AsText(Screen::Capture().EncodePng()));
}

class StartUp : public testing::Test {
 protected:
  StartUp() {
    for (const std::string name :
         {"boot/load_background/load_background.tpl", "boot/gui_default_alert/gui_default_alert.tpl",
          "sound/VundoAudioMixer.mixer"}) {
      files[name] = ReadFile(test::SourceFolder() / "sample/content" / name);
    }
    // The version "1" and the server's own address combine with the platform folder into the
    // download address /1/Android/, which is where Install publishes the content.
    server.Answer("/sd/extend",
                  {R"({"code": 0, "data": {"codever": "1", "main": ")" + server.url() + "\"}}"});
  }

  void Install() {
    files["package/default.xcfg"] = config.dump();
    const std::filesystem::path published = test::ScratchFolder() / "site/1";
    std::filesystem::create_directories(published);
    std::filesystem::copy(test::PackContent(files), published / "Android",
                          std::filesystem::copy_options::recursive);
    // The parent of the version folder is served, so that the leading /1 of a download address is
    // found on disk.
    server.Serve(published.parent_path());
    Screen::Resize(360, 360);
  }
  void Start() {
    Install();
    SceneObject::Create(Launcher::c_RootName).AddComponent<Launcher>();
  }
  static void Tap(const Component& control) {
    test::RunSeconds(0.3f);
    // The centre of the control's rectangle, taken to world space and used directly as a screen
    // position. This holds for a canvas whose world units are pixels.
    const Vector3 centre =
        control.transform().TransformPoint(Vector3(control.transform().asRect()->rect().center()));
    test::Tap(centre.x, centre.y);
  }
  static bool ReachesMain() {
    // main.lua prints this line, so it marks the end of a successful start. Exactly one is
    // required, so a script that ran twice would not pass.
    return test::RunUntil([] { return test::CountLogs("main has run") == 1; });
  }
  static DefaultAlertGUI& AwaitAlert() {
    // A failed wait is recorded but does not stop the test, as the caller still needs a reference;
    // the checks that follow then run against a closed alert.
    EXPECT_TRUE(test::RunUntil([] { return !!DefaultAlertGUI::Instance().instanceObject; }));
    return DefaultAlertGUI::Instance();
  }
  int versionRequests() const { return Saturate(std::ranges::count(server.paths(), "/sd/extend")); }

  WebServer server;
  // Takes the server's address, so server must be declared before it.
  nlohmann::json config{{"m_GetUrlByPHP", true}, {"m_PublisherApiUrl", server.url()}};
  // The smallest scripts that let a start succeed: the loading script reports full progress at
  // once, and the main one leaves its mark in the log. Tests replace or extend these entries.
  test::Files files{
      {"scripts/game/require.lua", "return { start = function() end, progress = 1, progressText = '' }"},
      {"scripts/game/main.lua", "return { main = function() print 'main has run' end }"}};
};

TEST_F(StartUp, OutlastsTwoFailedVersionRequestsAndFillsTheBar) {
  server.Fail("/sd/extend", WebServer::Fault::Error500, 2);
  Start();
  test::RunFrames(3);
  // This point lies near the right end of the bar, so it turns gold only when the bar is almost
  // full.
  EXPECT_FALSE(test::LooksLike(test::Pixel(320, 58), c_Gold));
  EXPECT_FALSE(XSInterface::gameInterface);
  ASSERT_TRUE(ReachesMain());
  EXPECT_TRUE(XSInterface::gameInterface) << "the story bridge is there before the scripts run";
  test::RunSeconds(1);
  EXPECT_TRUE(test::LooksLike(test::Pixel(320, 58), c_Gold));
  // Two failures and the success that follows; a retry after success would show here as a fourth
  // request.
  EXPECT_EQ(versionRequests(), 3);
  EXPECT_EQ(AssetDefine::RemoteDownloadUrl, server.url() + "/1/Android/");
}

TEST_F(StartUp, AsksThePlayerAfterSixFailures) {
  // Exactly six answers fail, so the request made after the tap is the first to succeed.
  server.Fail("/sd/extend", WebServer::Fault::Error500, 6);
  Start();
  const DefaultAlertGUI& alert = AwaitAlert();
  EXPECT_EQ(versionRequests(), 6);
  EXPECT_THAT(alert.contentText->text(), testing::HasSubstr("地址"));
  Tap(*alert.sureBtn);
  EXPECT_TRUE(ReachesMain());
}

TEST_F(StartUp, ABrokenScriptEndsInAnAlertAndExitCodeOne) {
  files["scripts/game/require.lua"] = "error 'no good'";
  Start();
  const DefaultAlertGUI& alert = AwaitAlert();
  EXPECT_THAT(alert.contentText->text(), testing::HasSubstr("no good"));
  // Confirming this alert ends the program with code 1. A script error is not retried, unlike a
  // failed version request.
  Tap(*alert.sureBtn);
  test::RunFrames(2);
  EXPECT_EQ(Frame::quitRequest(), 1);
}

TEST_F(StartUp, KeepsTheScreenFromSleeping) {
  Start();
  EXPECT_TRUE(test::RunUntil([] { return Screen::sleepTimeout() == Screen::c_NeverSleep; }, 5));
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(StartUp, SamplesTexturesAtFullResolutionAndReportsTheFirstASTCFormatMissing) {
  // A value the start-up has to overwrite; the check for 0 would mean little if it began there.
  QualitySettings::textureMipLimit = 2;
  Device::hiddenGraphicsExtensions = {"GL_KHR_texture_compression_astc_ldr"};
  // One failure makes two attempts, and the format report is written in each, hence the count of
  // 2.
  server.Fail("/sd/extend", WebServer::Fault::Error500, 1);
  Start();
  ASSERT_TRUE(ReachesMain());
  EXPECT_EQ(QualitySettings::textureMipLimit, 0);
  const auto reports = std::ranges::count_if(test::Logs(), [](const test::LogLine& line) {
    return line.channel == LogChannel::Error && line.text.find("IsSupportsASTC : 48") != std::string::npos;
  });
  EXPECT_EQ(reports, 2) << "one for each attempt";
}

TEST_F(StartUp, DevelopmentBuildsAddTheProfilerBeforeTheOrientationWatcher) {
  Start();
  const Handle<SceneObject> root = SceneObject::Find(Launcher::c_RootName);
  ASSERT_TRUE(root);
  // The orientation watcher is the later of the two, so once it is there the profiler must be as
  // well, and the order can be read.
  ASSERT_TRUE(test::RunUntil([&] { return !!root->GetComponent<ScreenOrientationComponent>(); }, 5));
  std::vector<std::string> order;
  for (const Handle<Component>& component : root->GetComponents<Component>()) {
    if (component->type().name == "XProfiler" || component->type().name == "ScreenOrientationComponent")
      order.push_back(component->type().name);
  }
  if constexpr (c_DevelopmentBuild) {
    EXPECT_THAT(order, testing::ElementsAre("XProfiler", "ScreenOrientationComponent"));
  } else {
    EXPECT_THAT(order, testing::ElementsAre("ScreenOrientationComponent"));
  }
}

TEST_F(StartUp, ASecondClientOnTheSameSaveFolderSaysSoAndStops) {
  // As the first client holds it.
  const std::string lock = Device::saveFolder + "/" + SaveFolderLock::c_FileName;
  // flock ties a lock to the open file, not to the process, so this separate open stands in for
  // another client although it runs in the same program.
  const int first = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);
  Start();
  const DefaultAlertGUI& alert = AwaitAlert();
  EXPECT_THAT(alert.contentText->text(), testing::HasSubstr("Another client is running on the save folder"));
  Tap(*alert.sureBtn);
  test::RunFrames(2);
  EXPECT_EQ(Frame::quitRequest(), 1);
  // The lock is tested before the network is used, so a second client must not have asked for a
  // version.
  EXPECT_EQ(versionRequests(), 0);
  EXPECT_FALSE(SaveFolderLock::Take(Device::saveFolder));

  close(first);
  EXPECT_TRUE(SaveFolderLock::Take(Device::saveFolder));
  // Taking the folder again succeeds when this process already holds it, so a repeated start is
  // not mistaken for another client.
  EXPECT_TRUE(SaveFolderLock::Take(Device::saveFolder));
}

TEST_F(StartUp, ASaveFolderWhoseLockCannotBeMadeStillStarts) {
  // A directory in the lock file's place cannot be opened for writing. That is a different case
  // from a lock held by someone else: it is logged once and the start goes on.
  std::filesystem::create_directory(Device::saveFolder + "/" + SaveFolderLock::c_FileName);
  Start();
  EXPECT_TRUE(ReachesMain());
  EXPECT_EQ(test::CountLogs("cannot be locked"), 1);
}

TEST_F(StartUp, AVersionReplyThatMakesNoSenseIsAFailedAttempt) {
  server.Answer("/sd/extend", {"<html>"});
  Start();
  ASSERT_TRUE(test::RunUntil([] { return test::CountLogs("失败 code -1") == 1; }));
  // The first answer was not JSON at all; this one parses but carries text where a number belongs.
  // Both count as code -1 and use up the same six attempts.
  server.Answer("/sd/extend", {R"({"code": "fine", "data": {}})"});
  AwaitAlert();
  EXPECT_EQ(test::CountLogs("失败 code -1"), 6);
}

TEST_F(StartUp, WithNeitherConfigurationNorAlertTheProgramQuits) {
  // Install is not called, so there is neither a configuration nor a template for the alert. With
  // no way to tell the player, the launcher quits by itself with code 1.
  SceneObject::Create(Launcher::c_RootName).AddComponent<Launcher>();
  test::RunFrames(2);
  EXPECT_EQ(test::CountLogs("default.xcfg is missing"), 1);
  EXPECT_EQ(Frame::quitRequest(), 1);
}

TEST_F(StartUp, TheAlertForAMissingMixerOnlyCloses) {
  files.erase("sound/VundoAudioMixer.mixer");
  Start();
  const DefaultAlertGUI& alert = AwaitAlert();
  EXPECT_EQ(alert.contentText->text(), "声音组件初始化失败!");
  // Unlike the alerts for a script error or a held folder, this one leaves the program running,
  // but the start goes no further.
  Tap(*alert.sureBtn);
  test::RunFrames(2);
  EXPECT_FALSE(alert.instanceObject);
  EXPECT_FALSE(Frame::quitRequest());
  EXPECT_EQ(test::CountLogs("main has run"), 0);
  EXPECT_FALSE(XSInterface::gameInterface) << "no sound, no story bridge";
}

TEST_F(StartUp, TheLoadingScreenSkipsAnUnreadableSlideAndDescribesTheDownload) {
  files["package/blue.png"] = Picture(Color::blue);
  // The unreadable name comes first, so blue can be on screen this early only if the failure moved
  // straight on to the next slide.
  config["m_startLoadImgs"] = {"missing.png", "blue.png"};
  Start();
  test::RunFrames(3);
  EXPECT_TRUE(test::LooksLike(test::Pixel(340, 280), Color::blue));
  // A temporary object is enough, since the text goes to the shared loading screen.
  BootUpdateScreen().SetDescription("half way");
  EXPECT_EQ(DefaultLoaderGUI::Instance().descText->text(), "half way");
}

TEST_F(StartUp, ClosingTheLoadingScreenReleasesItsPictureOnce) {
  files["pictures/town.png"] = Picture(Color::red);
  Start();
  ASSERT_TRUE(ReachesMain());
  DefaultLoaderGUI::Close();
  bool isLoaded = false;
  DefaultLoaderGUI::SetImgBg("town", "", [&] { isLoaded = true; });
  ASSERT_TRUE(test::RunUntil([&] { return isLoaded; }));
  const auto picture = AssetCache::AllRawObjectNameMap.at("town.png");
  // Adds a use that does not belong to the loading screen. It must be the one left at the end: a
  // picture released on both closes would bring the count down to 0.
  AssetCache::GetRawObject<Sprite>("town.png");  // another user of it
  DefaultLoaderGUI::Open();
  test::RunFrames(2);
  EXPECT_TRUE(test::LooksLike(test::Pixel(340, 280), Color::red));
  DefaultLoaderGUI::Close();
  // Opened again without setting a picture, so the second close has nothing of its own to release.
  DefaultLoaderGUI::Open();
  DefaultLoaderGUI::Close();
  EXPECT_EQ(picture->m_ReferenceCount, 1);
}

TEST_F(StartUp, ShowsTheSplashPicturesFirst) {
  files["package/red.png"] = Picture(Color::red);
  files["package/blue.png"] = Picture(Color::blue);
  config["m_SDKPattern"] = true;
  config["m_startScreenImgs"] = {"red.png", "missing.png", "blue.png"};
  Start();
  // Samples one second in and then three seconds in, once in each picture's turn. The missing file
  // between them must not take up a turn of its own.
  test::RunSeconds(1);
  EXPECT_TRUE(test::LooksLike(test::Pixel(180, 180), Color::red));
  test::RunSeconds(2);
  EXPECT_TRUE(test::LooksLike(test::Pixel(180, 180), Color::blue));
  // The splash pictures hold back the rest of the start, so no version has been asked for yet.
  EXPECT_EQ(versionRequests(), 0);
  EXPECT_TRUE(ReachesMain());
}

TEST_F(StartUp, PlaysTheVideoBehindTheBar) {
  files[c_StandIn] = Picture(Color::blue);
  files[c_Video] = test::Movie({Color::red, Color::red, Color::red});
  Start();
  ASSERT_TRUE(ReachesMain());
  test::RunSeconds(1);
  EXPECT_TRUE(test::RunUntil([] { return !!test::LooksLike(test::Pixel(340, 280), Color::red, 0.1f); }, 10));
  EXPECT_TRUE(test::LooksLike(test::Pixel(320, 58), c_Gold));
}

TEST_F(StartUp, ABrokenVideoGivesWayToTheScene) {
  files[c_StandIn] = Picture(Color::blue);
  files[c_Video] = "no video";
  Start();
  ASSERT_TRUE(ReachesMain());
  const Camera& backdrop = *DefaultLoaderGUI::Instance().sceneCamera;
  EXPECT_TRUE(
      test::RunUntil([&] { return !!test::LooksLike(test::Pixel(340, 280), backdrop.backgroundColor); }, 10));
}

// The rectangle of a canvas node in screen pixels.
Rect OnScreen(const Transform& node) {
  // The root canvas decides how its children are drawn. An overlay canvas has no camera, and a
  // null one tells the conversion that its world positions are already screen positions.
  const Canvas& canvas = node.sceneObject().GetComponentInParent<Canvas>()->rootCanvas();
  Camera* camera =
      canvas.renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas.worldCamera().Get();
  const auto corners = node.asRect()->GetWorldCorners();
  // Corners 0 and 2 are opposite each other, so they span the whole rectangle as long as the node
  // is not rotated.
  return Rect::MinMax(RectUtility::WorldToScreenPoint(camera, corners[0]),
                      RectUtility::WorldToScreenPoint(camera, corners[2]));
}

TEST_F(StartUp, TheDevelopersOverlaysLeaveTheLoadingScreensTextsClearOnAnUprightScreenAndAWideOne) {
  if constexpr (!c_DevelopmentBuild) GTEST_SKIP() << "a release client has no profiler and no tips";
  Start();
  ASSERT_TRUE(ReachesMain());
  XProfiler& profiler = *SceneObject::Find(Launcher::c_RootName)->GetComponent<XProfiler>();
  profiler.ShowDownloadDetails();
  Transform& loader = *DefaultLoaderGUI::Instance().instanceTransform;
  const Transform& touch = *profiler.m_TouchSceneObject->transform().Find("Canvas/Root/Button");
  const Transform& downloads = *profiler.m_DownloadDetailsGO->transform().Find("Root/Button");
  for (const auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    Screen::Resize(width, height);
    // Lets the layouts settle after the resize before positions are read.
    test::RunSeconds(0.5f);
    const Rect version = OnScreen(*loader.Find("Canvas/Text_ver"));
    const Rect button = OnScreen(touch);
    EXPECT_FALSE(button.Overlaps(version));
    EXPECT_FALSE(OnScreen(downloads).Overlaps(version));
    EXPECT_FALSE(OnScreen(downloads).Overlaps(button));
    EXPECT_GT(button.height, 40) << "the touch button keeps a size a finger can hit";
    // Without this the loop over the notes could run zero times and pass without having compared
    // anything.
    ASSERT_FALSE(SystemTipGUI::Instance()->transform().children().empty()) << "the start-up left no notes";
    for (const char* title : {"Canvas/Name", "Canvas/Text"}) {
      for (const Transform* row : SystemTipGUI::Instance()->transform().children()) {
        EXPECT_FALSE(OnScreen(*row).Overlaps(OnScreen(*loader.Find(title)))) << title;
      }
    }
  }
}

TEST_F(StartUp, DevelopersChooseAmongTheServersVersions) {
  // Replaces the whole configuration, so the version request of the other tests is not set up. The
  // listing is asked for at /game, two levels above the address given here.
  config = {{"m_TestDownloadUrls", {server.url() + "/game/old/Android/"}}};
  server.Answer("/game", {R"(<a href="other/"> <a href="assetbundles_1/"> <a href="assetbundles_2/">)"});
  // Install without Start, because WindowsLauncher takes the first turn and the ordinary launcher
  // has to appear later, after the tap.
  Install();
  SceneObject& root = SceneObject::Create(Launcher::c_RootName);
  root.AddComponent<WindowsLauncher>();
  test::RunFrames(1);
  const Handle<Dropdown> list = root.GetComponentInChildren<Dropdown>();
  // Three links are listed but "other/" is left out, so index 1 is assetbundles_2. The final
  // address puts that folder in place of "old" and StandaloneWindows in place of Android.
  ASSERT_TRUE(test::RunUntil([&] { return list->options().size() == 2; }, 10));
  list->set_value(1);
  Tap(*list->transform().Find("Button"));
  EXPECT_TRUE(test::RunUntil([&] { return !!root.GetComponent<Launcher>(); }, 2));
  EXPECT_EQ(AssetDefine::RemoteDownloadUrl, server.url() + "/game/assetbundles_2/StandaloneWindows/");
}

}  // namespace
}  // namespace waystone
