/*
 * Publishes the two skill components, the throw kinds and the entity-level skill calls to the
 * reflection registry under fixed string names. Callers find members by these strings, so a
 * renamed C++ member is harmless while its string stays, and a changed string breaks its users.
 */
#include "engine/reflect/describe.h"
#include "features/skills/entity_skills.h"

namespace waystone {

BINDINGS(SkillEffects) {
  registry.Class<Skill_GouZi, Component>("Skill_GouZi")
      .Field("Gouzi", &Skill_GouZi::Gouzi, Stored)
      .Field("tmpVector3", &Skill_GouZi::tmpVector3)
      .Method("Skill_Tween", &Skill_GouZi::Skill_Tween)
      .Method("Resert", &Skill_GouZi::Resert)
      .Method("Skill_OnTweenGet", &Skill_GouZi::Skill_OnTweenGet)
      .Method("Skill_OnTweenSet", &Skill_GouZi::Skill_OnTweenSet)
      .Method("Skill_OnTweenSet2", &Skill_GouZi::Skill_OnTweenSet2);
  // skill_specialGouZi and Skill_Tween take the kind as a plain int, which is compared with these
  // values when the hook arrives: 1 for GuoQu, 2 for GuoLai.
  registry.Enum<Skill_GouZi::GouZiType>("Skill_GouZi.GouZiType")
      .Value("GuoQu", Skill_GouZi::GouZiType::GuoQu)
      .Value("GuoLai", Skill_GouZi::GouZiType::GuoLai);

  using T = Skill_TunShi;
  // The entities are properties because the members behind them are private EntityRefs: a read
  // resolves the identity again and gives null once the entity is gone or reused.
  registry.Class<T, Component>("Skill_TunShi")
      .Property("myEntity", &T::myEntity, &T::set_myEntity)
      .Property("enemyEntity", &T::enemyEntity, &T::set_enemyEntity)
      .Field("curCount", &T::curCount)
      .Field("maxCount", &T::maxCount)
      .Field("m_time", &T::m_time)
      .Field("m_scale1", &T::m_scale1)
      .Field("m_scale2", &T::m_scale2)
      .Field("startV3", &T::startV3)
      .Field("startScale1", &T::startScale1)
      .Field("startScale2", &T::startScale2)
      .Field("m_isOpen", &T::m_isOpen)
      .Field("m_isJumpTween", &T::m_isJumpTween)
      .Field("m_isLock", &T::m_isLock)
      .Field("m_action", &T::m_action)
      .Method("Skill_SetData", &T::Skill_SetData)
      .Method("Skill_Update", &T::Skill_Update)
      .Method("Skill_Start", &T::Skill_Start)
      .Method("Skill_End", &T::Skill_End)
      .Method("Skill_OnceEnd", &T::Skill_OnceEnd)
      .Method("Resert", &T::Resert);

  // Release is left out here; it runs through the entity release hooks that are set when a skill
  // component is added.
  registry.Class<EntitySkills>("EntitySkills")
      .Extension("skill_specialGouZi", &EntitySkills::skill_specialGouZi)
      .Extension("skill_specialTunShi", &EntitySkills::skill_specialTunShi)
      .Extension("skill_specialUpdate", &EntitySkills::skill_specialUpdate)
      .Extension("skill_specialOnceEnd", &EntitySkills::skill_specialOnceEnd);
}

}  // namespace waystone
