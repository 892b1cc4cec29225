#pragma once

#include "engine/tween/tweens.h"

namespace waystone {

class CanvasGroup;
class Graphic;
class ImageGraphic;
class Material;
class TextGraphic;

/// Tweens of colours, fills and texts. The target of each is its first argument.
class GraphicTweens {
 public:
  static TweenPtr Tint(Graphic& target, Color end, float duration);
  static TweenPtr Tint(Material& target, Color end, float duration);
  /// The alpha of its colour alone.
  static TweenPtr Fade(Graphic& target, float end, float duration);
  static TweenPtr Fade(CanvasGroup& target, float end, float duration);
  static TweenPtr FillAmount(ImageGraphic& target, float end, float duration);
  static TweenPtr Text(TextGraphic& target, std::string end, float duration,
                       Typewriter::Options options = {});
};

}  // namespace waystone
