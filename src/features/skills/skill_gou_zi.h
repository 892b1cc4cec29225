#pragma once

#include "features/skills/entity_ref.h"

namespace waystone {

/// The hook: throws a bone of the caster's skeleton out by the offset from point 1 to point 2, then
/// flies an entity to point 2 while the hook stays out, or draws an entity back to point 1 as the hook
/// returns. It lives on the transform of the caster's main body part. Throws may overlap; each keeps
/// its own record until its last tween has run.
class Skill_GouZi final : public Component {
 public:
  enum class GouZiType { GuoQu = 1, GuoLai = 2 };

  /// Eases are the tweening library's numbers, 0 its default. `action` runs when the entity arrives;
  /// never when there is no hook bone or `type` is neither kind.
  void Skill_Tween(float x1, float y1, float z1, float x2, float y2, float z2, float duration1,
                   float duration2, int ease1, int ease2, std::shared_ptr<GMEntity> entity, int type,
                   Callback<void()> action);
  /// A throw runs to its end: there is nothing to reset.
  void Resert() {}

  Vector3 Skill_OnTweenGet() const;
  void Skill_OnTweenSet(Vector3 pos);
  /// Holds the hook at the end point of the latest throw, whatever it is given.
  void Skill_OnTweenSet2(Vector3 pos);

  Handle<Transform> Gouzi;
  Vector3 tmpVector3;

 protected:
  void OnStart() override { FindHook(); }

 private:
  struct Throw;

  void FindHook();
  void Reach(const std::shared_ptr<Throw>& record);
  void DrawBack(const std::shared_ptr<Throw>& record, GMEntity& entity);
  void FlyOut(const std::shared_ptr<Throw>& record, GMEntity& entity);
};

}  // namespace waystone
