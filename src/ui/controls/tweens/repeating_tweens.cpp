/*
 * Drives interface animations that repeat, in two ways. XAlphaBreath, XRotationMove and the Code
 * mode of XFlickerTween work out a new value in every update. XAutoTween and XCyclicRotation chain
 * tweens, each completion starting the next, and the Curve mode loops a single tween. Killing a
 * tween with completion runs its callback, so the chained ones raise m_Stopped or m_Ending before
 * they kill; in the opposite order the chain would start again.
 */
#include "ui/controls/tweens/repeating_tweens.h"

#include <cmath>

#include "engine/base/math.h"
#include "engine/objects/destruction.h"
#include "engine/objects/time.h"
#include "engine/tween/transform_tweens.h"
#include "ui/controls/tweens/tween_x_extension.h"

namespace waystone {

// ---- XAlphaBreath

void XAlphaBreath::OnWake() {
  m_Group = sceneObject().GetOrAddComponent<CanvasGroup>();
  m_Group->set_interactable(interactable);
  m_Group->set_blocksRaycasts(blocksRaycasts);
  m_Group->set_ignoreParentGroups(ignoreParentGroups);
  m_Group->set_alpha(alphaTween.y);
  coutAlpha = m_Group->alpha();
}

void XAlphaBreath::OnUpdate() {
  // The timer restarts at each end, so the delay comes before every fade: delay 0.5 and speed 2
  // give 2.5 s per direction.
  timeintal += Time::deltaTime();
  if (timeintal <= delay) return;
  // With delay 0.5 and speed 2, 1.5 s gives f = 0.5; between 0.2 and 1 the alpha is then 0.6.
  const float f = Clamp01((timeintal - delay) / speed);
  float alpha = 0;
  if (isforward) {
    alpha = alphaTween.x + (alphaTween.y - alphaTween.x) * f;
    if (alpha >= alphaTween.y) {
      timeintal = 0;
      isforward = false;
    }
  } else {
    alpha = alphaTween.y + (alphaTween.x - alphaTween.y) * f;
    if (alpha <= alphaTween.x) {
      timeintal = 0;
      isforward = true;
    }
  }
  coutAlpha = alpha;
  if (m_Group) m_Group->set_alpha(alpha);
}

// ---- XAutoTween

void XAutoTween::getTweenTrans() {
  tweenTranss.clear();
  for (int i = 0; i < transform().childCount(); ++i) tweenTranss.push_back(&transform().GetChild(i));
  // This is the pause between waves: 4 children with delayduration 0.1 and callLerp 0.2 give 1.2
  // s.
  callduration = (delayduration + callLerp) * static_cast<float>(tweenTranss.size());
  m_Collected = true;
}

void XAutoTween::PlayAutoAnim() {
  if (!m_Collected) getTweenTrans();
  m_Stopped = false;
  for (size_t i = 0; i < tweenTranss.size(); ++i) {
    const Handle<Transform>& child = tweenTranss[i];
    if (!child) continue;
    // Finishes an earlier hop first, so the height read below is the resting one and waves do not
    // add up.
    Tweens::Kill(*child, true);
    const TweenPtr hop =
        TransformTweens::LocalMoveAxis(*child, 1, child->localPosition().y + maxPercentage, duration)
            ->SetDelay(delayduration * static_cast<float>(i))
            ->SetLoops(2, LoopType::Yoyo);
    // The last child starts last, so it alone schedules the next wave. With 4 children, a delay
    // step of 0.1 and duration 0.5, it finishes at 0.3 + 2 * 0.5 = 1.3 s.
    if (i + 1 == tweenTranss.size()) hop->OnComplete({this, &XAutoTween::OnWaveEnd});
  }
}

void XAutoTween::OnWaveEnd() {
  if (m_Stopped) return;
  if (callTween) callTween->Kill(true);
  callTween = Tweens::DelayedCall(callduration, {this, &XAutoTween::PlayAutoAnim}, true);
}

void XAutoTween::StopPlay() {
  // Completing the hops and the restart must not start another wave.
  m_Stopped = true;
  for (const Handle<Transform>& child : tweenTranss) {
    if (child) Tweens::Kill(*child, true);
  }
  if (callTween) callTween->Kill();
  callTween.reset();
}

// ---- XFlickerTween

void XFlickerTween::OnWake() { m_transform = transform().asRect(); }

void XFlickerTween::OnEnable() {
  if (m_DealType == DealType::Curve && autoPlay) Play();
  m_transform = transform().asRect();
}

void XFlickerTween::Play() {
  // Loops without end; Reset, OnDisable and OnDestroy end it by killing the tweens of this
  // transform.
  TweenXExtension::TweenRotateZ(transform(), m_Angle, m_SpaceTime, RotateMode::Fast)
      ->SetEase(animCurve)
      ->SetLoops(-1, LoopType::Restart);
}

void XFlickerTween::OnUpdate() {
  if (m_DealType == DealType::Code) PlayEffct();
}

void XFlickerTween::PlayEffct() {
  const float dt = Time::deltaTime();
  if (m_MoveStatu == MoveStatu::Runing) {
    if (t_Spacetime < m_SpaceTime) {
      // PingPong runs from 0 to twice the angle and back; taking m_Angle off centres it. An angle
      // of 15 gives 0 to 30, then -15 to 15.
      const float swing = PingPong(Time::time() * m_Speed, 2 * m_Angle);
      transform().set_eulerAngles({0, 0, swing - m_Angle});
      t_Spacetime += dt;
    } else {
      t_Spacetime = 0;
      m_MoveStatu = MoveStatu::Wait;
    }
  } else if (t_WaitTime < m_WaitTime) {
    transform().set_eulerAngles(Vector3::zero);
    t_WaitTime += dt;
  } else {
    t_WaitTime = 0;
    m_MoveStatu = MoveStatu::Runing;
  }
}

void XFlickerTween::Reset(bool replay) {
  // The endless tween has to go first, or it would pull against the turn back to 0.
  Tweens::Kill(transform());
  constexpr float c_BackSeconds = 0.2f;
  TweenXExtension::TweenRotateZ(transform(), 0, c_BackSeconds, RotateMode::Fast)
      ->OnComplete({this, [this, replay] { AfterReset(replay); }});
}

void XFlickerTween::AfterReset(bool replay) {
  Tweens::Kill(transform());
  if (replay) Play();
}

void XFlickerTween::OnDisable() { Tweens::Kill(transform()); }

void XFlickerTween::OnDestroy() { Tweens::Kill(transform()); }

// ---- XCyclicRotation

void XCyclicRotation::OnStart() {
  if (!m_rotationTarget) m_rotationTarget = &transform();
  Tweens::Kill(*m_rotationTarget);
  m_rotationTarget->set_localEulerAngles(m_startRotation);
  RotationLeg(m_startRotation, m_endRotation);
  PositionLeg(m_startPosition, m_endPosition);
}

void XCyclicRotation::set_StartRotation(Vector3 value) {
  // Also starts a leg at once, unless there is no target, an ending is under way or the cycles are
  // used up.
  m_startRotation = value;
  RotationLeg(m_startRotation, m_endRotation);
}

void XCyclicRotation::set_EndRotation(Vector3 value) {
  m_endRotation = value;
  RotationLeg(m_startRotation, m_endRotation);
}

void XCyclicRotation::set_StartPosition(Vector3 value) {
  m_startPosition = value;
  PositionLeg(m_startPosition, m_endPosition);
}

void XCyclicRotation::set_EndPosition(Vector3 value) {
  m_endPosition = value;
  PositionLeg(m_startPosition, m_endPosition);
}

void XCyclicRotation::RotationLeg(Vector3 from, Vector3 to) {
  if (!m_rotationTarget || m_Ending || m_cycleCount == 0) return;
  if (m_cycleCount > 0 && m_recordCount >= m_cycleCount) return;
  // A cycle is counted as its return leg starts. With m_cycleCount 2 the legs run out, back (1),
  // out, back (2), and the end of the fourth calls Finish. `from` sets no pose; it only tells the
  // direction and becomes the next goal.
  if (m_cycleCount > 0 && from == m_endRotation) ++m_recordCount;
  m_tweenr =
      TransformTweens::LocalRotate(*m_rotationTarget, to, m_duration, RotateMode::Fast)->SetEase(m_ease);
  m_tweenr->OnComplete({this, [this, from, to] {
                          if (m_cycleCount < 0 || m_recordCount < m_cycleCount) return RotationLeg(to, from);
                          Finish();
                        }});
}

// Counted legs of the position mirror those of the rotation without counting: they go on until the
// rotation has finished its cycles, which also ends them.
void XCyclicRotation::PositionLeg(Vector3 from, Vector3 to) {
  if (!m_rotationTarget || m_Ending || m_cycleCount == 0) return;
  if (m_cycleCount > 0 && m_Finished) return;
  m_tweenr = TransformTweens::LocalMove(*m_rotationTarget, to, m_duration)->SetEase(m_ease);
  m_tweenr->OnComplete({this, [this, from, to] { PositionLeg(to, from); }});
}

void XCyclicRotation::Finish() {
  // The completing kill below can run a rotation callback that comes back here.
  if (m_Ending) return;
  m_Finished = true;
  // Completing the other legs must not start new ones.
  m_Ending = true;
  if (m_tweenr) m_tweenr->Pause();
  // Goes by target because m_tweenr holds only the leg started last, of either kind.
  if (m_rotationTarget) Tweens::Kill(*m_rotationTarget, true);
  m_Ending = false;
}

void XCyclicRotation::OnDestroy() {
  if (m_rotationTarget) m_rotationTarget->set_localEulerAngles(m_startRotation);
  // Stays set, so completions can start no further leg.
  m_Ending = true;
  if (m_tweenr) m_tweenr->Pause();
  if (m_rotationTarget) Tweens::Kill(*m_rotationTarget, true);
}

// ---- XRotationMove

void XRotationMove::OnUpdate() {
  // The angle is scaled into the radian argument as the templates were tuned for.
  constexpr float c_K = 57.29578f;
  // Here the argument is 57.29578 * 0.0535 = 3.065, just under pi, so the turn comes shortly
  // before the far end.
  constexpr double c_TurnBack = 0.0535;
  const float step = Time::deltaTime() * speed;
  Vector2 offset;
  switch (motiontype_m) {
    case motiontype::Circle:
      // A full round takes about 0.11 of angle (2 pi / 57.29578), so speed 0.055 needs about two
      // seconds.
      angle += step;
      offset = {Circular_R * std::cos(c_K * angle), Circular_R * std::sin(c_K * angle)};
      break;
    case motiontype::HalfEllipse:
      if (static_cast<double>(angle) >= c_TurnBack) {
        isturn = true;
      } else if (angle <= 0) {
        isturn = false;
      }
      angle += isturn ? -step : step;
      [[fallthrough]];
    case motiontype::Ellipse:
      // HalfEllipse falls through to share the formula and has already taken its step; without
      // this test it would step twice.
      if (motiontype_m == motiontype::Ellipse) angle += step;
      offset = {Ellipse_a * std::cos(c_K * angle), Ellipse_b * std::sin(c_K * angle)};
      break;
    case motiontype::None:
      return;
  }
  if (!obj) return;
  // Without a Point the path is centred on the origin of the parent of obj.
  const Vector3 centre = Point ? Point->transform().localPosition() : Vector3::zero;
  obj->transform().set_localPosition({centre.x + offset.x, centre.y + offset.y, 0});
}

void XRotationMove::OnDestroy() {
  motiontype_m = motiontype::None;
  if (obj) Destroy(obj);
}

}  // namespace waystone
