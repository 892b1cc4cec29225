/*
 * Plays videos from the package folder or from asset bundles on one shared media player. Enabling
 * an XVideoPlayer registers it with the manager, subscribes it to the player's events and links
 * its display; RefreshSource then opens the file, after LoadFromBundle has written it out if need
 * be. The display's link doubles as the sign of being enabled: without it, player() is empty and
 * the calls do nothing.
 */
#include "media/video/xvideo_player.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "engine/base/files.h"
#include "engine/content/text_asset.h"
#include "engine/device/device.h"

namespace waystone {
namespace {

// Keeps an exception in a callback from unwinding into the media player's event or the loading
// routine. Only types derived from std::exception are caught.
void Tell(const Callback<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    XLogger::ERROR(error.what());
  }
}

/// Throws when the asset is not to be had, or the file cannot be written.
Routine WriteAssetToFile(std::string assetName, std::string path) {
  Handle<Object> asset = AssetCache::GetCacheRawObject(assetName);
  if (!asset) {
    const LoadHandle loader = AssetUtility::LoadAsset<TextAsset>(assetName);
    if (!loader) throw Error("asset is null {0}", assetName);
    co_await loader;
    if (!loader->Error().empty()) throw Error(loader->Error());
    asset = loader->GetRawObject<TextAsset>();
    AssetUtility::DestroyAsset(asset);
  }
  ReplaceFile(path, asset.As<TextAsset>()->bytes());
}

}  // namespace

void XVideoManager::Initialize() {
  // A repeated call keeps the manager that exists.
  if (!s_Instance) s_Instance = SceneObject::CreateService("VideoManager").AddComponent<XVideoManager>();
}

void XVideoManager::OnWake() {
  mediaPlayer = SceneObject::Create("MediaPlayer-1", transform()).AddComponent<MediaPlayer>();
  // Starts silent, so a video is heard only after SetVolume. The volume belongs to the shared
  // player and not to one display.
  mediaPlayer->volume = 0;
}

void XVideoManager::AddVideoPlayer(XVideoPlayer& vp) {
  if (!isDestroy && m_ActivedPlayers.emplace(vp).second) mediaPlayer->set_enabled(true);
}

void XVideoManager::RemoveVideoPlayer(XVideoPlayer& vp) {
  // Goes on only when this removal emptied the set: with A and B enabled, disabling A leaves the
  // video open and disabling B closes it.
  if (isDestroy || m_ActivedPlayers.erase(vp) == 0 || !m_ActivedPlayers.empty()) return;
  mediaPlayer->CloseVideo();
  mediaPlayer->set_enabled(false);
}

void XVideoPlayer::OnWake() { displayUi = sceneObject().GetOrAddComponent<VideoDisplay>(); }

void XVideoPlayer::OnEnable() {
  // Dereferenced without a test, so Initialize has to run before a player is enabled.
  XVideoManager& manager = *XVideoManager::Instance();
  manager.AddVideoPlayer(*this);
  manager.mediaPlayer->events.Add({this, &XVideoPlayer::OnPlayerEvent});
  // Must come before RefreshSource, which reaches the media player through this link.
  displayUi->mediaPlayer = manager.mediaPlayer;
  RefreshSource();
}

void XVideoPlayer::OnDisable() {
  // At shutdown the manager or its media player may be gone before this component.
  if (const Handle<XVideoManager> manager = XVideoManager::Instance(); manager && manager->mediaPlayer) {
    manager->RemoveVideoPlayer(*this);
    manager->mediaPlayer->events.RemoveAllOf(*this);
  }
  // From here on player() is empty, so a load that finishes late opens nothing.
  if (displayUi) displayUi->mediaPlayer = nullptr;
}

void XVideoPlayer::set_fileName(std::string name) {
  if (std::exchange(m_FileName, name) != name) RefreshSource();
}

void XVideoPlayer::RefreshSource() {
  if (!player()) return;  // until it is enabled
  player()->loop = isLoop;
  // A bundle load for the former name could otherwise finish later and open its file over the new
  // one.
  StopAllRoutines();
  if (pathType == PathType::PersistentDataFolder)
    return XLogger::DEBUG("XVideoPlayer.RefreshSource: 暂未实现扩展目录加载");
  if (m_FileName.empty()) return player()->CloseVideo();
  pathType == PathType::AssetBundle ? void(StartRoutine(LoadFromBundle(m_FileName)))
                                    : Open(Device::packageFolder + "/" + m_FileName);
}

// A file written once is used from then on, and never compared with the asset again.
Routine XVideoPlayer::LoadFromBundle(std::string assetName) {
  // Only the stem of the asset name is kept: "ui/intro.bytes" becomes "intro.mp4" in the temporary
  // video folder.
  const std::string path =
      Format("{0}/{1}.mp4", AssetDefine::TempVideoPath(), std::filesystem::path(assetName).stem());
  try {
    if (!FileExists(path)) co_await WriteAssetToFile(assetName, path);
  } catch (const Error& error) {
    XLogger::ERROR(error.what());
    // A failed write ends here, so Open is not tried and onError is told once.
    co_return Tell(onError);
  }
  Open(path);
}

void XVideoPlayer::Open(const std::string& path) const {
  if (player() && !player()->OpenVideo(path, isAutoPlay)) Tell(onError);
}

void XVideoPlayer::OnPlayerEvent(MediaPlayer::EventType type, MediaPlayer::ErrorCode error) const {
  // The tests are independent, since an event brings both a type and an error code. The events
  // come from the shared player, so each enabled XVideoPlayer hears them, whichever one opened the
  // video.
  if (type == MediaPlayer::EventType::FinishedPlaying) Tell(onFinish);
  if (type == MediaPlayer::EventType::FirstFrameReady) Tell(onReady);
  if (error != MediaPlayer::ErrorCode::None) Tell(onError);
}

void XVideoPlayer::PlayerPlay() const {
  if (player()) player()->Play();
}

void XVideoPlayer::PlayerPause() const {
  if (player()) player()->Pause();
}

void XVideoPlayer::SetVolume(float volume) const {
  if (player()) player()->volume = volume;
}

}  // namespace waystone
