/*
 * Registers the progress bar, its variant with a moving effect, the progress image and the
 * size-driven bar with the reflection registry, together with the nested types of the last. Base
 * classes are named in the template arguments, so the effect variant is described as a kind of
 * `XProgress`. The quoted names, odd spellings included, are the lookup keys: changing one breaks
 * whatever still uses the old text, while a renamed C++ member only needs its pointer updated.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/progress/xprogress.h"
#include "ui/controls/progress/xprogress_image.h"
#include "ui/controls/progress/xprogress_size.h"

namespace waystone {

BINDINGS(ProgressBars) {
  // `_value` is registered as private, because a plain write to it would skip the clamping and the
  // redraw of mask, fill and label that `setValue` does. `Rect` has no setter, as the bar finds
  // its own rectangle on first use. The second argument differs between the animated calls:
  // `runProgress` and `runProgress2` take a duration, `startProgress` the amount added on each
  // update.
  registry.Class<XProgress, Component>("XGUI.XProgress")
      .Field("maxValue", &XProgress::maxValue, Stored)
      .Field("minValue", &XProgress::minValue, Stored)
      .Field("_value", &XProgress::_value, Stored | Private)
      .Field("label", &XProgress::label, Stored)
      .Field("processImg", &XProgress::processImg, Stored)
      .Field("EaseType", &XProgress::EaseType, Stored)
      .Field("style", &XProgress::style, Stored)
      .Field("direction", &XProgress::direction, Stored)
      .Field("onProgress", &XProgress::onProgress)
      .Field("onProgressEnd", &XProgress::onProgressEnd)
      .Field("m_MaskRect", &XProgress::m_MaskRect, Stored | Private)
      .Property("Rect", &XProgress::Rect)
      .Property("MaskRect", &XProgress::MaskRect, &XProgress::set_MaskRect)
      .Method("setValue", &XProgress::setValue)
      .Method("getValue", &XProgress::getValue)
      .Method("getPercentage", &XProgress::getPercentage)
      .Method("runProgress", &XProgress::runProgress)
      .Method("runProgress2", &XProgress::runProgress2)
      .Method("startProgress", &XProgress::startProgress)
      .Method("StopAnim", &XProgress::StopAnim);

  // `setValue` is listed again although the base has it, so that a lookup on this class binds to
  // the version that also moves the effect.
  registry.Class<XProgressEffect, XProgress>("XGUI.XProgressEffect")
      .Field("content", &XProgressEffect::content, Stored)
      .Field("effect", &XProgressEffect::effect, Stored)
      .Method("setValue", &XProgressEffect::setValue);

  // The sprite name goes through a setter, while `spriteAssets` is bound as a plain field.
  registry.Class<XProgressImage, XImage>("XGUI.XProgressImage")
      .Property("spriteAssetName", &XProgressImage::spriteAssetName, &XProgressImage::set_spriteAssetName)
      .Field("spriteAssets", &XProgressImage::spriteAssets, Stored);

  using Size = XProgressSize;
  // A pointer to a member function carries no default arguments, so the ones scripts may leave out
  // are repeated here: false for `SetValue` and 0 for `InitValue`. They have to be kept in step
  // with the class by hand. `curVal` and `maxVal` have getters only, and `ConvertFloatValue` and
  // `InitAnchore` are static, so they are called without an instance.
  registry.Class<Size, Component>("XGUI.XProgressSize")
      .Field("progress_img", &Size::progress_img, Stored)
      .Field("progress_img_up", &Size::progress_img_up, Stored)
      .Field("useBuildUp", &Size::useBuildUp, Stored)
      .Field("complete_disabled_eff", &Size::complete_disabled_eff, Stored)
      .Field("bg_img", &Size::bg_img, Stored)
      .Field("eff_img", &Size::eff_img, Stored)
      .Field("label", &Size::label, Stored)
      .Field("interval", &Size::interval, Stored)
      .Field("m_progressType", &Size::m_progressType, Stored)
      .Field("m_playType", &Size::m_playType, Stored)
      .Field("m_easeType", &Size::m_easeType, Stored)
      .Field("driction", &Size::driction, Stored)
      .Field("labeStyle", &Size::labeStyle, Stored)
      .Field("showMaxText", &Size::showMaxText, Stored)
      .Field("onProgress", &Size::onProgress)
      .Field("onProgressEnd", &Size::onProgressEnd)
      .Field("onProgressDone", &Size::onProgressDone)
      .Field("FloorTween", &Size::FloorTween, Stored)
      .Field("RoundTween", &Size::RoundTween, Stored)
      .Field("labStr", &Size::labStr)
      .Field("m_maxValue", &Size::m_maxValue, Stored)
      .Field("m_value", &Size::m_value, Stored)
      .Field("insepect", &Size::insepect, Stored)
      .Field("waitList", &Size::waitList)
      .Field("isProRun", &Size::isProRun)
      .Property("curVal", &Size::curVal)
      .Property("maxVal", &Size::maxVal)
      .Method("SetValue", &Size::SetValue, Defaults(false))
      .Method("SetBuildUpValue", &Size::SetBuildUpValue)
      .Method("InitValue", &Size::InitValue, Defaults(0.0f))
      .Method("InitBuildUpValue", &Size::InitBuildUpValue)
      .Method("SetText", &Size::SetText)
      .Method("RefreshText", &Size::RefreshText)
      .Method("StopAnim", &Size::StopAnim)
      .Method("CleanWait", &Size::CleanWait)
      .Static("ConvertFloatValue", &Size::ConvertFloatValue)
      .Method("InitUI", &Size::InitUI)
      .Method("InitImgRect", &Size::InitImgRect)
      .Static("InitAnchore", &Size::InitAnchore)
      .Method("DrawUI", &Size::DrawUI)
      .Method("runProgress", &Size::runProgress);
  // The one constructor registered takes both a vector and a flag; there is no entry for making
  // one without arguments.
  registry.Class<Size::ProgressRenderer>("XGUI.XProgressSize.ProgressRenderer")
      .Constructor<Vector3, bool>()
      .Field("waitVer", &Size::ProgressRenderer::waitVer)
      .Field("isAction", &Size::ProgressRenderer::isAction);
  // Each name is tied to the enumerator and not to a number, so reordering the C++ enum needs no
  // change here, but a new enumerator stays unknown to the registry until it gets its own line.
  registry.Enum<Size::ProgressType>("XGUI.XProgressSize.ProgressType")
      .Value("Simple", Size::ProgressType::Simple)
      .Value("Filled", Size::ProgressType::Filled);
  registry.Enum<Size::PlayType>("XGUI.XProgressSize.PlayType")
      .Value("NONE", Size::PlayType::NONE)
      .Value("WAIT_PRE_FINISH", Size::PlayType::WAIT_PRE_FINISH)
      .Value("COVER", Size::PlayType::COVER)
      .Value("OVERFLOW", Size::PlayType::OVERFLOW);
  // This enum and `LabeStyle` serve the size-driven bar only. `XProgress` compares its own
  // `direction` and `style` with the bare numbers 0 and 1.
  registry.Enum<Size::Direction>("XGUI.XProgressSize.Direction")
      .Value("HORIZONTAL", Size::Direction::HORIZONTAL)
      .Value("VERTICAL", Size::Direction::VERTICAL);
  registry.Enum<Size::LabeStyle>("XGUI.XProgressSize.LabeStyle")
      .Value("Normal", Size::LabeStyle::Normal)
      .Value("Value", Size::LabeStyle::Value);
}

}  // namespace waystone
