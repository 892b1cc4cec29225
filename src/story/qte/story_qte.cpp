/*
 * Runs the story's interactive pieces: slow motion, a timed tap, a bubble that follows a target
 * and a scrub bar. The timed tap starts in OnEnable, which slows the game and starts the frame
 * animation; OnUpdate then waits for a tap or the deadline, passes the result to Report and cleans
 * up with SetOnDisable. Time scale is global state, and both components that change it put it back
 * to 1, not to its earlier value.
 */
#include "story/qte/story_qte.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/quaternion.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/input/input.h"
#include "engine/objects/time.h"

namespace waystone {

void XSQte::OnEnable() { Time::set_timeScale(scale); }

void XSQte::OnDisable() { Time::set_timeScale(1); }

void XSQteStory::OnEnable() {
  Time::set_timeScale(timeScale);
  isSuceess = false;
  isCallback = true;
  // The deadline uses unscaled time, so at timeScale 0.02 a totalTime of 2 lasts two real seconds
  // and not a hundred.
  m_LastTime = Time::unscaledTime();
  // The visual is created once and reused. SetOnDisable only hides its parts, which is why they
  // are switched on again below.
  if (m_QteUIEffect && !m_Visual) {
    m_Visual = &SceneObject::Instantiate(*m_QteUIEffect, &transform());
    m_QteUIEffectParticle = m_Visual->GetComponentInChildren<ParticleSystem>(true);
    m_KuangAnim = m_Visual->GetComponentInChildren<Animation>(true);
  }
  if (m_QteUIEffectParticle) m_QteUIEffectParticle->sceneObject().SetActive(true);
  if (m_KuangAnim) m_KuangAnim->sceneObject().SetActive(true);
  if (!m_KuangAnim || !m_KuangAnim->clip) {
    Log::Warning("XSQteStory::OnEnable  m_KuangAnim is null  QTE 的进度条动画是空的");
    return;
  }
  StartRoutine(KuangAnimation());
}

Routine XSQteStory::KuangAnimation() {
  if (!m_KuangAnim || !m_KuangAnim->clip) co_return;
  const std::shared_ptr<AnimationState> state = m_KuangAnim->get_Item(m_KuangAnim->clip->name());
  if (!state) co_return;
  float progress = 0;
  while (m_KuangAnim) {
    progress += Time::unscaledDeltaTime();
    // After 0.5 of 2 seconds the frame stands at 0.25. A totalTime of zero or less jumps to the
    // end and avoids the division.
    state->set_normalizedTime(totalTime > 0 ? progress / totalTime : 1);
    if (state->normalizedTime() >= 1) {
      state->set_normalizedTime(1);
      m_KuangAnim->Stop();
      co_return;
    }
    m_KuangAnim->Sample();
    co_await NextFrame();
  }
}

void XSQteStory::OnUpdate() {
  // The tap is tested before the deadline, so when both fall in one frame the callback gets true.
  if (Input::GetMouseButtonDown(0)) {
    Report(true);
    SetOnDisable();
  }
  if (m_QteUIEffectParticle) m_QteUIEffectParticle->Simulate(Time::realTime(), true, true);
  if (Time::unscaledTime() - m_LastTime >= totalTime) {
    Report(false);
    SetOnDisable();
  }
}

void XSQteStory::Report(bool result) {
  isSuceess = result;
  if (!isCallback) return;
  // Cleared before the call, so a handler that leads back here can't deliver a second result.
  isCallback = false;
  const Callback<void(bool)> callback = onQteCallBack;
  if (callback) callback(result);
}

void XSQteStory::SetOnDisable() {
  Time::set_timeScale(1);
  if (m_QteUIEffectParticle) m_QteUIEffectParticle->sceneObject().SetActive(false);
  if (m_KuangAnim) m_KuangAnim->sceneObject().SetActive(false);
  StopAllRoutines();
}

void XSStoryTalkBuble::OnUpdate() {
  if (!target || !camera) return;
  Transform& own = transform();
  own.set_rotation(Quaternion::LookRotation(camera->forward()));
  own.set_position(target->TransformPoint(m_TargetNullOffeset));
  // Measured after the move, so it is the bubble's own distance and not the target's.
  const float distance = Distance(camera->position(), own.position());
  // With the defaults, at distance 35.6 the bubble is 5 past the fade start and gets 1 - 5 * 0.1 =
  // 0.5; from 40.6 on it is 0. alpha is the upper limit.
  float a = std::min(std::max(1 - std::max(distance - FADE_DISTANCE, 0.0f) * FADE_THRESHOLD, 0.0f), alpha);
  // Growing with distance offsets perspective: 10 away gives 1.2, and from 15 on the size stays at
  // 1.8.
  const float size = std::min(m_SizeMax, distance * SIZE_THRESHOLD);
  own.set_localScale(Vector3(size, size, size));
  if (!canvasGroup) return;
  if (fadeSpeed > 0) a = Lerp(canvasGroup->alpha(), a, fadeSpeed * Time::deltaTime());
  canvasGroup->set_alpha(a);
}

void TimeLineHelper::CalclPos(PointerEventData& eventData) {
  const RectTransform* own = transform().asRect();
  if (own == nullptr) return;
  const std::optional<Vector2> local =
      RectUtility::ScreenPointToLocalPoint(*own, eventData.position, eventData.pressEventCamera());
  if (!local) return;
  const float width = own->rect().width;
  // Positions count from the rect's local origin up to its width; a pointer outside that range
  // leaves marker and text as they were.
  if (width <= 0 || local->x < 0 || local->x > width) return;
  float v = local->x / width;
  if (target) target->set_anchoredPosition(Vector2(local->x, target->anchoredPosition().y));
  if (!text) return;
  // The slider only supplies the range. At x 50 of width 200, v is 0.25, and a slider from 0 to 10
  // shows "2.50".
  if (slider) v = slider->minValue() + (slider->maxValue() - slider->minValue()) * v;
  text->set_text(Format("{0:0.00}", v));
}

}  // namespace waystone
