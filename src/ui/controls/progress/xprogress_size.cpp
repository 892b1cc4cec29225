/*
 * Plays value changes on a bar, drawing each step as a size or a fill and writing the label with
 * it. SetValue queues a change in waitList unless it shows at once, OnUpdate starts the first when
 * nothing plays, and OnQueuedComplete takes the rest in turn. A level-up bypasses the list:
 * SetBuildUpValue runs one or two phases on the second layer, then hands the result to the main
 * bar. Both paths share m_curVal, the value shown, and start their tweens from it. InitUI has to
 * come before drawing by size, because it finds the rects and the full size.
 */
#include "ui/controls/progress/xprogress_size.h"

#include <cmath>

#include "core/utility/xoptimize_utility.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"

namespace waystone {

namespace {

constexpr const char* c_MaxText = "MAX";

// The upper limit goes first, so a negative maximum still gives 0: 120 of 100 gives 100, and 5 of
// -1 gives 0.
float Limit(float value, float maxValue) { return std::max(std::min(value, maxValue), 0.0f); }

/// An empty range shows an empty bar rather than dividing by nothing.
float Fraction(float value, float maxValue) { return maxValue == 0 ? 0 : value / maxValue; }

/// Ties to even, as the bar has always rounded.
float RoundToTenth(float value) { return std::nearbyint(value * 10) / 10; }

}  // namespace

void XProgressSize::OnWake() {
  InitUI();
  InitValue(m_value, m_maxValue);
  if (useBuildUp) InitBuildUpValue(m_value, m_maxValue, false);
}

void XProgressSize::OnUpdate() {
  if (validDraw && !isProRun) runProgress();
  validDraw = false;
}

void XProgressSize::OnDestroy() {
  for (TweenPtr* tween : {&m_Tween_1, &m_Tween_2, &m_Tween}) {
    if (*tween) (*tween)->Kill();
    tween->reset();
  }
  onProgress = nullptr;
  onProgressEnd = nullptr;
  onProgressDone = nullptr;
}

void XProgressSize::InitUI() {
  // A found imgRect marks the setup as done; a second pass would take the glow's moved position
  // for its resting one.
  if (imgRect) return;
  content = transform().asRect();
  if (progress_img && content) {
    imgRect = progress_img->rectTransform();
    // The size of a full bar, which DrawBar multiplies by the fraction: a content 200 wide with an
    // interval of 4 gives 196.
    osizeDelta = content->rect().size() - Vector2(interval, interval);
    if (progress_img->imageType() == ImageType::Filled) {
      PrepareFilledBar(*progress_img, *imgRect);
    } else {
      InitAnchore(*imgRect, false);
    }
  }
  if (bg_img) InitAnchore(bg_img->rectTransform(), true);
  if (eff_img) effectPos = eff_img->transform().localPosition();
  labStr.clear();
  if (useBuildUp && !imgRectBg) InitImgRect();
}

void XProgressSize::InitImgRect() {
  content = transform().asRect();
  if (!progress_img_up || !content) return;
  imgRectBg = progress_img_up->rectTransform();
  osizeDelta = content->rect().size() - Vector2(interval, interval);
  if (progress_img_up->imageType() == ImageType::Filled) {
    PrepareFilledBar(*progress_img_up, *imgRectBg);
  } else {
    InitAnchore(*imgRectBg, false);
  }
}

// The image's own type picks this setup, while DrawBar goes by m_progressType. The bar gets its
// full length here, for the fill amount to cut.
void XProgressSize::PrepareFilledBar(ImageGraphic& image, RectTransform& rect) const {
  const Vector2 size = rect.rect().size();
  if (driction == Direction::VERTICAL) {
    rect.set_sizeDelta({size.x, osizeDelta.y});
    image.set_fillMethod(FillMethod::Vertical);
  } else {
    rect.set_sizeDelta({osizeDelta.x, size.y});
    image.set_fillMethod(FillMethod::Horizontal);
  }
}

void XProgressSize::InitAnchore(RectTransform& tRect, bool full) {
  if (full) {
    tRect.set_anchorMin({0, 0});
    tRect.set_anchorMax({1, 1});
    tRect.set_sizeDelta({0, 0});
  } else {
    // With both anchors on the top left corner sizeDelta is the size itself, and the pivot there
    // makes the bar grow to the right or downwards.
    tRect.set_anchorMin({0, 1});
    tRect.set_anchorMax({0, 1});
  }
  tRect.set_pivot({0, 1});
}

void XProgressSize::InitValue(float tarVal, float maxVal, float /*duration*/) {
  const float v = Limit(tarVal, maxVal);
  m_maxValue = maxVal;
  m_value = m_curVal = v;
  DrawUI();
}

void XProgressSize::DrawUI() {
  DrawBar(progress_img.Get(), imgRect.Get(), Fraction(m_curVal, m_maxValue));
  WriteLabel(m_curVal, m_maxValue, false);
}

void XProgressSize::InitBuildUpValue(float tarVal, float maxVal, bool ignoreLabel) {
  const float v = Limit(tarVal, maxVal);
  DrawBar(progress_img_up.Get(), imgRectBg.Get(), Fraction(v, maxVal));
  if (!ignoreLabel) WriteLabel(v, maxVal, FloorTween);
}

void XProgressSize::DrawBar(ImageGraphic* image, RectTransform* rect, float fraction) {
  const bool vertical = driction == Direction::VERTICAL;
  if (m_progressType == ProgressType::Filled) {
    if (image) image->set_fillAmount(fraction);
    if (!eff_img) return;
    // effectPos is where the glow sits on a full bar. At a fraction of 0.25 and a length of 200 it
    // moves back by 150.
    const Vector3 glow = vertical ? Vector3(effectPos.x, effectPos.y - (1 - fraction) * osizeDelta.y, 0)
                                  : Vector3(effectPos.x - (1 - fraction) * osizeDelta.x, effectPos.y, 0);
    eff_img->transform().set_localPosition(glow);
  } else if (rect) {
    const Vector2 size = rect->rect().size();
    rect->set_sizeDelta(vertical ? Vector2(size.x, fraction * osizeDelta.y)
                                 : Vector2(fraction * osizeDelta.x, size.y));
  }
}

void XProgressSize::WriteLabel(float value, float maxValue, bool floorValue) {
  if (!label) return;
  if (labeStyle == LabeStyle::Normal) {
    label->set_text(ToText(Fraction(value, maxValue) * 100, "0.0") + "%");
  } else if (labeStyle == LabeStyle::Value) {
    label->set_text(ValueText(value, maxValue, floorValue));
  }
}

std::string XProgressSize::ValueText(float value, float maxValue, bool floorValue) const {
  // A text from SetText wins over the built-in ones, MAX included.
  if (!labStr.empty()) return Format(labStr, value, maxValue);
  std::string text;
  if (FloorTween) {
    text = ConvertFloatValue(floorValue ? std::floor(value) : value) + "/" + ConvertFloatValue(maxValue);
  } else {
    text = ToText(value, "0.0") + "/" + ToText(maxValue, "0.0");
  }
  return value == maxValue && showMaxText ? c_MaxText : text;
}

void XProgressSize::RefreshText() {
  if (!label) return;
  if (labeStyle == LabeStyle::Normal || !labStr.empty() || !FloorTween)
    return WriteLabel(m_curVal, m_maxValue, false);
  if (labeStyle != LabeStyle::Value) return;
  const bool full = m_curVal == m_maxValue && showMaxText;
  label->set_text(full ? c_MaxText : Format("{0}/{1}", m_curVal, m_maxValue));
}

std::string XProgressSize::ConvertFloatValue(float value) { return XOptimizeUtility::FloatToString(value); }

void XProgressSize::StopAnim() {
  if (m_Tween) m_Tween->Kill();
  isProRun = false;
}

void XProgressSize::SetValue(float tarVal, float maxVal, float duration, bool isAction) {
  // The raw arguments are compared, not the clamped ones, so 120 of 100 after 100 of 100 counts as
  // a change.
  if (insepect && tarVal == m_tarVal && maxVal == m_maxVal) return;
  m_tarVal = tarVal;
  m_maxVal = maxVal;
  float v = Limit(tarVal, maxVal);
  // A zero maximum is played as 0 of 1, an empty bar; m_maxVal keeps the 0 for the comparison
  // above.
  if (maxVal == 0) {
    maxVal = 1;
    v = 0;
  }
  switch (m_playType) {
    case PlayType::WAIT_PRE_FINISH:
      // No duration means at once: waiting changes are dropped, and validDraw is lowered so that
      // OnUpdate starts nothing.
      if (duration == 0) {
        waitList.clear();
        StopAnim();
        InitValue(v, maxVal);
        validDraw = false;
        return;
      }
      for (const ProgressRenderer& waiting : waitList) {
        if (waiting.waitVer.x == v && waiting.waitVer.y == maxVal) return;
      }
      break;
    // The run stops where it stands, and the new change starts from that value in the next update.
    case PlayType::COVER:
      waitList.clear();
      StopAnim();
      break;
    default:
      InitValue(v, maxVal);
      return;
  }
  waitList.emplace_back(Vector3(v, maxVal, duration), isAction);
  validDraw = true;
}

void XProgressSize::runProgress() {
  StopAnim();
  if (waitList.empty()) return;
  isProRun = true;
  // The entry is read before the erase, which destroys it.
  const Vector3 next = waitList.front().waitVer;
  m_RunIsAction = waitList.front().isAction;
  waitList.erase(waitList.begin());
  m_value = next.x;
  m_maxValue = next.y;
  m_duration = next.z;
  m_Tween = Tweens::Value(m_curVal, m_value, m_duration, {this, &XProgressSize::OnQueuedStep})
                ->SetEase(static_cast<Ease>(m_easeType))
                ->OnComplete({this, &XProgressSize::OnQueuedComplete});
}

// With FloorTween on, queued runs floor the value itself, so the bar moves in whole steps; a
// level-up passes false and floors only its label. At 12.7 the queued bar stands at 12 and the
// level-up bar at 12.7.
float XProgressSize::Stepped(float value, bool floorIt) const {
  if (FloorTween) return floorIt ? std::floor(value) : value;
  return RoundTween ? RoundToTenth(value) : value;
}

void XProgressSize::OnQueuedStep(float value) {
  m_curVal = Stepped(value, true);
  DrawUI();
  onProgress();
}

void XProgressSize::OnQueuedComplete() {
  // A bar that ended full starts its next run from 0: after 100 of 100, a change to 30 of 120
  // plays from 0 to 30. Nothing is drawn here, so the full bar stays on show until then.
  if (m_curVal == m_maxValue) m_curVal = 0;
  if (waitList.empty()) {
    // The last change reports through onProgressDone alone, whatever its isAction. isProRun has to
    // drop, or OnUpdate would not start another.
    isProRun = false;
    return onProgressDone();
  }
  if (m_RunIsAction) onProgressEnd();
  runProgress();
}

void XProgressSize::SetBuildUpValue(float tarVal_1, float maxVal_1, float tarVal_2, float maxVal_2,
                                    float duration_1, float duration_2) {
  InitValue(0, maxVal_1);
  MoveGlow(true);
  m_tarVal = tarVal_1;
  m_maxVal = maxVal_1;
  m_BuildUpTarget1 = tarVal_1;
  m_BuildUpTarget2 = tarVal_2;
  m_BuildUpMax2 = maxVal_2;
  m_BuildUpDuration2 = duration_2;
  m_Tween_1 =
      BuildUpPhase(tarVal_1, maxVal_1, duration_1)->OnComplete({this, &XProgressSize::OnFirstPhaseEnd});
}

TweenPtr XProgressSize::BuildUpPhase(float target, float maxValue, float duration) {
  m_BuildUpMax = maxValue;
  const auto step = [this](float value) {
    m_curVal = Stepped(value, false);
    InitBuildUpValue(m_curVal, m_BuildUpMax, false);
    onProgress();
  };
  return Tweens::Value(m_curVal, target, duration, {this, step})->SetEase(static_cast<Ease>(m_easeType));
}

void XProgressSize::OnFirstPhaseEnd() {
  onProgressEnd();
  if (m_Tween_1) m_Tween_1->Kill();
  m_Tween_1.reset();
  // A second maximum above 0 asks for a second phase: with 100 of 100, then 30 of 120, the bar
  // empties and fills again to 30.
  if (m_BuildUpMax2 > 0) {
    InitValue(0, m_BuildUpMax2);
    InitBuildUpValue(0, m_BuildUpMax2, false);
    m_Tween_2 = BuildUpPhase(m_BuildUpTarget2, m_BuildUpMax2, m_BuildUpDuration2)
                    ->OnComplete({this, &XProgressSize::OnSecondPhaseEnd});
    return;
  }
  InitValue(m_BuildUpTarget1, m_BuildUpMax);
  MoveGlow(false);
  // The main bar has just taken over the result and the label, so the second layer empties without
  // writing its 0 there.
  InitBuildUpValue(0, m_BuildUpMax, true);
  onProgressDone();
}

void XProgressSize::OnSecondPhaseEnd() {
  onProgressDone();
  if (m_Tween_2) m_Tween_2->Kill();
  m_Tween_2.reset();
  InitValue(m_BuildUpTarget2, m_BuildUpMax2);
  MoveGlow(false);
  InitBuildUpValue(0, m_BuildUpMax2, true);
}

void XProgressSize::MoveGlow(bool underBuildUp) {
  if (!eff_img) return;
  const Handle<ImageGraphic>& parent = underBuildUp ? progress_img_up : progress_img;
  if (parent) eff_img->transform().SetParent(&parent->transform(), true);
  eff_img->sceneObject().SetActive(underBuildUp || !complete_disabled_eff);
}

}  // namespace waystone
