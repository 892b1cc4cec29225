/*
 * Takes the program from its first component to the running scripts. OnStart sets up the engine,
 * the save folder lock, the configuration and the platform, then goes to ContinueStart directly or
 * by way of the splash sequence. StartCheckUpdate follows, at once or after the version request,
 * and its completion callback starts OnUpdateCompleteInitGame, which loads the asset list, starts
 * the services, waits for audio and enters the scripts. Loading fills the bar to one half and the
 * scripts fill the rest. Failures on the way meet in ReportStop.
 */
#include "boot/launcher.h"

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/download/asset_download_manager.h"
#include "assets/policy/game_loader_options.h"
#include "boot/save_folder_lock.h"
#include "boot/screens/boot_update_screen.h"
#include "boot/screens/default_alert_gui.h"
#include "boot/screens/default_loader_gui.h"
#include "boot/screens/launcher_jugglery.h"
#include "boot/update/launch_update.h"
#include "core/camera/xcamera.h"
#include "core/config/launch_modes.h"
#include "core/config/update_const.h"
#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "devtools/profiler/xprofiler.h"
#include "engine/base/build_kind.h"
#include "engine/device/device.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "media/audio/audio_manager.h"
#include "media/video/xvideo_player.h"
#include "platform/device/screen_orientation_component.h"
#include "platform/push/app_push_manager.h"
#include "platform/sdk/game_sdk_data.h"
#include "platform/sdk/game_sdk_proxy.h"
#include "scene/maps/xscene.h"
#include "scene/quality/quality_manager.h"
#include "scene/shaders/xshader.h"
#include "story/bridge/xs_interface_impl.h"
#include "ui/framework/root/xgui_manager.h"

