#pragma once

#include <set>
#include <string>

#include "engine/video/video_display.h"

namespace waystone {

class XVideoPlayer;

/// Owns the one media player, which all displays share: one video plays at a time.
class XVideoManager : public Component {
 public:
  static void Initialize();
  /// Empty before Initialize, and once the game is shutting down.
  static Handle<XVideoManager> Instance() { return s_Instance; }

  void AddVideoPlayer(XVideoPlayer& vp);
  /// With the last display the video closes.
  void RemoveVideoPlayer(XVideoPlayer& vp);

  static inline bool isDestroy = false;
  Handle<MediaPlayer> mediaPlayer;

 private:
  void OnWake() override;
  void OnDestroy() override { isDestroy = true; }

  static inline Handle<XVideoManager> s_Instance;
  std::set<Handle<XVideoPlayer>> m_ActivedPlayers;
};

/// Shows a video on an interface object while it is enabled. An error in a callback is logged.
class XVideoPlayer : public Component {
 public:
  enum class PathType {
    StreamingAssetsFolder,  // inside the installed package
    PersistentDataFolder,   // not supported
    AssetBundle,            // a text asset, which is written to a file on first use
  };

  const std::string& fileName() const { return m_FileName; }
  /// Another name reloads the source; the empty one closes the video.
  void set_fileName(std::string name);
  void RefreshSource();
  void PlayerPlay() const;
  void PlayerPause() const;
  void SetVolume(float volume = 1) const;

  Handle<VideoDisplay> displayUi;
  PathType pathType = PathType::StreamingAssetsFolder;
  bool isLoop = false;
  bool isAutoPlay = true;
  Callback<void()> onReady;
  Callback<void()> onFinish;
  Callback<void()> onError;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { onReady = onFinish = onError = nullptr; }

  Handle<MediaPlayer> player() const { return displayUi ? displayUi->mediaPlayer : nullptr; }
  void OnPlayerEvent(MediaPlayer::EventType type, MediaPlayer::ErrorCode error) const;
  void Open(const std::string& path) const;
  Routine LoadFromBundle(std::string assetName);

  std::string m_FileName;
};

}  // namespace waystone
