#pragma once

#include <string>

#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class Sprite;
class Texture2D;

/// Captures the screen, shows the capture as a sprite and saves it as a PNG file in the save folder's
/// "Photographs" folder. One instance lives for the whole run. Main thread only.
class ImageExtensionUtil final : public Component {
 public:
  static inline const std::string PhotographFolder = "/Photographs/";
  static std::string PhotographsPath();

  /// Made by the first use.
  static Handle<ImageExtensionUtil> instance();
  static void Initialize();

  /// Captures the frame being drawn, once it is drawn, and then fires `onCaptureEvent(name)`. A capture
  /// not yet saved or cleared is dropped.
  void ApplyScreenCapturer(const std::string& name);
  /// Null without a capture.
  Ref<Sprite> GetScreenCapturer() const;
  /// Saves the capture under that name, replacing a file there, and lets go of it. The name must stay
  /// inside the folder: one that leaves it is an error, and the capture is kept.
  void CacheScreenCapturer(const std::string& name);
  /// Lets go of the capture and of `onCaptureEvent`.
  void ClearCapturer();
  /// The same rule for the name as CacheScreenCapturer.
  static std::string GetImagePath(const std::string& name);
  /// Empty when no file is there.
  static std::string GetExsitImagePath(const std::string& name);

  Ref<Texture2D> curCapturer;
  Callback<void(std::string)> onCaptureEvent;

 private:
  void OnDestroy() override { ClearCapturer(); }
  Routine ApplyCapturerImage(std::string name);

  static inline Handle<ImageExtensionUtil> m_instance;
};

}  // namespace waystone
