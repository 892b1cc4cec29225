/*
 * Moves a hook bone in two stages, each driven by tweens. Skill_Tween sends the bone out and, on
 * arrival, Reach picks the second stage by the throw's type: FlyOut or DrawBack. What a throw
 * needs later travels in a shared Throw record captured by the callback, while tmpVector3 belongs
 * to the component and holds the end point of the latest throw.
 */
#include "features/skills/skill_gou_zi.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace waystone {
namespace {

constexpr const char* c_HookBonePath = "Root001/Bone067";

Ease EaseOf(int preset) { return static_cast<Ease>(preset); }

}  // namespace

// The caught entity is kept as an EntityRef, so the record does not keep it alive between the two
// stages.
struct Skill_GouZi::Throw {
  int type = 0;
  EntityRef entity;
  Vector3 point1, point2;
  float duration2 = 0;
  int ease2 = 0;
  Callback<void()> action;
  Vector3 startV3;
};

void Skill_GouZi::FindHook() {
  // The bone is searched for again on each throw until it is found, which covers a skeleton that
  // was not there at OnStart.
  if (!Gouzi) Gouzi = transform().Find(c_HookBonePath);
}

Vector3 Skill_GouZi::Skill_OnTweenGet() const { return Gouzi ? Gouzi->position() : Vector3::zero; }

void Skill_GouZi::Skill_OnTweenSet(Vector3 pos) {
  if (Gouzi) Gouzi->set_position(pos);
}

void Skill_GouZi::Skill_OnTweenSet2(Vector3 /*pos*/) { Skill_OnTweenSet(tmpVector3); }

void Skill_GouZi::Skill_Tween(float x1, float y1, float z1, float x2, float y2, float z2, float duration1,
                              float duration2, int ease1, int ease2, std::shared_ptr<GMEntity> entity,
                              int type, Callback<void()> action) {
  auto record = std::make_shared<Throw>();
  *record = {type, entity, {x1, y1, z1}, {x2, y2, z2}, duration2, ease2, std::move(action), {}};
  FindHook();
  if (!Gouzi) return;
  record->startV3 = Gouzi->position();
  // Only the offset between the points counts for the hook, not the points themselves. With the
  // bone at (0, 1, 0), point 1 at (2, 0, 0) and point 2 at (5, 0, 0), it goes to (3, 1, 0).
  tmpVector3 = record->startV3 + (record->point2 - record->point1);
  TransformTweens::Move(*Gouzi, tmpVector3, duration1)
      ->SetEase(EaseOf(ease1))
      ->SetTarget(Gouzi)
      ->OnComplete({this, [this, record] { Reach(record); }});
}

void Skill_GouZi::Reach(const std::shared_ptr<Throw>& record) {
  Skill_OnTweenSet(tmpVector3);
  // The entity may have been released during the flight; the throw then stops here and its action
  // is not run.
  const auto entity = record->entity.Get();
  if (!entity || !Gouzi) return;
  if (record->type == static_cast<int>(GouZiType::GuoLai)) DrawBack(record, *entity);
  if (record->type == static_cast<int>(GouZiType::GuoQu)) FlyOut(record, *entity);
}

// The hook comes back from the entity it caught, so that the two arrive together.
void Skill_GouZi::DrawBack(const std::shared_ptr<Throw>& record, GMEntity& entity) {
  const EntityRef caught = record->entity;
  // The tween reads its start from this getter, so the hook sets off from where the entity is, not
  // from where the throw ended.
  const auto from = [caught]() {
    const auto held = caught.Get();
    return held && held->transform() ? held->transform()->position() : Vector3::zero;
  };
  Tweens::To<Vector3>({this, from}, {this, [this](Vector3 at) { Skill_OnTweenSet(at); }}, record->startV3,
                      record->duration2)
      ->SetEase(EaseOf(record->ease2))
      ->SetTarget(Gouzi);
  // Hook and entity share duration and ease but not the goal: the hook returns to its own start,
  // the entity goes to point 1.
  const Vector3 to = record->point1;
  entity.Motion_TweenPosition(to.x, to.y, to.z, record->duration2, false, record->ease2, 0, record->action,
                              1);
}

void Skill_GouZi::FlyOut(const std::shared_ptr<Throw>& record, GMEntity& entity) {
  const Vector3 to = record->point2;
  entity.Motion_TweenPosition(to.x, to.y, to.z, record->duration2, false, record->ease2, 0, record->action,
                              1);
  // The 0 to 1 value is ignored; the tween serves as a clock that pins the bone to tmpVector3 on
  // each step. Without it the bone would follow its parents in the skeleton while the entity
  // flies.
  Tweens::Value(0, 1, record->duration2, {this, [this](float) { Skill_OnTweenSet2(Vector3::zero); }})
      ->SetTarget(Gouzi);
}

}  // namespace waystone
