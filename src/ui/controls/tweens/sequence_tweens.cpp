/*
 * Runs two staged motions on chained tweens. A flight sends the collected children from the origin
 * to the point, each with its own delay, and a landing kills the child's tweens, hides it and runs
 * the caller's action. The promotion passes control from one completion handler to the next: fade
 * in, count, fade out, fly, arrive. The target number and the action wait in members between those
 * stages, and a new call kills the running stage before it replaces them.
 */
#include "ui/controls/tweens/sequence_tweens.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "ui/controls/tweens/tween_x_extension.h"

namespace waystone {

void XFlyTween::getTweenTrans() {
  tweenTranss.clear();
  for (int i = 0; i < transform().childCount(); ++i) tweenTranss.push_back(&transform().GetChild(i));
  m_Collected = true;
}

void XFlyTween::PlayFlyAnim(Callback<void()> action) {
  if (!m_Collected) getTweenTrans();
  if (!point || !origin) return;
  // The shorter list sets the count: with 5 children and 3 offsets, items 0 to 2 fly and the other
  // two are not touched.
  const size_t flying = std::min(tweenTranss.size(), offsetList.size());
  for (size_t i = 0; i < flying; ++i) {
    const Handle<Transform>& item = tweenTranss[i];
    if (!item) continue;
    // Ends the endless wobble and any flight left from an earlier call, so that old and new tweens
    // do not drive the same item.
    Tweens::Kill(*item);
    item->set_localPosition(origin->localPosition() + offsetList[i]);
    item->sceneObject().SetActive(true);
    item->set_eulerAngles(rotateStartVecter);
    TweenXExtension::TweenLocalRotateZ(*item, rotateEndVecter, rotateduration, RotateMode::Fast)
        ->SetLoops(-1, LoopType::Yoyo);
    // The delay grows with the index: at 0.15 the first item leaves after 0.15 seconds, the second
    // after 0.3. The wobble has no delay, so an item already wobbles at its start while it waits.
    TransformTweens::LocalMove(*item, point->localPosition(), moveduration)
        ->SetDelay(delayinterval * static_cast<float>(i + 1))
        ->OnComplete({this, [this, item, action] { Land(item, action); }});
  }
}

void XFlyTween::Land(const Handle<Transform>& item, const Callback<void()>& action) const {
  if (item) {
    // The wobble loops for ever, so the end of the move does not stop it.
    Tweens::Kill(*item);
    item->sceneObject().SetActive(false);
  }
  action();
}

void XFlyTween::OnDestroy() {
  for (const Handle<Transform>& item : tweenTranss) {
    if (item) Tweens::Kill(*item);
  }
}

void XFightPromote::PromoteAnim(int to, Callback<void()> action) {
  KillAll();
  m_To = to;
  m_Action = std::move(action);
  if (startTans) {
    startTans->sceneObject().SetActive(false);
    // Fly starts from wherever the icon is, so a restart has to bring it back from the slot first.
    startTans->set_localPosition(Vector3::zero);
  }
  if (baoGuang) baoGuang->SetActive(true);
  if (border) border->SetActive(true);
  if (tweenText) tweenText->set_text("");
  if (!rootGroup) return;
  rootGroup->set_alpha(0);
  GraphicTweens::Fade(*rootGroup, 1, m_FadeInTime)
      ->SetDelay(m_FadeInDelayTime)
      ->OnComplete({this, &XFightPromote::CountUp});
}

void XFightPromote::CountUp() {
  floatTween = Tweens::Value(0, static_cast<float>(m_To), m_TextTime, {this, &XFightPromote::ShowCount})
                   ->OnComplete({this, &XFightPromote::FadeOut});
}

void XFightPromote::ShowCount(float value) const {
  // Drops the fraction: 99.9 shows as +99.
  if (tweenText) tweenText->set_text(Format("+{0}", static_cast<int64_t>(std::trunc(value))));
}

void XFightPromote::FadeOut() {
  if (!rootGroup) return;
  GraphicTweens::Fade(*rootGroup, 0, m_FadeOutTime)
      ->SetDelay(m_FadeOutDelayTime)
      ->OnComplete({this, &XFightPromote::Fly});
}

void XFightPromote::Fly() {
  if (baoGuang) baoGuang->SetActive(false);
  if (border) border->SetActive(false);
  // With no icon or no slot the flight is skipped, but the sequence still finishes and the action
  // runs.
  if (!startTans || !point) return Arrive();
  startTans->sceneObject().SetActive(true);
  TransformTweens::Move(*startTans, point->position(), m_moveTime)
      ->SetEase(Ease::OutCirc)
      ->OnComplete({this, &XFightPromote::Arrive});
}

void XFightPromote::Arrive() {
  if (startTans) startTans->sceneObject().SetActive(false);
  // The member is emptied before the call, so an action that starts another promotion keeps the
  // new action it stores.
  const Callback<void()> action = std::exchange(m_Action, nullptr);
  action();
}

void XFightPromote::KillAll() {
  if (startTans) Tweens::Kill(*startTans);
  if (rootGroup) Tweens::Kill(*rootGroup);
  // The count is given no target, so the kills by target above miss it; it is held in a member to
  // be killed here.
  if (floatTween) floatTween->Kill();
  floatTween.reset();
}

void XFightPromote::OnDestroy() { KillAll(); }

}  // namespace waystone
