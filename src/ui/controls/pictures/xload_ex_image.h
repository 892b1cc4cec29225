#pragma once

#include <optional>
#include <string>

#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class ImageGraphic;
class Texture2D;

/// Loads a local picture file, picked by the player, by its absolute path, and hands it to a callback
/// and to an image. Only the last load started counts. Main thread only.
class XLoadExImage final : public Component {
 public:
  using LoadComplete = Callback<void(Handle<Texture2D>)>;

  /// A missing path is logged and does nothing.
  void StartLoadImage(const std::optional<std::string>& imagePath);
  Routine LoadImage(std::string imagePath);

  LoadComplete loadComplete;
  Handle<ImageGraphic> loadImage;

 private:
  void OnDestroy() override { StopAllRoutines(); }
};

}  // namespace waystone
