/*
 * Registers the picture file image, the local picture loader and the screen capture service with
 * the reflection registry, under the names a lookup must use.
 */
#include "engine/reflect/describe.h"
#include "engine/render/textures/sprite.h"
#include "ui/controls/pictures/image_extension_util.h"
#include "ui/controls/pictures/ximage_file.h"
#include "ui/controls/pictures/xload_ex_image.h"

namespace waystone {

BINDINGS(Pictures) {
  // Only the two folder-based loads are registered; both check the path before `async` picks how
  // the file is read.
  registry.Class<XImageFile, ImageGraphic>("XGUI.XImageFile")
      .Field("async", &XImageFile::async, Stored)
      .Property("visible", &XImageFile::visible, &XImageFile::set_visible)
      .Method("LoadPersistentPath", &XImageFile::LoadPersistentPath)
      .Method("LoadStreamingPath", &XImageFile::LoadStreamingPath);

  registry.Class<XLoadExImage, Component>("XLoadExImage")
      .Field("loadComplete", &XLoadExImage::loadComplete)
      .Field("loadImage", &XLoadExImage::loadImage, Stored)
      .Method("StartLoadImage", &XLoadExImage::StartLoadImage);
  // The calls have an order: `ApplyScreenCapturer` finishes in a later step and reports through
  // `onCaptureEvent`, and only then do `GetScreenCapturer` and `CacheScreenCapturer` have the new
  // picture. Saving lets go of the capture, so a sprite has to be asked for before it.
  registry.Class<ImageExtensionUtil, Component>("ImageExtensionUtil")
      .StaticField("PhotographFolder", &ImageExtensionUtil::PhotographFolder, ReadOnly)
      .StaticProperty("PhotographsPath", &ImageExtensionUtil::PhotographsPath)
      .StaticProperty("instance", &ImageExtensionUtil::instance)
      .Static("Initialize", &ImageExtensionUtil::Initialize)
      .Field("curCapturer", &ImageExtensionUtil::curCapturer)
      .Field("onCaptureEvent", &ImageExtensionUtil::onCaptureEvent)
      .Method("ApplyScreenCapturer", &ImageExtensionUtil::ApplyScreenCapturer)
      .Method("GetScreenCapturer", &ImageExtensionUtil::GetScreenCapturer)
      .Method("CacheScreenCapturer", &ImageExtensionUtil::CacheScreenCapturer)
      .Method("ClearCapturer", &ImageExtensionUtil::ClearCapturer)
      .Static("GetImagePath", &ImageExtensionUtil::GetImagePath)
      .Static("GetExsitImagePath", &ImageExtensionUtil::GetExsitImagePath);
}

}  // namespace waystone
