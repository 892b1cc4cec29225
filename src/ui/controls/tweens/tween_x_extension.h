#pragma once

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {

/// The tweens that widgets need beyond the engine's.
class TweenXExtension {
 public:
  /// A typewriter, from the text that it has.
  static TweenPtr TweenText(XRichText& target, std::string endValue, float duration,
                            bool richTextEnabled = true, ScrambleMode scrambleMode = ScrambleMode::None,
                            std::string scrambleChars = {});
  /// Counts in whole numbers. It kills the text's tweens, but is not one of them: two counts run side by
  /// side.
  static void TweenFloatText(Handle<XRichText> tweenText, float from, float to, float duration = 0.2f,
                             Callback<void()> action = nullptr);

  // One Euler angle of the world rotation.
  static TweenPtr TweenRotateX(Transform& target, float endValue, float duration,
                               RotateMode mode = RotateMode::Fast);
  static TweenPtr TweenRotateY(Transform& target, float endValue, float duration,
                               RotateMode mode = RotateMode::Fast);
  static TweenPtr TweenRotateZ(Transform& target, float endValue, float duration,
                               RotateMode mode = RotateMode::Fast);
  // These drive the world rotation too; only the two angles that stay are read from the local one.
  static TweenPtr TweenLocalRotateX(Transform& target, float endValue, float duration,
                                    RotateMode mode = RotateMode::Fast);
  static TweenPtr TweenLocalRotateY(Transform& target, float endValue, float duration,
                                    RotateMode mode = RotateMode::Fast);
  static TweenPtr TweenLocalRotateZ(Transform& target, float endValue, float duration,
                                    RotateMode mode = RotateMode::Fast);

  /// After a delay. It has no target: only killing the result cancels it.
  static TweenPtr TweenSetActive(SceneObject& target, bool value, float duration);
  /// Those whose target is the object itself, not one of its components. Returns how many.
  static int TweenKill(SceneObject& target, bool complete = false) { return Tweens::Kill(target, complete); }
};

}  // namespace waystone
