/*
 * Takes a screenshot at the end of a frame, keeps it as the current capture, and turns it into a
 * sprite or a PNG file on request. The capture in `curCapturer` is the state the methods share:
 * the routine sets it, `GetScreenCapturer` reads it, and saving or clearing drops it. File names
 * pass through `GetImagePath`, which refuses those that leave the photograph folder.
 */
#include "ui/controls/pictures/image_extension_util.h"

#include <filesystem>

#include "core/config/asset_define.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/objects/destruction.h"
#include "engine/render/screen.h"
#include "engine/render/textures/image.h"
#include "engine/render/textures/sprite.h"
#include "ui/controls/pictures/picture_paths.h"

namespace waystone {
namespace {

constexpr std::string_view c_ObjectName = "ImageExtensionUtil";

std::string Described(const Ref<Texture2D>& capture) {
  return capture ? Format("{0} {1}x{2}", capture->name(), capture->width(), capture->height()) : "null";
}

}  // namespace

std::string ImageExtensionUtil::PhotographsPath() {
  // The folder constant brings both slashes: a data path of "/save" gives "/save/Photographs/".
  return AssetDefine::persistentDataPath() + PhotographFolder;
}

Handle<ImageExtensionUtil> ImageExtensionUtil::instance() {
  Initialize();
  return m_instance;
}

void ImageExtensionUtil::Initialize() {
  if (m_instance) return;
  // An object of this name already in the scene is reused, and the component is added only if it
  // lacks one, so repeated calls do not pile up instances.
  Handle<SceneObject> holder = SceneObject::Find(c_ObjectName);
  if (!holder) holder = &SceneObject::CreateService(std::string(c_ObjectName));
  m_instance = holder->GetOrAddComponent<ImageExtensionUtil>();
}

void ImageExtensionUtil::ApplyScreenCapturer(const std::string& name) {
  StartRoutine(ApplyCapturerImage(name));
}

Routine ImageExtensionUtil::ApplyCapturerImage(std::string name) {
  Log::Info("截屏开始：" + name);
  // The screen holds the whole picture only once the frame is drawn. `name` is taken by value
  // because the routine outlives the caller's string.
  co_await EndOfFrame();
  Image picture = Screen::Capture();
  picture.MakeOpaque();
  curCapturer = MakeAsset<Texture2D>(picture, true);
  curCapturer->set_name(name);
  // Fired last, so a handler can fetch or save the capture straight away.
  if (onCaptureEvent) onCaptureEvent(name);
}

Ref<Sprite> ImageExtensionUtil::GetScreenCapturer() const {
  Log::Info("GetScreenCapturer: " + Described(curCapturer));
  if (!curCapturer) return nullptr;
  const Vector2 size = curCapturer->size();
  return MakeAsset<Sprite>(*curCapturer, Rect{0, 0, size.x, size.y}, Vector2{0.5f, 0.5f});
}

void ImageExtensionUtil::CacheScreenCapturer(const std::string& name) {
  Log::Info("CacheScreenCapturer: " + Described(curCapturer));
  if (!curCapturer) return;
  // Resolved first, so a refused name raises its error before a folder is made or the capture is
  // touched.
  const std::string path = GetImagePath(name);
  std::filesystem::create_directories(PhotographsPath());
  Log::Info("path: " + path);
  ReplaceFile(path, AsText(curCapturer->ReadImage().EncodePng()));
  Destroy(curCapturer);
  curCapturer = nullptr;
}

void ImageExtensionUtil::ClearCapturer() {
  curCapturer = nullptr;
  onCaptureEvent = nullptr;
}

std::string ImageExtensionUtil::GetImagePath(const std::string& name) {
  return PathInsideFolder(PhotographsPath(), name);
}

std::string ImageExtensionUtil::GetExsitImagePath(const std::string& name) {
  const std::string path = GetImagePath(name);
  return FileExists(path) ? path : "";
}

}  // namespace waystone
