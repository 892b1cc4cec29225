#pragma once

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

/// The splash sequence: the configuration's `m_startScreenImgs`, two seconds each, on black.
class LauncherJugglery : public Component {
 public:
  static void Open();
  /// Also clears `ContinueFun`.
  static void Destroy();
  void StartJugglery() { StartRoutine(StartLogin()); }

  /// Called when the sequence ends.
  static inline Callback<void()> ContinueFun;

 private:
  void OnDestroy() override;

  Routine StartLogin();
  Routine StartSplashscreen();
  Routine ShowSceenImg();
  ImageGraphic& CreatePicture(std::string name);

  static inline Handle<LauncherJugglery> m_Jugglery;

  Handle<ImageGraphic> m_image;
  /// Lies above, and holds the picture before while the next fades in.
  Handle<ImageGraphic> m_imagePre;
  Handle<Camera> m_camera;
};

}  // namespace waystone
