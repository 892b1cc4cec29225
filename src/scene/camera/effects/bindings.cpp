/*
 * Registers the two camera effects, their enums and the cool-down record with the reflection
 * registry. The strings are the names that the registry is given, and they need not match the C++
 * ones, so renaming a member leaves its registered name as it was. Settings carry the Stored flag,
 * while the computed `length` and the run-time `coldDownList` go without it.
 */
#include "engine/reflect/describe.h"
#include "scene/camera/effects/obstacle_fade_out.h"
#include "scene/camera/effects/shake_camera.h"

namespace waystone {

BINDINGS(CameraEffects) {
  using Fade = ObstacleFadeOut;
  using Orient = ShakeCamera::ShakeOrient;

  // The spellings "CameraFowardBase" and "PostionVectorBase" are part of the registered names;
  // correcting one here would change the name for whoever looks it up.
  registry.Enum<Fade::DirectionType>("ObstacleFadeOut.DirectionType")
      .Value("CameraFowardBase", Fade::DirectionType::CameraFowardBase)
      .Value("PostionVectorBase", Fade::DirectionType::PostionVectorBase);

  // A plain record, hence no Component base. The registered "TimeStamp" differs in case from its
  // member `timeStamp`.
  registry.Class<Fade::ColdDownInfo>("ObstacleFadeOut.ColdDownInfo")
      .Field("renderer", &Fade::ColdDownInfo::renderer)
      .Field("TimeStamp", &Fade::ColdDownInfo::timeStamp);

  registry.Class<Fade, Component>("ObstacleFadeOut")
      .Property("length", &Fade::length)
      .Field("RecoverTimeStep", &Fade::RecoverTimeStep, Stored)
      .Field("TriggerInterval", &Fade::TriggerInterval, Stored)
      .Field("coldDownList", &Fade::coldDownList)
      .Field("ExtentsXY", &Fade::ExtentsXY, Stored)
      .Field("lengthOffset", &Fade::lengthOffset, Stored)
      .Field("directionType", &Fade::directionType, Stored)
      .Field("fadeOutDuration", &Fade::fadeOutDuration, Stored)
      .Field("OriginAlpha", &Fade::OriginAlpha, Stored)
      .Field("TargetAlpha", &Fade::TargetAlpha, Stored)
      .Field("target", &Fade::target, Stored)
      .Field("targetLayout", &Fade::targetLayout, Stored)
      .Field("camera", &Fade::camera, Stored);

  // The enum starts at 1, so these stand for 1 to 4 and 0 is no orientation.
  registry.Enum<Orient>("ShakeCamera.ShakeOrient")
      .Value("horizontal", Orient::horizontal)
      .Value("vertical", Orient::vertical)
      .Value("forward", Orient::forward)
      .Value("curve", Orient::curve);

  // The defaults match the last parameters in order: for ShakeScreen they are `offPeriod`,
  // `breset` and `finish`, for ShakeScreenByCurve just `finish`. A change to the end of either
  // signature has to be followed here.
  registry.Class<ShakeCamera, Component>("ShakeCamera")
      .Method("ShakeScreen", &ShakeCamera::ShakeScreen, Defaults(0, false, nullptr))
      .Method("ShakeScreenByCurve", &ShakeCamera::ShakeScreenByCurve, Defaults(nullptr))
      .Method("Simulate", &ShakeCamera::Simulate)
      .Method("StopShaking", &ShakeCamera::StopShaking)
      .Method("Curve_Move", &ShakeCamera::Curve_Move)
      .Method("Motion_OnTweenSet", &ShakeCamera::Motion_OnTweenSet)
      .Method("GetTransform", &ShakeCamera::GetTransform)
      .Field("mShakeOrient", &ShakeCamera::mShakeOrient, Stored)
      .Field("mPeriod", &ShakeCamera::mPeriod, Stored)
      .Field("mOffPeriod", &ShakeCamera::mOffPeriod, Stored)
      .Field("mShakeTime", &ShakeCamera::mShakeTime, Stored)
      .Field("mMaxWave", &ShakeCamera::mMaxWave, Stored)
      .Field("mMinWave", &ShakeCamera::mMinWave, Stored)
      .Field("mbRest", &ShakeCamera::mbRest, Stored)
      .Field("m_CurveId", &ShakeCamera::m_CurveId, Stored)
      .Field("mIsShake", &ShakeCamera::mIsShake, Stored)
      .Field("isSimulate", &ShakeCamera::isSimulate, Stored)
      .Field("m_isLookAtTarget", &ShakeCamera::m_isLookAtTarget, Stored);
}

}  // namespace waystone
