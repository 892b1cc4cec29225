/*
 * Renders a camera into a texture cut to the whole-number size of the preview image, and replaces
 * that texture when another size is asked for.
 */
#include "ui/framework/adaptation/adapta_raw_image.h"

namespace waystone {
namespace {

constexpr int c_DepthBits = 24;
constexpr int c_Samples = 2;

}  // namespace

void AdaptaRawImage::OnStart() {
  const Rect rect = PreviewImage->rectTransform().rect();
  SetRenderTexture(Truncate(rect.width), Truncate(rect.height));
}

void AdaptaRawImage::SetRenderTexture(int width, int height) {
  if (width == 0 || height == 0) return ReleaseTexture();
  if (!renderTexture || renderTexture->width() != width || renderTexture->height() != height) {
    ReleaseTexture();
    renderTexture =
        MakeAsset<RenderTexture>(width, height, c_DepthBits, RenderTextureFormat::RGB565, c_Samples);
  }
  PreviewCamera->targetTexture = renderTexture;
  PreviewImage->set_texture(renderTexture);
  PreviewImage->sceneObject().SetActive(true);
}

void AdaptaRawImage::ReleaseTexture() {
  if (!renderTexture) return;
  // The camera lets go of the texture before it is destroyed; at teardown the camera may already
  // be gone.
  if (PreviewCamera) PreviewCamera->targetTexture = nullptr;
  // The member is emptied first, so a second release returns early.
  std::exchange(renderTexture, nullptr)->DestroyImmediate();
}

}  // namespace waystone
