#include "engine/reflect/describe.h"
#include "ui/controls/tweens/show_tweens.h"
#include "ui/controls/tweens/tween_debug_helper.h"
#include "ui/controls/tweens/tween_x_extension.h"

namespace waystone {

BINDINGS(WidgetTweens) {
  using X = TweenXExtension;

  registry.Class<X>("TweenXExtension")
      .Extension("TweenText", &X::TweenText, Defaults(true, ScrambleMode::None, ""))
      .Extension("TweenFloatText", &X::TweenFloatText, Defaults(0.2f, nullptr))
      .Extension("TweenRotateX", &X::TweenRotateX, Defaults(RotateMode::Fast))
      .Extension("TweenRotateY", &X::TweenRotateY, Defaults(RotateMode::Fast))
      .Extension("TweenRotateZ", &X::TweenRotateZ, Defaults(RotateMode::Fast))
      .Extension("TweenLocalRotateX", &X::TweenLocalRotateX, Defaults(RotateMode::Fast))
      .Extension("TweenLocalRotateY", &X::TweenLocalRotateY, Defaults(RotateMode::Fast))
      .Extension("TweenLocalRotateZ", &X::TweenLocalRotateZ, Defaults(RotateMode::Fast))
      .Extension("TweenSetActive", &X::TweenSetActive)
      .Extension("TweenKill", &X::TweenKill, Defaults(false));

  registry.Class<Delay, Component>("Delay")
      .Field("delayTime", &Delay::delayTime, Stored)
      .Method("TriggerDelay", &Delay::TriggerDelay);

  registry.Class<TweenMove, Component>("TweenMove")
      .Field("startV3", &TweenMove::startV3, Stored)
      .Field("endV3", &TweenMove::endV3, Stored)
      .Field("duration", &TweenMove::duration, Stored);

  registry.Class<TweenMoveAndScale, Component>("TweenMoveAndScale")
      .Field("startV3", &TweenMoveAndScale::startV3, Stored)
      .Field("endV3", &TweenMoveAndScale::endV3, Stored)
      .Field("moveDuration", &TweenMoveAndScale::moveDuration, Stored)
      .Field("moveCurve", &TweenMoveAndScale::moveCurve, Stored)
      .Field("startScale", &TweenMoveAndScale::startScale, Stored)
      .Field("endScale", &TweenMoveAndScale::endScale, Stored)
      .Field("scaleDuration", &TweenMoveAndScale::scaleDuration, Stored)
      .Field("scaleCurve", &TweenMoveAndScale::scaleCurve, Stored);

  registry.Class<TweenDebugHelper, Component>("TweenDebugHelper")
      .Method("CheckActiveTween", &TweenDebugHelper::CheckActiveTween)
      .Method("CheckIsChild", &TweenDebugHelper::CheckIsChild);
}

}  // namespace waystone
