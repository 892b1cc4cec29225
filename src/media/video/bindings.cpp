/*
 * Registers the video manager, the video player component and its path types with the reflection
 * registry. Adding and removing players is not offered, because a player does both itself when it
 * is enabled and disabled.
 */
#include "engine/reflect/describe.h"
#include "media/video/xvideo_player.h"

namespace waystone {

BINDINGS(VideoPlayback) {
  registry.Class<XVideoManager, Component>("XVideoManager")
      .StaticProperty("Instance", &XVideoManager::Instance)
      .StaticField("isDestroy", &XVideoManager::isDestroy, ReadOnly)
      .Field("mediaPlayer", &XVideoManager::mediaPlayer, ReadOnly)
      .Static("Initialize", &XVideoManager::Initialize);

  // Only fileName goes through a setter, which reloads the source. Writing pathType or isLoop
  // takes effect at the next RefreshSource, and isAutoPlay is read when a file is opened.
  registry.Class<XVideoPlayer, Component>("XVideoPlayer")
      .Field("pathType", &XVideoPlayer::pathType, Stored)
      .Field("isLoop", &XVideoPlayer::isLoop, Stored)
      .Field("isAutoPlay", &XVideoPlayer::isAutoPlay, Stored)
      .Property("fileName", &XVideoPlayer::fileName, &XVideoPlayer::set_fileName, Stored)
      .Field("displayUi", &XVideoPlayer::displayUi)
      .Field("onReady", &XVideoPlayer::onReady)
      .Field("onFinish", &XVideoPlayer::onFinish)
      .Field("onError", &XVideoPlayer::onError)
      .Method("RefreshSource", &XVideoPlayer::RefreshSource)
      .Method("PlayerPlay", &XVideoPlayer::PlayerPlay)
      .Method("PlayerPause", &XVideoPlayer::PlayerPause)
      .Method("SetVolume", &XVideoPlayer::SetVolume, Defaults(1));

  // The dotted name places the enum under its class, as it is nested in C++.
  registry.Enum<XVideoPlayer::PathType>("XVideoPlayer.PathType")
      .Value("StreamingAssetsFolder", XVideoPlayer::PathType::StreamingAssetsFolder)
      .Value("PersistentDataFolder", XVideoPlayer::PathType::PersistentDataFolder)
      .Value("AssetBundle", XVideoPlayer::PathType::AssetBundle);
}

}  // namespace waystone
