/*
 * Runs the splash pictures as one routine on an object made for them, then calls `ContinueFun`.
 * Two stacked images share the work: the lower one takes each new picture, and the upper one
 * covers it with the previous one until the fade starts.
 */
#include "boot/screens/launcher_jugglery.h"

#include "core/config/xconfig.h"
#include "core/extensions/engine_extension.h"
#include "core/utility/xfile_utility.h"
#include "engine/canvas/canvas.h"
#include "engine/objects/layers.h"
#include "engine/tween/graphic_tweens.h"

namespace waystone {
namespace {

constexpr Vector3 c_OutOfTheWay{-5000, -5000, -5000};
constexpr float c_PictureSeconds = 2;
constexpr float c_FadeOutSeconds = 0.1f;
constexpr float c_FadeInSeconds = 0.5f;
constexpr Color color_1 = Color::white.WithAlpha(0);

}  // namespace

void LauncherJugglery::Open() {
  m_Jugglery = SceneObject::Create("ScreenImage").AddComponent<LauncherJugglery>();
  m_Jugglery->transform().set_localPosition(c_OutOfTheWay);
  m_Jugglery->StartJugglery();
}

void LauncherJugglery::Destroy() {
  // Qualified, because the member of the same name hides the free function.
  if (m_Jugglery) waystone::Destroy(m_Jugglery->sceneObject());
  ContinueFun = nullptr;
}

// The camera is created without a parent, so it doesn't go with this object and needs its own
// call.
void LauncherJugglery::OnDestroy() { waystone::Destroy(m_camera); }

Routine LauncherJugglery::StartLogin() {
  // With no pictures configured, neither camera nor canvas is made and `ContinueFun` follows
  // directly.
  if (!XConfig::Required().m_startScreenImgs.empty()) co_await StartSplashscreen();
  ContinueFun();
}

Routine LauncherJugglery::StartSplashscreen() {
  m_camera = SceneObject::Create("Camera").AddComponent<Camera>();
  m_camera->cullingMask = Bit(Layers::c_UI);
  m_camera->clearFlags = CameraClearFlags::SolidColor;
  m_camera->backgroundColor = Color::black;

  EngineExtension::AddCanvas(sceneObject(), 0);
  GetComponent<Canvas>()->set_renderMode(RenderMode::ScreenSpaceCamera);
  GetComponent<Canvas>()->set_worldCamera(m_camera);
  m_image = CreatePicture("Image1");
  m_imagePre = CreatePicture("Image2");
  // Comes after both pictures are created, since the camera draws this layer alone.
  EngineExtension::SetLayer(transform(), Layers::c_UI, true);
  co_await ShowSceenImg();
}

ImageGraphic& LauncherJugglery::CreatePicture(std::string name) {
  RectTransform& rect = SceneObject::Create(std::move(name), transform()).AddComponent<RectTransform>();
  rect.set_anchorMin(Vector2::zero);
  rect.set_anchorMax(Vector2::one);
  rect.SetOffsets(Vector2::zero, Vector2::zero);
  ImageGraphic& picture = rect.sceneObject().AddComponent<ImageGraphic>();
  // Transparent until a picture is set, so that the empty image doesn't show.
  picture.set_color(color_1);
  return picture;
}

Routine LauncherJugglery::ShowSceenImg() {
  // Iterates over a copy, which stays unchanged across the waits.
  for (const std::string& name : std::vector(XConfig::Required().m_startScreenImgs)) {
    std::string error;
    const Ref<Sprite> picture = XFileUtility::ReadStreamingImgEx(name, error);
    if (!picture) continue;
    // The lower image has no sprite until one could be read, so unreadable names before it don't
    // count. The first picture appears without a fade.
    const bool isFirst = !m_image->sprite();
    m_image->set_sprite(picture);
    m_image->set_color(isFirst ? Color::white : color_1);
    if (!isFirst) {
      // The old picture is gone after 0.1 s, while the new one needs 0.5 s, so the black shows
      // through in between.
      GraphicTweens::Fade(*m_imagePre, 0, c_FadeOutSeconds);
      GraphicTweens::Fade(*m_image, 1, c_FadeInSeconds);
    }
    // The fades run within these two seconds: three readable pictures take about 6 s.
    co_await Seconds(c_PictureSeconds);
    // The upper image now shows the same picture at full strength, which hides the change of the
    // lower one in the next round.
    m_imagePre->set_sprite(picture);
    m_imagePre->set_color(Color::white);
  }
}

}  // namespace waystone
