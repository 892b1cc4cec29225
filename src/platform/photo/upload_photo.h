#pragma once

#include <string>

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/objects/scene_object.h"
#include "engine/render/textures/texture.h"
#include "platform/android/android_layer.h"

namespace waystone {

/// Takes a photo or picks one from the gallery through the Android layer's photo manager, which
/// uploads it to storage with credentials fetched here; the scripts learn the picture's address.
/// Also loads local pictures and finds the JPEG quality that brings a texture under a size.
/// Credentials are handed on and never logged or kept. Main thread only.
class UploadPhoto : public Component, public AndroidMessageReceiver {
 public:
  using LoadComplete = Callback<void(Ref<Texture2D>, const std::string&)>;
  static constexpr int c_CredentialTimeoutMs = 3000;
  static constexpr int c_StartQuality = 75;
  static constexpr int c_QualityStep = 5;

  // Each keeps `func` for the picture loader. A failure on the Android side calls `exception`
  // and is passed on.
  void OpenCamera(LoadComplete func, Callback<void()> exception);
  void OpenCameraEditor(LoadComplete func, Callback<void()> exception) {
    OpenCamera(std::move(func), std::move(exception));
  }
  void OpenAlbum(LoadComplete func, Callback<void()> exception);
  void OpenAlbumEditor(LoadComplete func, Callback<void()> exception);

  /// The photo manager's message with the chosen picture.
  void GetImagePath(const std::string& imagePath);
  /// Loads a local picture into a texture, and into `img` when it is set.
  Routine LoadImage(std::string imagePath);
  /// Nil for text that is no Base64 picture in PNG or JPEG.
  static Ref<Texture2D> Base64ToTexter2d(const std::string& Base64STR);
  /// Reports through `CompressFunc` the highest quality, in steps of 5 from 75, whose JPEG is at
  /// most `limitI` bytes; 0 when none is. One step a frame.
  void CompressTexture(Handle<Texture2D> texture, int limitI);
  void StopCompress() { StopAllRoutines(); }

  bool OnAndroidMessage(std::string_view method, const std::string& text) override;

  Callback<void(const std::string&)> onCompleteCallBack;
  Event<int> CompressFunc;
  LoadComplete loadComplete;
  std::string pictureName;
  Handle<ImageGraphic> img;
  std::string className = "com.manager.PhotoManager";
  std::string imagePathPhoto;

 private:
  void OnDestroy() override;
  void OpenWith(const char* method, const char* logLine, bool askPermissions, LoadComplete func,
                const Callback<void()>& exception);
  void Upload(const std::string& reply) const;
  Routine compressJPG(Handle<Texture2D> texture, int limitI);
};

}  // namespace waystone
