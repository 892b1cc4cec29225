/*
 * Builds the loading screen from its template, finds its parts by path and drives them through
 * static calls on one service component. Pictures are chosen apart from showing them: `SetImgBg`
 * fills the picture slots in a routine, and the next `Load` puts them on screen through
 * `ShowPictureSet`. Before `isEnterGame` is set, `Load` also starts the slideshow and, where its
 * picture exists, the video. `_Close` stops the routines before it destroys the instance and
 * releases what they used.
 */
#include "boot/screens/default_loader_gui.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "boot/screens/boot_template.h"
#include "boot/screens/default_loader_guimp4.h"
#include "core/config/xconfig.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "core/utility/xfile_utility.h"
#include "engine/objects/frame.h"
#include "engine/render/screen.h"
#include "engine/tween/graphic_tweens.h"
#include "platform/sdk/game_sdk_data.h"
#include "ui/framework/adaptation/screen_adaptation.h"

namespace waystone {
namespace {

constexpr Vector3 c_OutOfTheWay{-5000, -5000, -5000};
// This name means that no pictures are chosen: nothing is loaded for it, and the slots are ignored
// when the screen opens.
constexpr const char* c_NoPictureSet = "default";
constexpr Vector2 c_UsualNamePlace{17, -69};
/// The screen, as height over width, on which the title and name pictures have their own size.
constexpr float c_DesignProportion = 0.5625f;
constexpr float c_LoaderCameraDepth = 99;
constexpr float c_SceneCameraDepth = 98;

constexpr float c_ShortestMove = 0.1f;
constexpr float c_UsualMove = 0.25f;
constexpr float c_SlideSeconds = 4;
constexpr float c_SlideFadeSeconds = 1;

constexpr Color color_1 = Color::white.WithAlpha(0);
constexpr Color color_2 = Color::white;

void Show(Handle<Component> part, bool shown) {
  if (part) part->sceneObject().SetActive(shown);
}

void Write(Handle<TextGraphic> line, const std::string& text) {
  if (line) line->set_text(text);
}

/// Hides the image when there is no picture. Whether it shows.
bool ShowPicture(Handle<ImageGraphic> image, Handle<Sprite> picture) {
  Show(image, !!picture);
  if (image && picture) image->set_sprite(picture);
  return image && picture;
}

}  // namespace

template <class T>
Handle<T> DefaultLoaderGUI::Part(std::string_view path) const {
  // Gives an empty handle while the screen is closed, which `Show` and `Write` accept, so their
  // callers need no check.
  return instanceTransform ? EngineExtension::FindComponent<T>(*instanceTransform, path) : nullptr;
}

DefaultLoaderGUI& DefaultLoaderGUI::Instance() {
  if (!s_DefaultLoaderGUI && Frame::isPlaying()) {
    SceneObject& home = SceneObject::CreateService("DefaultLoaderGUI");
    if (const Handle<SceneObject> root = SceneObject::Find("vundo"))
      home.transform().SetParent(root->transform());
    // Set after the parent, so the offset counts from "vundo" when that object exists.
    home.transform().set_localPosition(c_OutOfTheWay);
    s_DefaultLoaderGUI = home.AddComponent<DefaultLoaderGUI>();
  }
  return *s_DefaultLoaderGUI;
}

void DefaultLoaderGUI::SetProgress(float v, float time) {
  // `SetProgress(0.6, 0.05)` moves the bar over 0.25 s. A jump without a move is possible through
  // `_SetProgress` alone.
  Instance()._SetProgress(v, time < c_ShortestMove ? c_UsualMove : time);
}
void DefaultLoaderGUI::SetDescText(const std::string& text) { Write(Instance().descText, text); }
void DefaultLoaderGUI::SetContenText(const std::string& text) { Write(Instance().contentText, text); }
void DefaultLoaderGUI::SetVerText(const std::string& text) { Write(Instance().verText, text); }
void DefaultLoaderGUI::SetText(std::string_view textPath, const std::string& text) {
  Write(Instance().Part<TextGraphic>(textPath), text);
}

void DefaultLoaderGUI::SetImgBg(const std::string& name, const std::string& tran,
                                Callback<void()> onComplete) {
  Instance().LoadImg(name, tran, std::move(onComplete));
}

void DefaultLoaderGUI::UIVisible(bool visible) {
  // Switches just the camera; the instance, its routines and its texts carry on.
  if (const Handle<Camera> camera = Instance().loaderCamera) camera->set_enabled(visible);
}

void DefaultLoaderGUI::SetSceneCameraDepth(float depth) {
  if (const Handle<Camera> camera = Instance().sceneCamera) camera->depth = depth;
}

void DefaultLoaderGUI::AddEventJump(Callback<void()> action) {
  DefaultLoaderGUI& screen = Instance();
  if (!screen.defaultLoaderGUIMP4 || !screen.Button_jump) return;
  Show(screen.Button_jump, true);
  // A second call replaces the action instead of adding to it.
  screen.Button_jump->onClick.Clear();
  screen.Button_jump->onClick.Add(std::move(action));
  // A later `_SetProgress` shows the bar again, unless `IsIosVerify` holds.
  Show(screen.progressSlider, false);
}

void DefaultLoaderGUI::_SetProgress(float v, float time) {
  if (!progressSlider) return;
  // Under `IsIosVerify` the bar and the backdrop stay as they are, hidden since `Load`, though the
  // value still moves.
  if (!GameSdkData::IsIosVerify()) {
    ShowBackdrop(true);
    Show(progressSlider, true);
  }
  // The earlier move must end first, or both would write the value. The new one starts from where
  // the bar stands now.
  Tweens::Kill(progressSlider);
  // Written as a negation so that a NaN time, too, sets the value at once.
  if (!(time > 0)) return progressSlider->set_value(v);
  Tweens::Value(progressSlider->value(), v, time, {&*progressSlider, &Slider::set_value})
      ->SetTarget(progressSlider);
}

void DefaultLoaderGUI::ShowBackdrop(bool shown) const { Show(Part<Transform>("Canvas/Background"), shown); }

void DefaultLoaderGUI::_Open() {
  if (!instanceObject) Load();
}

void DefaultLoaderGUI::Load() {
  const BootTemplate screen = BootTemplate::Open(s_AssetName, "DefaultLoaderGUI");
  if (!screen) return;
  // Kept until `_Close`, which unloads it along with its assets.
  m_AssetBundle = screen.bundle;
  instanceObject = SceneObject::Instantiate(*screen.original, transform());
  instanceTransform = instanceObject->transform();
  // Must come before the steps below, which use the parts found here.
  InitUI();
  if (!isEnterGame) BeginFirstStart();
  ShowPictureSet();
  // The bar stays hidden until the first progress arrives.
  Show(progressSlider, false);
}

void DefaultLoaderGUI::InitUI() {
  progressSlider = instanceObject->GetComponentInChildren<Slider>(true);
  progressText = Part<TextGraphic>("Canvas/progressText");
  contentText = Part<TextGraphic>("Canvas/Text");
  verText = Part<TextGraphic>("Canvas/Text_ver");
  descText = Part<TextGraphic>("Canvas/descText");
  Button_jump = Part<Button>("Canvas/Button_jump");
  m_image = Part<ImageGraphic>("Canvas/Image_bg1");
  m_imageTitle = Part<ImageGraphic>("Canvas/Image_bg1_title");
  m_namedes = Part<ImageGraphic>("Canvas/Image_bg2");
  loaderCamera = Part<Camera>("Camera");
  sceneCamera = Part<Camera>("scene/Camera");

  Show(Button_jump, false);
  ShowBackdrop(false);
  FitPictures();
  if (loaderCamera) loaderCamera->depth = c_LoaderCameraDepth;
  SetSceneCameraDepth(c_SceneCameraDepth);
}

void DefaultLoaderGUI::FitPictures() const {
  if (m_image) {
    RectTransform& rect = *m_image->transform().asRect();
    // Anchors at the corners with zero offsets stretch the picture over its whole parent.
    rect.set_anchorMin(Vector2::zero);
    rect.set_anchorMax(Vector2::one);
    rect.SetOffsets(Vector2::zero, Vector2::zero);
    m_image->sceneObject().GetOrAddComponent<XImageAdapt>().specialScale = true;
  }
  // A screen of 1920 x 1080 gives 0.5625 / 0.5625 = 1; one of 1024 x 768 gives 0.75 / 0.5625,
  // about 1.33, so the pictures grow on squarer screens.
  const float scale = Screen::size().y / Screen::size().x / c_DesignProportion;
  for (const Handle<ImageGraphic>& picture : {m_imageTitle, m_namedes}) {
    if (picture) picture->transform().set_localScale(Vector3::one * scale);
  }
}

// The package has the video exactly when it has the picture that stands in for it.
void DefaultLoaderGUI::BeginFirstStart() {
  StartRoutine(AgentLoadUI(XConfig::Required().m_startLoadImgs));
  DefaultLoaderGUIMP4& video = instanceObject->AddComponent<DefaultLoaderGUIMP4>();
  // Without the picture the component goes again and `defaultLoaderGUIMP4` isn't set, so the
  // slideshow remains and `AddEventJump` does nothing.
  if (!video.ReadDefaultPicture()) return video.DestroyImmediate();
  defaultLoaderGUIMP4 = video;
  // Later slides change the hidden image without showing it, since `OnSwithUI` activates it for
  // the first one alone.
  Show(m_image, false);
  video._Open();
}

// The list is taken by value because the routine outlives the call and reads it after each wait.
Routine DefaultLoaderGUI::AgentLoadUI(std::vector<std::string> images) {
  for (const std::string& name : images) {
    XLogger::INFO_Format("AgentLoadUI {0}", name);
    std::string error;
    const Ref<Sprite> picture = XFileUtility::ReadStreamingImgEx(name, error);
    // A picture that can't be read is skipped without a wait.
    if (!picture || !m_image) continue;
    XLogger::INFO_Format("OnSwithUI {0}", name);
    // First means the first picture that could be read, not the first name.
    OnSwithUI(*picture, m_StreamingImgs.empty());
    // Holds the pictures for as long as the screen is open.
    m_StreamingImgs.push_back(picture);
    // Compares addresses, so a name listed twice isn't taken for the last. Three readable pictures
    // appear at 0, 4 and 8 s, and the routine ends with the third.
    if (&name != &images.back()) co_await Seconds(c_SlideSeconds);
  }
}

void DefaultLoaderGUI::OnSwithUI(Sprite& picture, bool isFirst) {
  m_image->set_sprite(picture);
  // Later pictures start transparent and fade in; the one before is already replaced, so the two
  // don't blend.
  m_image->set_color(isFirst ? color_2 : color_1);
  isFirst ? Show(m_image, true) : void(GraphicTweens::Fade(*m_image, 1, c_SlideFadeSeconds));
}

void DefaultLoaderGUI::LoadImg(const std::string& name, const std::string& place, Callback<void()> done) {
  spriteAssetName = name.empty() ? c_NoPictureSet : name;
  onComplete = std::move(done);
  if (spriteAssetName == c_NoPictureSet) return SetSpriteComplete();
  // An empty place keeps the one given earlier.
  if (!place.empty()) tran = place;
  // Just the latest request may fill the slots. The callback of a load cut short here has been
  // replaced above and isn't called.
  StopRoutines("LoadImg");
  StartRoutine("LoadImg", LoadPictureSet(name));
}

Routine DefaultLoaderGUI::LoadPictureSet(std::string name) {
  for (const auto& [ending, slot] : {std::pair("_title.png", &curTitleSprite),
                                     {"_careertitle.png", &curNamedesSprite},
                                     {".png", &curSprite}}) {
    if (AssetCache::ContainsRawObject(name + ending)) {
      SetSprite(AssetCache::GetRawObject<Sprite>(name + ending), *slot);
    } else if (const LoadHandle loader = AssetUtility::LoadAsset<Sprite>(name + ending)) {
      co_await loader;
      // A failed load empties its slot, so that picture is hidden at the next opening.
      SetSprite(loader->Error().empty() ? loader->GetRawObject<Sprite>() : nullptr, *slot);
    }
  }
  SetSpriteComplete();
}

void DefaultLoaderGUI::SetSprite(Handle<Sprite> sprite, Handle<Sprite>& slot) {
  // The caller has fetched the new picture before the earlier one is released. Passing null only
  // releases.
  if (const Handle<Sprite> earlier = std::exchange(slot, sprite)) AssetUtility::DestroyAsset(earlier);
}

void DefaultLoaderGUI::ShowPictureSet() {
  const bool isChosen = spriteAssetName != c_NoPictureSet;
  // Before `isEnterGame` the image is left to the slideshow or the video. An empty name, as after
  // `_Close`, counts as chosen for the title, which stayed loaded, but gives no background.
  if (isEnterGame && ShowPicture(m_image, isChosen && !spriteAssetName.empty() ? curSprite : nullptr))
    m_image->set_color(color_2);
  ShowPicture(m_imageTitle, isChosen ? curTitleSprite : nullptr);
  if (!ShowPicture(m_namedes, isChosen ? curNamedesSprite : nullptr)) return;
  if (!tran.empty()) SetImgTran(tran);
  m_namedes->SetNativeSize();
}

void DefaultLoaderGUI::SetImgTran(const std::string& place) const {
  if (!m_namedes) return;
  // The added comma makes sure of a second part. "12,-30" gives (12, -30); "12" has an empty
  // second part and ends at (17, -69).
  const std::vector<std::string> parts = Split(place + ",", ',');
  const std::optional<float> x = ParseFloat(parts[0]), y = ParseFloat(parts[1]);
  m_namedes->transform().asRect()->set_anchoredPosition(x && y ? Vector2(*x, *y) : c_UsualNamePlace);
}

// The title picture stays loaded until another set replaces it.
void DefaultLoaderGUI::_Close() {
  // Closing a closed screen leaves a picture set that is loading for the next opening alone.
  if (!instanceObject) return;
  // Must come first, as the slideshow uses `m_image`. It also stops a picture set still loading,
  // whose callback is dropped below uncalled.
  StopAllRoutines();
  if (defaultLoaderGUIMP4) defaultLoaderGUIMP4->_Close();
  instanceObject->DestroyImmediate();
  spriteAssetName.clear();
  onComplete = nullptr;
  // Released once the instance that showed them is gone.
  SetSprite(nullptr, curSprite);
  SetSprite(nullptr, curNamedesSprite);
  m_StreamingImgs.clear();
  if (m_AssetBundle) m_AssetBundle->Unload(true);
}

}  // namespace waystone
