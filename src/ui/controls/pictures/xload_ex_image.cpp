/*
 * Fetches a local picture through a file request, decodes it, and gives the texture to the
 * callback and then a sprite of it to the image.
 */
#include "ui/controls/pictures/xload_ex_image.h"

#include "engine/base/log.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/render/textures/sprite.h"
#include "engine/web/web_request.h"

namespace waystone {

void XLoadExImage::StartLoadImage(const std::optional<std::string>& imagePath) {
  if (!imagePath) return Log::Info("地址为空");
  // A load still waiting for its request is dropped here and never reaches the callback or the
  // image, so an older, slower file cannot replace a newer one.
  StopAllRoutines();
  StartRoutine(LoadImage(*imagePath));
}

Routine XLoadExImage::LoadImage(std::string imagePath) {
  const std::string url = "file://" + imagePath;
  Log::Info("imagePath:" + url);
  Log::Info("www开始加载");
  const std::shared_ptr<WebRequest> request = WebRequest::Get(url);
  co_await request->Send();
  if (request->error().empty()) {
    const Ref<Texture2D> texture = MakeAsset<Texture2D>(1, 1);
    if (texture->LoadImage(request->bytes())) {
      if (loadComplete) loadComplete(texture);
      if (loadImage) loadImage->set_sprite(MakeAsset<Sprite>(*texture));
    } else {
      Log::Error(imagePath + " is no picture that can be shown");
    }
  } else {
    Log::Info(request->error());
  }
  request->Release();
  Log::Info("www加载完成");
}

}  // namespace waystone