namespace waystone {
namespace {

constexpr int c_FrameRate = 30;
constexpr float c_AudioPatience = 15;

}  // namespace

void Launcher::OnStart() {
  LuaEnvironment::CreateLuaEnv();
  XGUIManager::Instance()->Initialize();
  LaunchModes::isNativeBuild = true;
  XLogger::INFO("Behaviour 游戏启动！！！");
  sceneObject().MakePersistent();
  ConfigureEngine();
  // The lock is taken before the configuration is read and the platform is connected, so a second
  // client stops before either.
  if (!SaveFolderLock::Take(Device::saveFolder)) {
    return void(StartRoutine(
        StopStart(Format("Another client is running on the save folder {0}", Device::saveFolder))));
  }
  if (!XConfig::ReadConfigAtFile())
    return void(StartRoutine(StopStart("default.xcfg is missing or malformed")));
  ConnectPlatform();
  Screen::set_sleepTimeout(Screen::c_NeverSleep);

  if (!XConfig::Required().m_SDKPattern) return ContinueStart();
  // Set before Open, so that the way on is known whenever the sequence ends.
  LauncherJugglery::ContinueFun = {this, &Launcher::ContinueStart};
  LauncherJugglery::Open();
}

void Launcher::ConfigureEngine() {
  QualitySettings::textureMipLimit = 0;
  Frame::set_targetFrameRate(c_FrameRate);
  LaunchModes::assetBundleMode = true;
  AssetDownloadManager::LogEnabled = true;
}

void Launcher::ConnectPlatform() {
  GameSdkProxy::s_ShowNoNetworkAlert = &ShowNoNetworkAlert;
  GameSdkProxy::s_OnChangeScreenRotio = [](bool folded) {
    XGUIManager::Instance()->OnChangeScreenRotio(folded);
  };
  GameSdkProxy::Initialize();
  AppPushManager::instance()->Init(AppPushManager::AppPushType::None);
}

void Launcher::ContinueStart() {
  LauncherJugglery::Destroy();
  if constexpr (c_DevelopmentBuild) sceneObject().AddComponent<XProfiler>();
  sceneObject().AddComponent<ScreenOrientationComponent>();
  InitTempCamera();
  XVideoManager::Initialize();
  DefaultLoaderGUI::Open();
  XLogger::INFO("DefaultLoaderGUI.Open end");
  XConfig::Required().m_GetUrlByPHP ? GetUrlByPHP() : StartCheckUpdate();
}

// It clears the screen until the game has a camera. Nothing here removes it.
void Launcher::InitTempCamera() { SceneObject::Create("TempCamera").AddComponent<Camera>(); }

void Launcher::StartCheckUpdate() {
  AssetManager::Instance().Initialize(std::make_shared<GameLoaderOptions>());
  UpdateScreen::s_Instance = std::make_shared<BootUpdateScreen>();
  LaunchUpdate& update = sceneObject().AddComponent<LaunchUpdate>();
  update.p_IsCheckUpdate = checkUpdate;
  update.onUpdateComplete = {this, &Launcher::OnUpdateComplete};
}

void Launcher::OnUpdateComplete() {
  DefaultLoaderGUI::SetProgress(1, 0.25f);
  StartRoutine(OnUpdateCompleteInitGame());
}

Routine Launcher::OnUpdateCompleteInitGame() {
  LaunchModes::launcherInitStime = Time::realTime();
  // C++ does not allow co_await in a catch handler, so the text is kept here and the alert is
  // awaited after the handler.
  std::string failure;
  try {
    co_await InitLoadingPolicy();
    StartServices();
    for (const float start = Time::time(); !AudioManager::isInitSuccessful; co_await NextFrame()) {
      // The clock starts once the services are started, and success is tested before the time.
      // With a start at 40 s, the first frame past 55 s without audio ends the start, and this
      // path does not go through StopStart.
      if (Time::time() - start > c_AudioPatience)
        co_return void(ReportStop(UpdateConst::GetLanguage(UpdateText::SoundFailed)));
    }
    co_await RunScripts();
    co_return;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  co_await StopStart(failure);
}

Routine Launcher::InitLoadingPolicy() {
  SetProgress(0, 0);
  // The cast relies on StartCheckUpdate having set up the manager with a GameLoaderOptions.
  const auto policy =
      std::static_pointer_cast<GameLoaderOptions>(AssetManager::Instance().assetLoaderOptions());
  const Routine init = StartRoutine(policy->InitLoaderOptions());
  for (; policy->initProgress < 1; co_await NextFrame()) {
    // A load that ends short of full progress would otherwise leave this loop waiting forever. The
    // throw reaches the handler in OnUpdateCompleteInitGame.
    if (!init.isRunning()) throw Error("the list of assets cannot be loaded");
    // Loading has the first half of the bar: a progress of 0.6 gives 0.3.
    SetProgress(0.5f * policy->initProgress, 0.2f);
  }
}

void Launcher::StartServices() {
  sceneObject().AddComponent<LuaEnvironment>();
  XLogger::INFO("Init AudioManager");
  // Started but not awaited: audio can load while the steps below run, and the caller polls for
  // the result.
  StartRoutine(AudioManager::Init());
  XLogger::INFO("InitShaders");
  SetProgress(0.5f, 0);
  sceneObject().AddComponent<XShader>();
  AssetUtility::PreLoadAsset("GUI_Login_View.tpl");
}

// The bar goes beyond 1 while the scripts' start-up module prepares.
Routine Launcher::RunScripts() {
  XSInterfaceImpl::Install();
  XCamera::Initialize();
  DefaultLoaderGUI::isEnterGame = true;
  XLogger::INFO("LuaMain");
  const Handle<LuaEnvironment> host = LuaEnvironment::Instance();
  for (host->LuaMain(); host->initProgress < LuaEnvironment::c_Started; co_await NextFrame()) {
    if (!host->initError.empty()) throw Error(host->initError);
    // The scripts have the second half: a progress of 0.4 gives 0.7.
    SetProgress(0.5f * host->initProgress + 0.5f, 0.1f);
  }
}

void Launcher::SetProgress(float v, float time) {
  // Negated so that NaN counts as no time, like zero and below. A target of 0.5 then takes 0.5 s,
  // and a target of 0 jumps.
  if (!(time > 0)) time = v < 0.01f ? 0 : 0.5f;
  if (!GameSdkData::IsIosVerify()) DefaultLoaderGUI::SetProgress(v, time);
}

void Launcher::ShowNoNetworkAlert(bool shown) {
  if (!shown) return DefaultAlertGUI::Close();
  // No button is offered, so the alert is meant to stay until a call with false closes it.
  DefaultAlertGUI::Open("", UpdateConst::GetLanguage(UpdateText::NoNetwork), "", "",
                        DefaultAlertGUI::ButtonOpt::None);
}

// The log has the traceback; the player gets the first line.
bool Launcher::ReportStop(const std::string& reason) {
  XLogger::ERROR("Launcher: the start has stopped: " + reason);
  // For a reason of one line, find gives npos and substr keeps the whole text.
  const DefaultAlertGUI& alert =
      DefaultAlertGUI::Open("", reason.substr(0, reason.find('\n')), "", "", DefaultAlertGUI::ButtonOpt::All);
  if (!alert.instanceObject) Frame::RequestQuit(1);
  return !!alert.instanceObject;
}

// The reason is taken by value because the routine can outlive the caller's temporary string.
Routine Launcher::StopStart(std::string reason) {
  if (!ReportStop(reason)) co_return;
  co_await DefaultAlertGUI::Wait();
  Frame::RequestQuit(1);
}

void Launcher::OnDestroy() {
  Tweens::KillAll();
  // These callbacks are static and would otherwise outlive the launcher.
  XScene::onProgress = nullptr;
  XScene::onComplete = nullptr;
  XScene::onProgressLoader = nullptr;
  QualityManager::onChange.Clear();
}

}  // namespace waystone
