#pragma once

#include "engine/tween/tween.h"
#include "features/skills/entity_ref.h"

namespace waystone {

/// The swallow: the caster moves onto the target, shrinks and hides, and the target swells; at the
/// end the target takes its normal scale, and the caster shows, leaves it and grows back to where it
/// stood. It lives on the transform of the caster's main body part. Entities are held by identity, so
/// a callback after either is gone skips it.
class Skill_TunShi final : public Component {
 public:
  /// Opens the effect; the next Skill_Update starts it.
  void Skill_SetData(std::shared_ptr<GMEntity> entity1, std::shared_ptr<GMEntity> entity2, int max,
                     float _startScale1, float _startScale2, float time, float scale1, float scale2,
                     bool jumpTween, Callback<void()> action);
  void Skill_Update();
  void Skill_Start();
  void Skill_End();
  /// Ends the swallow, restoring both, and closes the effect.
  void Skill_OnceEnd();
  /// Closes the effect and forgets both entities, restoring nothing.
  void Resert();

  std::shared_ptr<GMEntity> myEntity() const { return m_My.Get(); }
  std::shared_ptr<GMEntity> enemyEntity() const { return m_Enemy.Get(); }
  void set_myEntity(const std::shared_ptr<GMEntity>& entity) { m_My = entity; }
  void set_enemyEntity(const std::shared_ptr<GMEntity>& entity) { m_Enemy = entity; }
  int curCount = 0;
  /// Kept for the caller; the swallow itself does not read it.
  int maxCount = 0;
  float m_time = 0.5f;
  float m_scale1 = 0.5f;
  float m_scale2 = 1.5f;
  Vector3 startV3;
  Vector3 startScale1;
  Vector3 startScale2;
  bool m_isOpen = false;
  bool m_isJumpTween = false;
  bool m_isLock = false;
  Callback<void()> m_action;

 protected:
  void OnDestroy() override { StopTweens(); }

 private:
  void Approach(GMEntity& caster, Vector3 at);
  void Swell();
  void Return(GMEntity& caster);
  void StopTweens();
  static TweenPtr ScaleTo(GMEntity& entity, Vector3 scale, float seconds);

  EntityRef m_My, m_Enemy;
  TweenPtr m_ShrinkTween, m_SwellTween, m_GrowTween;
};

}  // namespace waystone
