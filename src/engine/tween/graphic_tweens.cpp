/*
 * Makes tweens for colours, alphas, fill amounts and texts by handing Tweens a getter and a setter
 * of the target. Each tween also gets the object as its target, which is how
 * Tween::hasLostItsObject can tell that the object was destroyed.
 */
#include "engine/tween/graphic_tweens.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {
namespace {

// The braced pairs take no part in template deduction, so the type of `end` decides which
// Tweens::To is used: a Color for Tint, a float for Fade.
template <class Target, class Value>
TweenPtr OfProperty(Target& target, auto getter, auto setter, Value end, float duration) {
  return Tweens::To({&target, getter}, {&target, setter}, end, duration)->SetTarget(target);
}

}  // namespace

TweenPtr GraphicTweens::Tint(Graphic& target, Color end, float duration) {
  return OfProperty(target, &Graphic::color, &Graphic::set_color, end, duration);
}

TweenPtr GraphicTweens::Tint(Material& target, Color end, float duration) {
  return OfProperty(target, &Material::color, &Material::set_color, end, duration);
}

TweenPtr GraphicTweens::Fade(Graphic& target, float end, float duration) {
  const auto get = [&target] { return target.color().a; };
  // Reads the colour afresh at each step and replaces its alpha, so red, green and blue may change
  // meanwhile.
  const auto set = [&target](float alpha) { target.set_color(target.color().WithAlpha(alpha)); };
  return OfProperty(target, get, set, end, duration);
}

TweenPtr GraphicTweens::Fade(CanvasGroup& target, float end, float duration) {
  return OfProperty(target, &CanvasGroup::alpha, &CanvasGroup::set_alpha, end, duration);
}

TweenPtr GraphicTweens::FillAmount(ImageGraphic& target, float end, float duration) {
  return OfProperty(target, &ImageGraphic::fillAmount, &ImageGraphic::set_fillAmount, end, duration);
}

TweenPtr GraphicTweens::Text(TextGraphic& target, std::string end, float duration,
                             Typewriter::Options options) {
  return Tweens::Text({&target, &TextGraphic::text}, {&target, &TextGraphic::set_text}, std::move(end),
                      duration, std::move(options))
      ->SetTarget(target);
}

}  // namespace waystone
