/*
 * Describes the tween components and the static tween helpers to the reflection registry, so that
 * they can be reached by name. Each chain ties a string to a C++ member: renaming the member
 * breaks the build here, while changing the string compiles and shows only where the old name is
 * looked up. Field exposes the data member itself, so a write runs no code of the class, whereas
 * Property goes through accessor functions. Defaults supplies trailing arguments that a caller
 * leaves out. Settings carry the Stored flag, and working state such as coutAlpha goes without it.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/tweens/repeating_tweens.h"
#include "ui/controls/tweens/sequence_tweens.h"
#include "ui/controls/tweens/show_tweens.h"
#include "ui/controls/tweens/start_end_tweens.h"
#include "ui/controls/tweens/tween_debug_helper.h"
#include "ui/controls/tweens/tween_x_extension.h"
#include "ui/controls/tweens/xsimple_tween.h"

namespace waystone {

BINDINGS(WidgetTweens) {
  using X = TweenXExtension;

  // These are static functions that take their target first, as in TweenRotateZ(transform(), 0,
  // 0.2f, RotateMode::Fast), so no component base is named. A caller of a rotation may stop after
  // the duration and gets Fast. TweenSetActive has no defaults, so all its arguments must be
  // given.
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

  // Only data is registered here, so this component can be set up by name but has no method to
  // start it by name.
  registry.Class<TweenMove, Component>("TweenMove")
      .Field("startV3", &TweenMove::startV3, Stored)
      .Field("endV3", &TweenMove::endV3, Stored)
      .Field("duration", &TweenMove::duration, Stored);

  // Move and scale have separate durations and curves. To keep both equally long, change
  // moveDuration and scaleDuration together.
  registry.Class<TweenMoveAndScale, Component>("TweenMoveAndScale")
      .Field("startV3", &TweenMoveAndScale::startV3, Stored)
      .Field("endV3", &TweenMoveAndScale::endV3, Stored)
      .Field("moveDuration", &TweenMoveAndScale::moveDuration, Stored)
      .Field("moveCurve", &TweenMoveAndScale::moveCurve, Stored)
      .Field("startScale", &TweenMoveAndScale::startScale, Stored)
      .Field("endScale", &TweenMoveAndScale::endScale, Stored)
      .Field("scaleDuration", &TweenMoveAndScale::scaleDuration, Stored)
      .Field("scaleCurve", &TweenMoveAndScale::scaleCurve, Stored);

  // Only methods are registered, so this component adds no Stored data.
  registry.Class<TweenDebugHelper, Component>("TweenDebugHelper")
      .Method("CheckActiveTween", &TweenDebugHelper::CheckActiveTween)
      .Method("CheckIsChild", &TweenDebugHelper::CheckIsChild);
}

BINDINGS(SelfPlayingTweens) {
  using Move = XSimpleMove;
  // The loop kind is registered as "LoopType" although the member is loopType, so a lookup has to
  // use the capital letter; XAlphaFade, XEffectTween and XScaleTween register it as "loopType".
  // Play may be called without its argument, which is then null.
  registry.Class<Move, Component>("XSimpleMove")
      .Field("animCurve", &Move::animCurve, Stored)
      .Field("m_easeType", &Move::m_easeType, Stored)
      .Field("m_ease", &Move::m_ease, Stored)
      .Field("startPos", &Move::startPos, Stored)
      .Field("endPos", &Move::endPos, Stored)
      .Field("duration", &Move::duration, Stored)
      .Field("delay", &Move::delay, Stored)
      .Field("playAutomatically", &Move::playAutomatically, Stored)
      .Field("isLoop", &Move::isLoop, Stored)
      .Field("loopTimes", &Move::loopTimes, Stored)
      .Field("LoopType", &Move::loopType, Stored)
      .Method("Play", &Move::Play, Defaults(nullptr))
      .Method("Stop", &Move::Stop)
      .Method("ResetEx", &Move::ResetEx);
  // Values are listed by hand and the compiler does not notice an omission: a new EaseType has no
  // registered name until it gets a line here.
  registry.Enum<Move::EaseType>("XSimpleMove.EaseType")
      .Value("tweenEase", Move::EaseType::tweenEase)
      .Value("animCurve", Move::EaseType::animCurve);

  // Three fields combine Stored with Private, unlike the fields of the same names in XAlphaBreath.
  // Private is a mark for the registry: taking the member's address still needs C++ access from
  // this block. Play has no default here, in contrast to XSimpleMove.
  registry.Class<XAlphaFade, Component>("XAlphaFade")
      .Field("playAutomatically", &XAlphaFade::playAutomatically, Stored)
      .Field("alphaTween", &XAlphaFade::alphaTween, Stored)
      .Field("duration", &XAlphaFade::duration, Stored)
      .Field("delay", &XAlphaFade::delay, Stored)
      .Field("interactable", &XAlphaFade::interactable, Stored | Private)
      .Field("blocksRaycasts", &XAlphaFade::blocksRaycasts, Stored | Private)
      .Field("ignoreParentGroups", &XAlphaFade::ignoreParentGroups, Stored | Private)
      .Field("loopType", &XAlphaFade::loopType, Stored)
      .Field("loopTimes", &XAlphaFade::loopTimes, Stored)
      .Field("onCompleteOnceCall", &XAlphaFade::onCompleteOnceCall)
      .Method("Play", &XAlphaFade::Play)
      .Method("ResetEx", &XAlphaFade::ResetEx);

  using Effect = XEffectTween;
  // The repeat count is called loops here and in XScaleTween, but loopTimes in XSimpleMove and
  // XAlphaFade. Code that sets several kinds of tween by field name has to know both. There is a
  // Stop but no ResetEx.
  registry.Class<Effect, Component>("XEffectTween")
      .Field("effectType", &Effect::effectType, Stored)
      .Field("easeType", &Effect::easeType, Stored)
      .Field("animCurve", &Effect::animCurve, Stored)
      .Field("ease", &Effect::ease, Stored)
      .Field("effectRect", &Effect::effectRect, Stored)
      .Field("duration", &Effect::duration, Stored)
      .Field("delay", &Effect::delay, Stored)
      .Field("loops", &Effect::loops, Stored)
      .Field("loopType", &Effect::loopType, Stored)
      .Field("startVect", &Effect::startVect, Stored)
      .Field("endVect", &Effect::endVect, Stored)
      .Field("playAutomatically", &Effect::playAutomatically, Stored)
      .Method("Play", &Effect::Play, Defaults(nullptr))
      .Method("Stop", &Effect::Stop);
  registry.Enum<Effect::EffectType>("XEffectTween.EffectType")
      .Value("rock", Effect::EffectType::rock)
      .Value("translate", Effect::EffectType::translate);

  // The curve is registered as animationCurve, where XSimpleMove, XEffectTween and XFlickerTween
  // say animCurve. Play and DoPlay are separate entries, so a caller by name must pick the one it
  // means. No method here has defaults.
  registry.Class<XScaleTween, Component>("XScaleTween")
      .Field("m_ease", &XScaleTween::m_ease, Stored)
      .Field("startValue", &XScaleTween::startValue, Stored)
      .Field("endValue", &XScaleTween::endValue, Stored)
      .Field("duration", &XScaleTween::duration, Stored)
      .Field("delay", &XScaleTween::delay, Stored)
      .Field("loops", &XScaleTween::loops, Stored)
      .Field("loopType", &XScaleTween::loopType, Stored)
      .Field("playAutomatically", &XScaleTween::playAutomatically, Stored)
      .Field("useCustomCurve", &XScaleTween::useCustomCurve, Stored)
      .Field("animationCurve", &XScaleTween::animationCurve, Stored)
      .Method("Play", &XScaleTween::Play)
      .Method("DoPlay", &XScaleTween::DoPlay)
      .Method("Stop", &XScaleTween::Stop)
      .Method("ResetEx", &XScaleTween::ResetEx)
      .Method("SetPivot", &XScaleTween::SetPivot);

  // There is no delay, loops or loopType here, so code shared with XScaleTween must not expect
  // them.
  registry.Class<XSizeDataTween, Component>("XSizeDataTween")
      .Field("m_ease", &XSizeDataTween::m_ease, Stored)
      .Field("startValue", &XSizeDataTween::startValue, Stored)
      .Field("endValue", &XSizeDataTween::endValue, Stored)
      .Field("duration", &XSizeDataTween::duration, Stored)
      .Field("playAutomatically", &XSizeDataTween::playAutomatically, Stored)
      .Method("Play", &XSizeDataTween::Play)
      .Method("Stop", &XSizeDataTween::Stop)
      .Method("ResetEx", &XSizeDataTween::ResetEx);

  // The last three fields are working state that OnUpdate rewrites, hence no Stored flag. The
  // field speed is a length of time, not a rate: OnUpdate divides the elapsed seconds by it, so 2
  // means a fade of two seconds in each direction and a larger value is slower.
  registry.Class<XAlphaBreath, Component>("XAlphaBreath")
      .Field("alphaTween", &XAlphaBreath::alphaTween, Stored)
      .Field("speed", &XAlphaBreath::speed, Stored)
      .Field("delay", &XAlphaBreath::delay, Stored)
      .Field("interactable", &XAlphaBreath::interactable, Stored)
      .Field("blocksRaycasts", &XAlphaBreath::blocksRaycasts, Stored)
      .Field("ignoreParentGroups", &XAlphaBreath::ignoreParentGroups, Stored)
      .Field("coutAlpha", &XAlphaBreath::coutAlpha)
      .Field("isforward", &XAlphaBreath::isforward)
      .Field("timeintal", &XAlphaBreath::timeintal);

  // callduration and tweenTranss are results of getTweenTrans, so a value written to them lasts
  // only until its next call. PlayAutoAnim collects the children once; after children are added or
  // removed, or delayduration or callLerp change, call getTweenTrans again by name.
  registry.Class<XAutoTween, Component>("XAutoTween")
      .Field("minPercentage", &XAutoTween::minPercentage, Stored)
      .Field("maxPercentage", &XAutoTween::maxPercentage, Stored)
      .Field("duration", &XAutoTween::duration, Stored)
      .Field("delayduration", &XAutoTween::delayduration, Stored)
      .Field("callLerp", &XAutoTween::callLerp, Stored)
      .Field("callduration", &XAutoTween::callduration)
      .Field("tweenTranss", &XAutoTween::tweenTranss)
      .Method("getTweenTrans", &XAutoTween::getTweenTrans)
      .Method("PlayAutoAnim", &XAutoTween::PlayAutoAnim)
      .Method("StopPlay", &XAutoTween::StopPlay);

  using Flicker = XFlickerTween;
  // m_MoveStatu is exposed but its two timers are not, so writing it changes the phase without
  // restarting the time already counted. PlayEffct advances one frame and OnUpdate already calls
  // it in Code mode; an extra call by name would count that frame twice. Reset has no default for
  // its replay argument.
  registry.Class<Flicker, Component>("XFlickerTween")
      .Field("animCurve", &Flicker::animCurve, Stored)
      .Field("m_Angle", &Flicker::m_Angle, Stored)
      .Field("m_SpaceTime", &Flicker::m_SpaceTime, Stored)
      .Field("m_WaitTime", &Flicker::m_WaitTime, Stored)
      .Field("m_Speed", &Flicker::m_Speed, Stored)
      .Field("m_DealType", &Flicker::m_DealType, Stored)
      .Field("autoPlay", &Flicker::autoPlay, Stored)
      .Field("m_MoveStatu", &Flicker::m_MoveStatu)
      .Method("Play", &Flicker::Play)
      .Method("Reset", &Flicker::Reset)
      .Method("PlayEffct", &Flicker::PlayEffct);
  // With Code the angle is computed in each update; with Curve an endless tween drives it, started
  // from OnEnable when autoPlay is set.
  registry.Enum<Flicker::DealType>("XFlickerTween.DealType")
      .Value("Code", Flicker::DealType::Code)
      .Value("Curve", Flicker::DealType::Curve);
  // The spelling "Runing" is part of the registered name, so lookups have to use it as it stands.
  registry.Enum<Flicker::MoveStatu>("XFlickerTween.MoveStatu")
      .Value("Runing", Flicker::MoveStatu::Runing)
      .Value("Wait", Flicker::MoveStatu::Wait);

  using Cyclic = XCyclicRotation;
  // The four poses are reachable in two ways that differ. Writing a field such as m_endRotation
  // only stores the value, while writing the property EndRotation also starts a new leg through
  // its setter. m_recordCount is the running count of finished or returning cycles, so it has no
  // Stored flag.
  registry.Class<Cyclic, Component>("XCyclicRotation")
      .Field("m_startRotation", &Cyclic::m_startRotation, Stored)
      .Field("m_endRotation", &Cyclic::m_endRotation, Stored)
      .Field("m_startPosition", &Cyclic::m_startPosition, Stored)
      .Field("m_endPosition", &Cyclic::m_endPosition, Stored)
      .Field("m_duration", &Cyclic::m_duration, Stored)
      .Field("m_ease", &Cyclic::m_ease, Stored)
      .Field("m_cycleCount", &Cyclic::m_cycleCount, Stored)
      .Field("m_recordCount", &Cyclic::m_recordCount)
      .Field("m_rotationTarget", &Cyclic::m_rotationTarget, Stored)
      .Property("StartRotation", &Cyclic::StartRotation, &Cyclic::set_StartRotation)
      .Property("EndRotation", &Cyclic::EndRotation, &Cyclic::set_EndRotation)
      .Property("StartPosition", &Cyclic::StartPosition, &Cyclic::set_StartPosition)
      .Property("EndPosition", &Cyclic::EndPosition, &Cyclic::set_EndPosition);

  using Orbit = XRotationMove;
  // angle and isturn are the running position on the path and are not Stored. Changing
  // motiontype_m while it runs keeps the angle, so the new path starts from there. The object in
  // obj is destroyed together with the component, so do not share it.
  registry.Class<Orbit, Component>("XRotationMove")
      .Field("obj", &Orbit::obj, Stored)
      .Field("Point", &Orbit::Point, Stored)
      .Field("Circular_R", &Orbit::Circular_R, Stored)
      .Field("Ellipse_a", &Orbit::Ellipse_a, Stored)
      .Field("Ellipse_b", &Orbit::Ellipse_b, Stored)
      .Field("speed", &Orbit::speed, Stored)
      .Field("motiontype_m", &Orbit::motiontype_m, Stored)
      .Field("angle", &Orbit::angle)
      .Field("isturn", &Orbit::isturn);
  // None stops the movement and leaves obj where it is.
  registry.Enum<Orbit::motiontype>("XRotationMove.motiontype")
      .Value("None", Orbit::motiontype::None)
      .Value("HalfEllipse", Orbit::motiontype::HalfEllipse)
      .Value("Ellipse", Orbit::motiontype::Ellipse)
      .Value("Circle", Orbit::motiontype::Circle);

  using Shader = XSimpleTween;
  // Each setting is both a Stored field and a property; prefer the property where the accessor's
  // work is wanted, since a field write bypasses it. graphic has only a getter and cannot be set
  // by name, and material has no Stored flag.
  registry.Class<Shader, Component>("XSimpleTween")
      .Field("material", &Shader::material)
      .Field("m_GroupName", &Shader::m_GroupName, Stored)
      .Field("m_TweenType", &Shader::m_TweenType, Stored)
      .Field("m_IncludeChild", &Shader::m_IncludeChild, Stored)
      .Field("m_OffsetX", &Shader::m_OffsetX, Stored)
      .Field("m_OffsetY", &Shader::m_OffsetY, Stored)
      .Field("m_SpeedMove", &Shader::m_SpeedMove, Stored)
      .Field("m_SpeedFade", &Shader::m_SpeedFade, Stored)
      .Property("graphic", &Shader::graphic)
      .Property("tweenType", &Shader::tweenType, &Shader::set_tweenType)
      .Property("speedMove", &Shader::speedMove, &Shader::set_speedMove)
      .Property("speedFade", &Shader::speedFade, &Shader::set_speedFade)
      .Property("offsetX", &Shader::offsetX, &Shader::set_offsetX)
      .Property("offsetY", &Shader::offsetY, &Shader::set_offsetY);
  registry.Enum<Shader::TweenType>("XSimpleTween.TweenType")
      .Value("MoveX", Shader::TweenType::MoveX)
      .Value("MoveY", Shader::TweenType::MoveY)
      .Value("Fade", Shader::TweenType::Fade);

  // PlayFlyAnim may be called without its argument, which is then null. getTweenTrans shares its
  // name with the method of XAutoTween, but each is registered on its own class.
  registry.Class<XFlyTween, Component>("XFlyTween")
      .Field("point", &XFlyTween::point, Stored)
      .Field("origin", &XFlyTween::origin, Stored)
      .Field("rotateduration", &XFlyTween::rotateduration, Stored)
      .Field("rotateStartVecter", &XFlyTween::rotateStartVecter, Stored)
      .Field("rotateEndVecter", &XFlyTween::rotateEndVecter, Stored)
      .Field("moveduration", &XFlyTween::moveduration, Stored)
      .Field("delayinterval", &XFlyTween::delayinterval, Stored)
      .Field("offsetList", &XFlyTween::offsetList, Stored)
      .Method("getTweenTrans", &XFlyTween::getTweenTrans)
      .Method("PlayFlyAnim", &XFlyTween::PlayFlyAnim, Defaults(nullptr));

  using Promote = XFightPromote;
  // Fading in and fading out each have a time and a delay of their own, and the text and the move
  // have separate times, so a change to the total length may touch several fields.
  registry.Class<Promote, Component>("XFightPromote")
      .Field("rootGroup", &Promote::rootGroup, Stored)
      .Field("tweenText", &Promote::tweenText, Stored)
      .Field("point", &Promote::point, Stored)
      .Field("startTans", &Promote::startTans, Stored)
      .Field("baoGuang", &Promote::baoGuang, Stored)
      .Field("border", &Promote::border, Stored)
      .Field("m_FadeInTime", &Promote::m_FadeInTime, Stored)
      .Field("m_FadeInDelayTime", &Promote::m_FadeInDelayTime, Stored)
      .Field("m_TextTime", &Promote::m_TextTime, Stored)
      .Field("m_FadeOutTime", &Promote::m_FadeOutTime, Stored)
      .Field("m_FadeOutDelayTime", &Promote::m_FadeOutDelayTime, Stored)
      .Field("m_moveTime", &Promote::m_moveTime, Stored)
      .Method("PromoteAnim", &Promote::PromoteAnim, Defaults(nullptr));
}

}  // namespace waystone
