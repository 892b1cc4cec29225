#pragma once

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/tween/tween.h"

namespace waystone {

/// An endless loop on an interface element: it moves along local x or y, turns about local z, or fades
/// its image to a colour, and back or on as `looptime` says. It pauses while disabled, goes on where it
/// paused when enabled again, and is killed with the component.
class AnimLoop final : public Component {
 public:
  enum class AnimLoopType { MoveX = 0, MoveY = 1, Fade = 2, RotateZ = 3 };

  /// Kills the loop and starts a new one from the element's values now.
  void InitAnim();

  TweenPtr tweener;
  Handle<Transform> animGo;
  AnimLoopType m_AnimLoopType = AnimLoopType::MoveX;
  /// Distance, or degrees for RotateZ, from the current value to the loop's end.
  float offset = -6;
  Color end_color = Color::white;
  /// Seconds of one loop.
  float time = 0.8f;
  LoopType looptime = LoopType::Yoyo;
  Handle<ImageGraphic> animImage;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  TweenPtr MakeTween();
  void KillTween();
};

}  // namespace waystone
