/*
 * Reads a picture file from the streaming or the save folder, decodes it into a texture and shows
 * it as this image's sprite. Both public loads meet in `Load`, which checks the path and then
 * follows `async` to the routine or to the blocking read. Either way the bytes end in `ShowBytes`
 * and `CreateSprite`, which switches the image to visible. Until then `OnPopulateMesh` produces an
 * empty mesh.
 */
#include "ui/controls/pictures/ximage_file.h"

#include <future>

#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/graphics/vertex_buffer.h"
#include "engine/device/device.h"
#include "engine/render/textures/sprite.h"
#include "engine/web/transfer.h"
#include "engine/web/web_request.h"
#include "ui/controls/pictures/picture_paths.h"

namespace waystone {

void XImageFile::OnWake() {
  ImageGraphic::OnWake();
  m_Visible = false;
}

void XImageFile::set_visible(bool visible) {
  // `exchange` returns the old state, so the graphic is rebuilt only when the visibility really
  // changes.
  if (std::exchange(m_Visible, visible) != visible) SetAllDirty();
}

void XImageFile::OnPopulateMesh(VertexBuffer& mesh) {
  if (m_Visible) {
    ImageGraphic::OnPopulateMesh(mesh);
  } else {
    mesh.Clear();
  }
}

void XImageFile::LoadStreamingPath(const std::string& path) {
  Load(AssetDefine::streamingAssetsPath(), path, true);
}

void XImageFile::LoadPersistentPath(const std::string& path) {
  Load(AssetDefine::persistentDataPath(), path, false);
}

void XImageFile::Load(const std::string& folder, const std::string& path, bool isStreaming) {
  // An error here stops the load before any reading starts: with the folder "/data", "../a.png" is
  // refused, while "pics/a.png" becomes "/data/pics/a.png".
  const std::string full = PathInsideFolder(folder, path);
  if (async) {
    StartRoutine(LoadAsyncRoutine(full));
  } else {
    LoadSync(full, isStreaming);
  }
}

// On Android the package's files are no plain files, and only a request can read them; it is waited
// for here, on the main thread.
void XImageFile::LoadSync(const std::string& path, bool isStreaming) {
  if (Device::platform == Platform::Android && isStreaming) {
    ReadThroughRequest(path);
  } else if (const std::optional<std::string> bytes = TryReadFile(path)) {
    ShowBytes(*bytes, path);
  }
}

void XImageFile::ReadThroughRequest(const std::string& path) {
  std::string bytes;
  // The worker appends to the caller's `bytes`, so nothing here may read them before `get`
  // returns. `bytes` is declared before the future, whose destructor waits for the worker, so the
  // buffer outlives the thread even when an exception leaves this method. `path` is copied into
  // the worker.
  std::future<Transfer::Result> reading = std::async(std::launch::async, [&bytes, path] {
    return Transfer().Run({.url = path}, [&bytes](std::string_view piece) { bytes.append(piece); });
  });
  while (reading.wait_for(std::chrono::milliseconds(c_PollMilliseconds)) != std::future_status::ready) {
  }
  if (const Transfer::Result result = reading.get(); !result.error.empty()) {
    XLogger::INFO("XImageFile::LoadSync . " + result.error);
    return;
  }
  ShowBytes(bytes, path);
}

Routine XImageFile::LoadAsyncRoutine(std::string path) {
  const std::shared_ptr<WebRequest> request = WebRequest::Get(path);
  co_await request->Send();
  if (!request->error().empty()) {
    XLogger::INFO("XImageFile::LoadAsyncRoutine . " + request->error());
    co_return;
  }
  ShowBytes(request->bytes(), path);
  request->Release();
}

void XImageFile::ShowBytes(const std::string& bytes, std::string_view source) {
  if (!CreateSprite(bytes)) XLogger::ERROR(Format("XImageFile: {0} is no picture that can be shown", source));
}

bool XImageFile::CreateSprite(std::string_view bytes) {
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(4, 4, TextureFormat::DXT1, false);
  // The 4 x 4 size is only a placeholder that decoding replaces, which is why the size is read
  // afterwards. Returning here leaves the former sprite and visibility untouched.
  if (!texture->LoadImage(bytes)) return false;
  texture->Compress(true);
  const Vector2 size = texture->size();
  set_sprite(MakeAsset<Sprite>(*texture, Rect{0, 0, size.x, size.y}, Vector2{0.5f, 0.5f}));
  // Shown only after the sprite is set, so the first visible mesh already has its picture.
  set_visible(true);
  return true;
}

}  // namespace waystone
