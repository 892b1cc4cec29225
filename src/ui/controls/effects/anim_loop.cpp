/*
 * Builds one endless tween at the first enable and keeps it, so that later enabling and disabling
 * only play and pause it. Its end value is fixed when it is built; changes to the fields take
 * effect through InitAnim, which kills it and builds another.
 */
#include "ui/controls/effects/anim_loop.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace waystone {

void AnimLoop::OnEnable() {
  if (!tweener) tweener = MakeTween();
  if (tweener) tweener->Play();
}

void AnimLoop::OnDisable() {
  if (tweener) tweener->Pause();
}

void AnimLoop::OnDestroy() { KillTween(); }

void AnimLoop::InitAnim() {
  KillTween();
  // KillTween has set tweener to null, so this builds a new one and plays it.
  OnEnable();
}

void AnimLoop::KillTween() {
  if (tweener) tweener->Kill(false);
  tweener = nullptr;
}

TweenPtr AnimLoop::MakeTween() {
  if (!animGo) animGo = transform();
  if (!animImage) animImage = GetComponent<ImageGraphic>();
  TweenPtr tween;
  switch (m_AnimLoopType) {
    case AnimLoopType::MoveX:
      // From x = 10 the default offset of -6 gives an end value of 4.
      tween = TransformTweens::LocalMoveAxis(*animGo, 0, animGo->localPosition().x + offset, time);
      break;
    case AnimLoopType::MoveY:
      tween = TransformTweens::LocalMoveAxis(*animGo, 1, animGo->localPosition().y + offset, time);
      break;
    case AnimLoopType::RotateZ: {
      Vector3 angles = animGo->localEulerAngles();
      angles.z += offset;
      tween = TransformTweens::LocalRotate(*animGo, angles, time, RotateMode::Fast);
      break;
    }
    case AnimLoopType::Fade:
      if (!animImage) throw Error("AnimLoop on \"" + sceneObject().name() + "\" fades, but has no image");
      tween = GraphicTweens::Tint(*animImage, end_color, time);
      break;
  }
  tween->SetLoops(-1, looptime);
  tween->Pause();
  return tween;
}

}  // namespace waystone
