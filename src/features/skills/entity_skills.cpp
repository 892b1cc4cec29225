/*
 * Finds or adds the skill components on a caster's body part and forwards each call to them. The
 * two start calls add a component when it is missing, while the update, end and release paths work
 * only on one that is already there. Adding a component also registers Release, which ties the
 * component's life to the entity's.
 */
#include "features/skills/entity_skills.h"

#include "avatar/parts/xavatar_part.h"
#include "engine/objects/destruction.h"
#include "world/entity/gm_entity_release_hooks.h"

namespace waystone {
namespace {

constexpr int c_BodyPart = 0;

// Null when the entity has no body part, so each caller tests the result before using it.
Handle<Transform> BodyOf(const GMEntity& entity) {
  const GMEntity::Part body = entity.Utility_GetPartByType(c_BodyPart, true);
  return body ? body->transform() : nullptr;
}

// Looks without adding: null means either no body part or a body part that lacks this skill.
template <class Skill>
Handle<Skill> Present(const GMEntity& entity) {
  const Handle<Transform> body = BodyOf(entity);
  return body ? Handle<Skill>(body->GetComponent<Skill>()) : nullptr;
}

template <class Skill>
Skill& Added(Transform& body) {
  // Registered on the way to adding the component, so no skill component made here exists without
  // its cleanup hook.
  GMEntityReleaseHooks::Add(&EntitySkills::Release);
  return body.sceneObject().AddComponent<Skill>();
}

template <class Skill>
void ResetAndDestroy(const GMEntity& entity) {
  if (const Handle<Skill> skill = Present<Skill>(entity)) {
    // The reset comes first, while the component is still alive to drop its state and entity
    // references.
    skill->Resert();
    Destroy(skill);
  }
}

}  // namespace

void EntitySkills::skill_specialGouZi(GMEntity& entity, float x1, float y1, float z1, float x2, float y2,
                                      float z2, float duration1, float duration2, int ease1, int ease2,
                                      std::shared_ptr<GMEntity> target, int type, Callback<void()> action) {
  const Handle<Transform> body = BodyOf(entity);
  if (!body) return Log::Error("钩子技能调用有问题");
  // One hook component serves all throws of a caster; a second call while a throw is under way
  // reuses it.
  Handle<Skill_GouZi> hook = body->GetComponent<Skill_GouZi>();
  if (!hook) hook = Added<Skill_GouZi>(*body);
  hook->Skill_Tween(x1, y1, z1, x2, y2, z2, duration1, duration2, ease1, ease2, std::move(target), type,
                    std::move(action));
}

void EntitySkills::skill_specialTunShi(GMEntity& entity, std::shared_ptr<GMEntity> entity1,
                                       std::shared_ptr<GMEntity> entity2, int max, float _startScale1,
                                       float _startScale2, float time, float scale1, float scale2,
                                       bool jumpTween) {
  const Handle<Transform> body = BodyOf(entity);
  if (!body) return;
  Handle<Skill_TunShi> swallow = body->GetComponent<Skill_TunShi>();
  if (swallow) {
    // A reused component may still be locked or counting from an earlier swallow. Resert clears
    // both, since Skill_Update starts a swallow only at count 0 and Skill_Start refuses while
    // locked.
    swallow->Resert();
  } else {
    swallow = Added<Skill_TunShi>(*body);
  }
  swallow->Skill_SetData(std::move(entity1), std::move(entity2), max, _startScale1, _startScale2, time,
                         scale1, scale2, jumpTween, nullptr);
  // The first update runs at once, so the swallow starts within this call; later
  // skill_specialUpdate calls just raise the count.
  swallow->Skill_Update();
}

void EntitySkills::skill_specialUpdate(GMEntity& entity) {
  if (const auto swallow = Present<Skill_TunShi>(entity)) swallow->Skill_Update();
}

void EntitySkills::skill_specialOnceEnd(GMEntity& entity) {
  if (const auto swallow = Present<Skill_TunShi>(entity)) swallow->Skill_OnceEnd();
}

// An entity without these components passes through unchanged, as ResetAndDestroy looks each one
// up first.
void EntitySkills::Release(GMEntity& entity) {
  ResetAndDestroy<Skill_GouZi>(entity);
  ResetAndDestroy<Skill_TunShi>(entity);
}

}  // namespace waystone
