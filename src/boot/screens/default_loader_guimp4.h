#pragma once

#include <string>

#include "engine/canvas/controls/slider.h"
#include "media/video/xvideo_player.h"

namespace waystone {

/// The looping video behind the loading screen at the first start. It lies on the screen's instance,
/// and falls back to that one's child "scene" when the video fails.
class DefaultLoaderGUIMP4 : public Component {
 public:
  void _Open();
  void _Close() { curPlayTime = 0; }
  /// Warns, and gives false, when the package has none.
  bool ReadDefaultPicture();

  std::string s_AssetNameMP4 = "zc_kadre_load.mp4";
  /// Shown until the first picture of the video is ready.
  std::string s_defaultMP4Img = "img_loginMP4_load.png";
  Handle<XVideoPlayer> s_VideoPlayer;
  Handle<DefaultLoaderGUIMP4> s_DefaultLoaderGUIMP4;
  Handle<SceneObject> instanceObject;
  Handle<Transform> instanceTransform;
  Handle<Transform> canvas;
  Handle<Slider> progressSlider;
  bool isPlayMP4 = true;
  float curPlayTime = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;

  void InitUI();
  void onError();

  Ref<Texture> m_DefaultPicture;
};

}  // namespace waystone
