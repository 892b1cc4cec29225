/*
 * Renders a camera into a texture for a raw image, which stays transparent until the first render
 * ends. OnEnable prepares both, and the render callbacks switch projected shadows off and back on
 * around the drawing.
 */
#include "ui/framework/tips/talk_background.h"

#include "engine/objects/destruction.h"
#include "engine/render/screen.h"
#include "scene/shadows/xproj_shadow.h"

namespace waystone {

void TalkBackground::OnEnable() {
  constexpr int c_DepthBits = 16;
  m_AwaitsPicture = true;
  camera->set_enabled(true);
  // An existing texture is kept, so its size stays that of the screen when it was made.
  if (!camera->targetTexture)
    camera->targetTexture = MakeAsset<RenderTexture>(Screen::width(), Screen::height(), c_DepthBits, format);
  if (!rawImage) return;
  rawImage->set_color(rawImage->color().WithAlpha(0));
  rawImage->set_texture(camera->targetTexture);
}

void TalkBackground::OnPreRender() {
  const Handle<XProjShadow> shadows = XProjShadow::scene();
  if (!shadows) return;
  m_shadowVisibleTemp = shadows->shadowVisible();
  shadows->set_shadowVisible(false);
}

void TalkBackground::OnPostRender() {
  m_AwaitsPicture = false;
  if (const Handle<XProjShadow> shadows = XProjShadow::scene())
    shadows->set_shadowVisible(m_shadowVisibleTemp);
  if (rawImage) rawImage->set_color(rawImage->color().WithAlpha(1));
}

void TalkBackground::OnDestroy() {
  // The camera lets go of the texture before it is destroyed.
  if (camera) Destroy(std::exchange(camera->targetTexture, nullptr));
}

}  // namespace waystone
