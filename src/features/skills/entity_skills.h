#pragma once

#include "features/skills/skill_gou_zi.h"
#include "features/skills/skill_tun_shi.h"

namespace waystone {

/// The entity's special skills, which scripts call on the caster entity. The skill components live on
/// the caster's main body part and are reset and destroyed when the entity is released.
struct EntitySkills {
  static void skill_specialGouZi(GMEntity& entity, float x1, float y1, float z1, float x2, float y2, float z2,
                                 float duration1, float duration2, int ease1, int ease2,
                                 std::shared_ptr<GMEntity> target, int type, Callback<void()> action);
  static void skill_specialTunShi(GMEntity& entity, std::shared_ptr<GMEntity> entity1,
                                  std::shared_ptr<GMEntity> entity2, int max, float _startScale1,
                                  float _startScale2, float time, float scale1, float scale2, bool jumpTween);
  static void skill_specialUpdate(GMEntity& entity);
  static void skill_specialOnceEnd(GMEntity& entity);
  /// Resets and destroys the skill components of the entity's body part.
  static void Release(GMEntity& entity);
};

}  // namespace waystone
