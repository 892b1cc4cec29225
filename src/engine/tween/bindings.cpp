/*
 * Gives scripts the tween engine under names such as "Engine.Tween" and "TweenMove". Enums are
 * registered first, then the tween classes, then the extension groups for transforms and graphics.
 * The entries point straight at the C++ functions, except where a small adapter reshapes the
 * arguments. Names here are plain strings, so renaming a C++ function leaves the script name as it
 * was, while changing a parameter list or a default in C++ has to be matched here by hand.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/text/text_graphic.h"
#include "engine/reflect/describe.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace waystone {
namespace {

// Builds the names from family and direction and numbers them by counting, so the order of the
// calls below must be that of the enum Ease. An ease added to one and not to the other shifts the
// number of each name after it, and scripts would then get a different curve without an error.
void DescribeEases(EnumBuilder<Ease> eases) {
  int number = 0;
  // Takes the next number with each call: "Unset" gets 0, "Linear" 1, "InSine" 2, "OutSine" 3 and
  // "InOutSine" 4.
  const auto next = [&](const std::string& name) { eases.Value(name, static_cast<Ease>(number++)); };
  const auto threeWays = [&](const std::string& family) {
    for (const char* way : {"In", "Out", "InOut"}) next(way + family);
  };
  next("Unset");
  next("Linear");
  // Ten families of three take the numbers 2 to 31, ending with "InOutBounce". Eased finds a
  // family by dividing by three, so this order is also that of its table.
  for (const std::string& family : Split("Sine Quad Cubic Quart Quint Expo Circ Elastic Back Bounce", ' '))
    threeWays(family);
  // The plain Flash comes before its three directions: 32, then 33 to 35, which leaves 36 for Zero
  // and 37 for Custom.
  next("Flash");
  threeWays("Flash");
  next("Zero");
  next("Custom");
}

// Spreads the options of a text tween over three separate parameters, so that the registration
// below can give each a default and a script can leave them out from the right. The braces in the
// call fill the options in this same order.
TweenPtr TweenText(Callback<std::string()> get, Callback<void(std::string)> set, std::string end,
                   float duration, bool richText, ScrambleMode scramble, std::string characters) {
  return Tweens::Text(std::move(get), std::move(set), std::move(end), duration,
                      {richText, scramble, std::move(characters)});
}

}  // namespace

BINDINGS(Tweens) {
  DescribeEases(registry.Enum<Ease>("Engine.Ease"));

  registry.Enum<LoopType>("Engine.LoopType")
      .Value("Restart", LoopType::Restart)
      .Value("Yoyo", LoopType::Yoyo)
      .Value("Incremental", LoopType::Incremental);

  registry.Enum<UpdatePhase>("Engine.UpdatePhase")
      .Value("Normal", UpdatePhase::Normal)
      .Value("Late", UpdatePhase::Late)
      .Value("Fixed", UpdatePhase::Fixed)
      .Value("Manual", UpdatePhase::Manual);

  registry.Enum<RotateMode>("Engine.RotateMode")
      .Value("Fast", RotateMode::Fast)
      .Value("FastBeyond360", RotateMode::FastBeyond360)
      .Value("WorldAxisAdd", RotateMode::WorldAxisAdd)
      .Value("LocalAxisAdd", RotateMode::LocalAxisAdd);

  registry.Enum<ScrambleMode>("Engine.ScrambleMode")
      .Value("None", ScrambleMode::None)
      .Value("All", ScrambleMode::All)
      .Value("Uppercase", ScrambleMode::Uppercase)
      .Value("Lowercase", ScrambleMode::Lowercase)
      .Value("Numerals", ScrambleMode::Numerals)
      .Value("Custom", ScrambleMode::Custom);

  // A member pointer carries no default arguments, so Defaults states them again for the last
  // parameters: a tween restarts its loops, follows the time scale and is killed without being
  // completed unless a script says otherwise. SetEase is overloaded, and Taking picks the overload
  // by its parameter type.
  registry.Class<Tween>("Engine.Tween")
      .Method("SetEase", Taking<Ease>(&Tween::SetEase))
      .Method("SetEase", Taking<AnimationCurve>(&Tween::SetEase))
      .Method("SetLoops", &Tween::SetLoops, Defaults(LoopType::Restart))
      .Method("SetUpdate", &Tween::SetUpdate, Defaults(false))
      .Method("Kill", &Tween::Kill, Defaults(false))
      .Method("SetDelay", &Tween::SetDelay)
      .Method("SetTarget", &Tween::SetTarget)
      .Method("OnStart", &Tween::OnStart)
      .Method("OnUpdate", &Tween::OnUpdate)
      .Method("OnStepComplete", &Tween::OnStepComplete)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("OnKill", &Tween::OnKill)
      .Method("Pause", &Tween::Pause)
      .Method("Play", &Tween::Play)
      .Property("isActive", &Tween::isActive)
      .Property("isPlaying", &Tween::isPlaying)
      .Property("isComplete", &Tween::isComplete)
      .Property("target", &Tween::target)
      .Property("duration", &Tween::duration)
      .Property("totalDuration", &Tween::totalDuration);

  // Tween is named as the base, so just the methods that fill a sequence are listed here.
  registry.Class<Sequence, Tween>("Engine.Sequence")
      .Method("Append", &Sequence::Append)
      .Method("Join", &Sequence::Join)
      .Method("Insert", &Sequence::Insert)
      .Method("AppendInterval", &Sequence::AppendInterval)
      .Method("AppendCallback", &Sequence::AppendCallback)
      .Method("InsertCallback", &Sequence::InsertCallback);

  // The entries named "To" share one script name and differ in the type they animate. The one for
  // text goes through TweenText, and its three defaults belong to richText, scramble and
  // characters.
  registry.Class<Tweens>("Engine.Tweens")
      .Static("To", &Tweens::To<float>)
      .Static("To", &Tweens::To<Vector2>)
      .Static("To", &Tweens::To<Vector3>)
      .Static("To", &Tweens::To<Color>)
      .Static("To", &TweenText, Defaults(true, ScrambleMode::None, ""))
      .Static("Value", &Tweens::Value)
      .Static("NewSequence", &Tweens::NewSequence)
      .Static("Pause", &Tweens::Pause)
      .Static("Play", &Tweens::Play)
      .Static("IsTweening", &Tweens::IsTweening)
      .Static("ManualUpdate", &Tweens::ManualUpdate)
      .Static("DelayedCall", &Tweens::DelayedCall, Defaults(false))
      .Static("Kill", &Tweens::Kill, Defaults(false))
      .Static("KillAll", &Tweens::KillAll, Defaults(false))
      .StaticProperty("active", &Tweens::active);

  // Each function takes its transform as the first argument, which is the object the extension is
  // called on. The defaults repeat those in the header: no snapping, RotateMode::Fast and 10
  // subdivisions for a path.
  registry.Class<TransformTweens>("Engine.TransformTweens")
      .Extension("TweenMove", &TransformTweens::Move, Defaults(false))
      .Extension("TweenMoveAxis", &TransformTweens::MoveAxis, Defaults(false))
      .Extension("TweenLocalMove", &TransformTweens::LocalMove, Defaults(false))
      .Extension("TweenLocalMoveAxis", &TransformTweens::LocalMoveAxis, Defaults(false))
      .Extension("TweenLocalJump", &TransformTweens::LocalJump, Defaults(false))
      .Extension("TweenAnchorPosition", &TransformTweens::AnchorPosition, Defaults(false))
      .Extension("TweenAnchorPositionAxis", &TransformTweens::AnchorPositionAxis, Defaults(false))
      .Extension("TweenSizeDelta", &TransformTweens::SizeDelta, Defaults(false))
      .Extension("TweenScale", &TransformTweens::Scale)
      .Extension("TweenScaleAxis", &TransformTweens::ScaleAxis)
      .Extension("TweenRotateQuaternion", &TransformTweens::RotateQuaternion)
      .Extension("TweenLocalRotateQuaternion", &TransformTweens::LocalRotateQuaternion)
      .Extension("TweenRotate", &TransformTweens::Rotate, Defaults(RotateMode::Fast))
      .Extension("TweenLocalRotate", &TransformTweens::LocalRotate, Defaults(RotateMode::Fast))
      .Extension("TweenPath", &TransformTweens::Path, Defaults(10))
      .Extension("TweenLocalPath", &TransformTweens::LocalPath, Defaults(10));

  // Tint and Fade each have two overloads, so a bare address would be ambiguous; the parameter
  // list given to Taking settles which one is meant.
  registry.Class<GraphicTweens>("Engine.GraphicTweens")
      .Extension("TweenColor", Taking<Graphic&, Color, float>(&GraphicTweens::Tint))
      .Extension("TweenColor", Taking<Material&, Color, float>(&GraphicTweens::Tint))
      .Extension("TweenFade", Taking<Graphic&, float, float>(&GraphicTweens::Fade))
      .Extension("TweenFade", Taking<CanvasGroup&, float, float>(&GraphicTweens::Fade))
      .Extension("TweenFillAmount", &GraphicTweens::FillAmount)
      .Extension("TweenText", [](TextGraphic& target, std::string end, float duration) {
        // Calling the function, instead of registering its address, lets the C++ default for the
        // options apply, so a script passes just the text and the duration.
        return GraphicTweens::Text(target, std::move(end), duration);
      });
}

}  // namespace waystone
