/*
 * Runs the swallow as a small state machine on m_isOpen, m_isLock and curCount. Skill_SetData
 * opens it, the first Skill_Update starts it and takes the lock, and Skill_End acts only while
 * that lock is held. Between them the chain runs on tween callbacks: Approach shrinks the caster,
 * Swell hides it and enlarges the target, and Return brings the caster back and runs m_action.
 */
#include "features/skills/skill_tun_shi.h"

#include "engine/tween/transform_tweens.h"

namespace waystone {
namespace {

constexpr int c_ApproachCurve = 7;
constexpr int c_ReturnCurve = 8;
constexpr float c_SwellSeconds = 0.5f;
constexpr float c_ReturnSeconds = 0.3f;
// Hiding and showing must use the same tag, or Skill_End would not undo what Swell or the jump
// did.
constexpr auto c_Hidden = GMEntity::EntityVisibleTag::Other;

Vector3 PositionOf(const GMEntity& entity) {
  Vector3 at;
  entity.GetPosition(at.x, at.y, at.z);
  return at;
}

void Place(GMEntity& entity, Vector3 at) { entity.SetPosition(at.x, at.y, at.z); }
void Resize(GMEntity& entity, Vector3 scale) { entity.SetScale(scale.x, scale.y, scale.z); }
void CurveTo(GMEntity& entity, Vector3 at, float seconds, int curve) {
  entity.Motion_CurvePosition(at.x, at.y, at.z, seconds, curve, false, false, 0, 1);
}

}  // namespace

void Skill_TunShi::Skill_SetData(std::shared_ptr<GMEntity> entity1, std::shared_ptr<GMEntity> entity2,
                                 int max, float _startScale1, float _startScale2, float time, float scale1,
                                 float scale2, bool jumpTween, Callback<void()> action) {
  m_My = entity1;
  m_Enemy = entity2;
  maxCount = max;
  m_time = time;
  m_scale1 = scale1;
  m_scale2 = scale2;
  m_isJumpTween = jumpTween;
  m_action = std::move(action);
  startScale1 = Vector3(_startScale1, _startScale1, _startScale1);
  startScale2 = Vector3(_startScale2, _startScale2, _startScale2);
  m_isOpen = true;
}

void Skill_TunShi::Skill_Update() {
  if (!m_isOpen) return;
  // Skill_Start runs at count 0 and the count then rises to 1 even if it declined, so later
  // updates do not try again until Resert sets it back.
  if (curCount == 0) Skill_Start();
  ++curCount;
}

void Skill_TunShi::Skill_Start() {
  const auto caster = m_My.Get();
  const auto target = m_Enemy.Get();
  if (m_isLock || !caster || !target) return;
  curCount = 0;
  m_isLock = true;
  // Kept before the caster moves, because Return flies it back to this point.
  startV3 = PositionOf(*caster);
  const Vector3 at = PositionOf(*target);
  // The jump puts the caster on the target and hides it at once; no tween runs, so the target does
  // not swell either.
  if (m_isJumpTween) {
    Place(*caster, at);
    caster->SetVisible(c_Hidden, false);
    return;
  }
  Approach(*caster, at);
}

void Skill_TunShi::Approach(GMEntity& caster, Vector3 at) {
  CurveTo(caster, at, m_time, c_ApproachCurve);
  const float shrunk = m_scale1;
  m_ShrinkTween = ScaleTo(caster, Vector3(shrunk, shrunk, shrunk), m_time);
  // The swell hangs on the shrink's completion; a caster without a root transform gets no shrink
  // tween and so no swell.
  if (m_ShrinkTween) m_ShrinkTween->OnComplete({this, [this] { Swell(); }});
}

// The goal is a multiple of the target's normal scale: startScale2 of 2 and m_scale2 of 1.5 give
// 3. Each entity is resolved again, as either may have gone during the approach.
void Skill_TunShi::Swell() {
  if (const auto caster = m_My.Get()) caster->SetVisible(c_Hidden, false);
  if (const auto target = m_Enemy.Get())
    m_SwellTween = ScaleTo(*target, startScale2 * m_scale2, c_SwellSeconds);
}

void Skill_TunShi::Skill_End() {
  if (!m_isLock) return;
  m_isLock = false;
  // An early end must not leave a swell running on top of the normal scale.
  StopTweens();
  const auto target = m_Enemy.Get();
  // The target is restored before the caster is looked up, so it regains its size even when the
  // caster is gone.
  if (target) Resize(*target, startScale2);
  const auto caster = m_My.Get();
  if (!caster) return;
  caster->SetVisible(c_Hidden, true);
  // After a jump, or an end in mid-approach, the caster is not yet at this size; setting it lets
  // the growth start from the same scale in each case.
  Resize(*caster, Vector3(m_scale1, m_scale1, m_scale1));
  // The target may have moved since the swallow, so its present position is read.
  if (target) Place(*caster, PositionOf(*target));
  Return(*caster);
}

void Skill_TunShi::Return(GMEntity& caster) {
  CurveTo(caster, startV3, c_ReturnSeconds, c_ReturnCurve);
  m_GrowTween = ScaleTo(caster, startScale1, c_ReturnSeconds);
  if (m_GrowTween)
    m_GrowTween->OnComplete({this, [this] {
                               if (m_action) m_action();
                             }});
}

void Skill_TunShi::Skill_OnceEnd() {
  // Skill_End needs both entities and the lock, which Resert clears, so this order must stay.
  Skill_End();
  Resert();
}

void Skill_TunShi::Resert() {
  m_isOpen = m_isLock = false;
  curCount = 0;
  m_My.Reset();
  m_Enemy.Reset();
}

void Skill_TunShi::StopTweens() {
  // m_GrowTween is not in the list, so a return already under way is not stopped here.
  for (TweenPtr* tween : {&m_ShrinkTween, &m_SwellTween}) {
    if (*tween) (*tween)->Kill();
    *tween = nullptr;
  }
}

TweenPtr Skill_TunShi::ScaleTo(GMEntity& entity, Vector3 scale, float seconds) {
  const Handle<Transform> root = entity.transform();
  if (!root) return nullptr;
  return TransformTweens::Scale(*root, scale, seconds);
}

}  // namespace waystone
