/*
 * Keeps a value between two limits and shows it as a mask size, a fill amount and a label.
 * `setValue` redraws at once, `runProgress` moves there with a tween, and `startProgress` adds a
 * fixed step on each update until the target is reached. `runProgress2` queues runs in `waitList`,
 * which `OnRunComplete` works off one after another. The effect variant also moves an object along
 * the bar.
 */
#include "ui/controls/progress/xprogress.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"

namespace waystone {

float XProgress::getPercentage() const {
  const float range = maxValue - minValue;
  // Equal limits give 0 instead of a division by zero. With limits 10 and 30, a value of 15 gives
  // 5 / 20 = 0.25.
  return range == 0 ? 0 : (_value - minValue) / range;
}

RectTransform& XProgress::Rect() {
  if (!m_Rect) m_Rect = transform().asRect();
  if (!m_Rect) throw Error("XProgress '{0}' is not on a rectangle", sceneObject().name());
  return *m_Rect;
}

void XProgress::setValue(float value) {
  _value = std::min(std::max(value, minValue), maxValue);
  const float fraction = getPercentage();
  if (m_MaskRect) {
    const Vector2 bar = Rect().rect().size();
    // A quarter-full bar 200 wide gets a mask 50 wide at full height; direction 1 scales the
    // height instead.
    if (direction == 0) m_MaskRect->set_sizeDelta({bar.x * fraction, bar.y});
    if (direction == 1) m_MaskRect->set_sizeDelta({bar.x, bar.y * fraction});
    m_MaskRect->sceneObject().SetActive(_value != minValue);
  }
  if (processImg) processImg->set_fillAmount(fraction);
  if (!label) return;
  if (style == 1) label->set_text(Format("{0}/{1}", _value, maxValue));
  // A percentage with two decimals and no space before the sign: "35.00%".
  if (style == 0) label->set_text(ToText((maxValue == 0 ? 0 : _value / maxValue) * 100, "0.00") + "%");
}

void XProgress::runProgress(float value, float duration) {
  if (value <= minValue && value >= maxValue) return;
  StopAnim();
  tarValue = value;
  // The tween starts from the value now held, so a run that interrupts another continues from
  // where that one stopped.
  m_Tween = Tweens::Value(_value, value, duration, {this, &XProgress::OnRunStep})
                ->SetEase(static_cast<Ease>(EaseType))
                ->OnComplete({this, &XProgress::OnRunComplete});
}

void XProgress::OnRunStep(float value) {
  // Steps are cut to whole numbers, so a tween at 3.7 shows 3.
  _value = std::floor(value);
  setValue(std::floor(value));
  onProgress();
}

void XProgress::OnRunComplete() {
  onProgressEnd();
  // The queue is flat, a value followed by its duration. From {50, 1, 80, 2} the next run goes to
  // 50 in 1, and {80, 2} stays for the run after it.
  if (waitList.size() < 2) return waitList.clear();
  const float value = waitList[0], duration = waitList[1];
  waitList.erase(waitList.begin(), waitList.begin() + 2);
  runProgress(value, duration);
}

void XProgress::runProgress2(float value, float duration) {
  // A run that is not playing can only be waited for by a queue that never moves.
  const bool running = m_Tween && m_Tween->isActive();
  if (tarValue == -1 || tarValue == _value || !running) return runProgress(value, duration);
  waitList.push_back(value);
  waitList.push_back(duration);
}

void XProgress::startProgress(float value, float step) {
  if (value <= minValue && value >= maxValue) return;
  // The target is kept as a fraction, to be compared with `getPercentage` on each update: 50
  // between 0 and 200 is stored as 0.25.
  _arrivePercentage = maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
  _startProgressStep = step;
  _isStartProgress = true;
}

void XProgress::StopAnim() {
  if (m_Tween) m_Tween->Kill();
}

void XProgress::OnUpdate() {
  if (_isStartProgress) StepStartProgress();
}

void XProgress::StepStartProgress() {
  _value += _startProgressStep;
  const float fraction = getPercentage();
  if (m_MaskRect) {
    const Vector2 bar = Rect().rect().size();
    m_MaskRect->set_sizeDelta({fraction * bar.x, bar.y});
  }
  if (label && style == 1) label->set_text(Format("{0}/{1}", _value, maxValue));
  if (label && style == 0) label->set_text(ToText(fraction * 100, "0.0") + "%");
  // The run ends on the first update at or past the target: from 0 to 100 with step 10 and target
  // 25, the fractions 0.1 and 0.2 report progress and 0.3 ends it.
  if (fraction < _arrivePercentage) return onProgress();
  _isStartProgress = false;
  onProgressEnd();
}

void XProgress::OnDestroy() {
  // The tween calls back into this object, so it is killed before anything else goes.
  StopAnim();
  m_Tween.reset();
  onProgress = nullptr;
  onProgressEnd = nullptr;
}

void XProgressEffect::OnWake() {
  // Measured once on waking; a later resize of `content` does not change how far the effect
  // travels.
  if (content) oriSize = content->rect().size();
}

void XProgressEffect::setValue(float value) {
  XProgress::setValue(value);
  if (maxValue == 0) maxValue = 1;
  if (!effect) return;
  // With a content width of 300, a value of 25 out of 100 puts the effect at x = 75 and keeps its
  // y. At 0 it is hidden.
  effect->set_anchoredPosition({oriSize.x * _value / maxValue, effect->anchoredPosition().y});
  effect->sceneObject().SetActive(_value / maxValue != 0);
}

void XProgressEffect::OnDestroy() {
  XProgress::OnDestroy();
  content = nullptr;
  effect = nullptr;
}

}  // namespace waystone
