#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/text/text_graphic.h"
#include "engine/content/bundle.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

class DefaultLoaderGUIMP4;

/// The loading screen: a bar, lines of text and a picture. At the first start it shows a slideshow
/// or a video; the scripts open it again, with pictures of their choice, for later waits. While it
/// is closed, or where its template lacks a part, the operations do nothing.
class DefaultLoaderGUI : public Component {
 public:
  static void Open() { Instance()._Open(); }
  static void Close() { Instance()._Close(); }
  /// Shows the bar and moves it; a time below 0.1 s becomes 0.25 s.
  static void SetProgress(float v, float time);
  static void SetDescText(const std::string& text);
  static void SetContenText(const std::string& text);
  static void SetVerText(const std::string& text);
  static void SetText(std::string_view textPath, const std::string& text);
  /// Loads "<name>.png", "<name>_title.png" and "<name>_careertitle.png" for the next opening, the
  /// last to be placed at `tran`, "x,y". "default" or no name chooses none.
  static void SetImgBg(const std::string& name, const std::string& tran, Callback<void()> onComplete);
  static void UIVisible(bool visible);
  static void SetSceneCameraDepth(float depth);
  /// While the video plays, shows a button that calls `action`, in place of the bar.
  static void AddEventJump(Callback<void()> action);
  static Handle<DefaultLoaderGUIMP4> GetDefaultLoaderGUIMP4() { return Instance().defaultLoaderGUIMP4; }
  static DefaultLoaderGUI& Instance();

  void _SetProgress(float v, float time);
  /// (17, -69) unless both numbers are there.
  void SetImgTran(const std::string& place) const;

  static inline std::string s_AssetName = "load_background";
  static inline Handle<DefaultLoaderGUI> s_DefaultLoaderGUI;
  /// Set as the scripts take over: an opening after that is not the first start.
  static inline bool isEnterGame = false;
  /// For the scripts' own use.
  static inline bool isShowSplash = true;

  Handle<SceneObject> instanceObject;
  Handle<Transform> instanceTransform;
  Handle<Slider> progressSlider;
  Handle<TextGraphic> progressText;
  Handle<TextGraphic> contentText;
  Handle<TextGraphic> verText;
  Handle<TextGraphic> descText;
  /// Not set here.
  Handle<TextGraphic> Text_jump;
  Handle<Button> Button_jump;
  Handle<Camera> loaderCamera;
  Handle<Camera> sceneCamera;
  Handle<DefaultLoaderGUIMP4> defaultLoaderGUIMP4;

 private:
  template <class T>
  Handle<T> Part(std::string_view path) const;

  void _Open();
  void _Close();
  void Load();
  void InitUI();
  void FitPictures() const;
  void ShowBackdrop(bool shown) const;

  void BeginFirstStart();
  Routine AgentLoadUI(std::vector<std::string> images);
  void OnSwithUI(Sprite& picture, bool isFirst);

  void LoadImg(const std::string& name, const std::string& place, Callback<void()> done);
  Routine LoadPictureSet(std::string name);
  static void SetSprite(Handle<Sprite> sprite, Handle<Sprite>& slot);
  void SetSpriteComplete() { std::exchange(onComplete, nullptr)(); }
  void ShowPictureSet();

  Handle<Bundle> m_AssetBundle;
  Handle<ImageGraphic> m_image;
  Handle<ImageGraphic> m_imageTitle;
  Handle<ImageGraphic> m_namedes;
  std::vector<Ref<Sprite>> m_StreamingImgs;

  // The chosen picture set. Each picture holds a reference in the asset cache.
  std::string spriteAssetName;
  std::string tran;
  Handle<Sprite> curSprite;
  Handle<Sprite> curTitleSprite;
  Handle<Sprite> curNamedesSprite;
  Callback<void()> onComplete;
};

}  // namespace waystone
