#pragma once

#include <optional>
#include <string>

#include "assets/loading/asset_internal_loader.h"
#include "engine/video/video_player.h"

namespace waystone {

class RawImage;

/// Plays a video clip asset inside a screen: loads it by name, renders the player into a 1280 x 720
/// texture shown by a raw image, and tells the script of the load, the preparation, the end and
/// errors. A load does not play: the script calls Play, mostly from `onComplete`. Of loads that
/// overlap, the last one started wins. Main thread only.
class XVideoHelper final : public Component {
 public:
  static constexpr int c_TextureWidth = 1280;
  static constexpr int c_TextureHeight = 720;
  static constexpr int c_DepthBits = 16;

  /// An empty name is logged, and still ends with `onComplete`.
  void LoadAsset(const std::optional<std::string>& name);
  void Play() const;
  void Stop() const;
  /// Gives the clip back to the asset cache and leaves the player without one.
  void Release();

  const LoadHandle& assetLoader() const { return m_AssetLoader; }

  Handle<VideoPlayer> videoPlayer;
  Handle<RawImage> rawImage;
  Callback<void()> videoCompleted;
  Callback<void()> videoPrepared;
  Callback<void()> onComplete;
  Callback<void()> onVideoError;
  Ref<RenderTexture> renderTexture;
  std::optional<std::string> assetName;

 private:
  void OnStart() override;
  void OnDestroy() override;

  Routine LoadRoutine(std::string name, int load);
  void TakeClip(const Handle<VideoClip>& clip);
  void EndLoad() const;
  void OnPrepared(VideoPlayer& player);
  void OnEnd(VideoPlayer& player);
  void OnError(VideoPlayer& player, const std::string& message);

  LoadHandle m_AssetLoader;
  /// Counts the loads started, so that one overtaken by a later load leaves the player alone.
  int m_Loads = 0;
};

/// Spreads every node below an object along an offset, every frame while `isAverage`: a layout aid
/// for authored groups. The other settings are for authoring only.
class PrintSonNodePosistion final : public Component {
 public:
  bool isTab = false;
  bool is2D = false;
  std::string limitStr;
  bool isAnchorPos = false;
  /// Its own object when not set.
  Handle<SceneObject> obj;
  bool isReverse = false;
  bool isAverage = false;
  Vector3 averageOffset;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// Rect transforms in an authored order, as a star group keeps one list for each count of stars.
class RectTransformArrays {
 public:
  RectTransformArrays() : Array(1) {}
  /// More than `c_MaxLength` places is refused as an error, like a negative count.
  explicit RectTransformArrays(int length);
  static constexpr int c_MaxLength = 1 << 20;

  /// An index outside is an error.
  Handle<RectTransform> operator[](int index) const;
  int Length() const { return static_cast<int>(Array.size()); }

  std::vector<Handle<RectTransform>> Array;
};

}  // namespace waystone
