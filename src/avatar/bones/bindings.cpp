/*
 * Describes the bone-effect and static-part components to the reflection registry under their
 * "BigWorld." names. Getters that could meet an unset member are wrapped in lambdas, which give a
 * plain value in its place.
 */
#include "avatar/bones/entity_avatar_part_static.h"
#include "avatar/bones/xavatar_add_bone_effect.h"
#include "avatar/bones/xavatar_bone_effect.h"
#include "engine/base/text.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AvatarBones) {
  // Driven by the avatar part and by XAvatarAddBoneEffect only.
  registry.Class<XAvatarBoneEffect, Component>("BigWorld.XAvatarBoneEffect");

  // The allBone getter returns a copy, or an empty map when there is none, so changing the result
  // does not touch the component. Assigning boneEffAssetName goes through the setter and so starts
  // a load or removes the effect. Writing isUI or sortingOrder only stores the value; both are
  // read when UpdateEffectConstraint runs.
  registry.Class<XAvatarAddBoneEffect, Component>("BigWorld.XAvatarAddBoneEffect")
      .Property("allBone",
                [](XAvatarAddBoneEffect& self) { return self.allBone ? *self.allBone : BoneMap(); })
      .Property(
          "boneEffAssetName",
          [](XAvatarAddBoneEffect& self) { return NullWhenEmpty(self.boneEffAssetName()); },
          &XAvatarAddBoneEffect::set_boneEffAssetName)
      .Property("boneEffecTransform", [](XAvatarAddBoneEffect& self) { return self.boneEffecTransform; })
      .Property("boneEffectComponent", [](XAvatarAddBoneEffect& self) { return self.boneEffectComponent; })
      .Property("canvas", &XAvatarAddBoneEffect::canvas)
      .Property("curBoneEffAssetName",
                [](XAvatarAddBoneEffect& self) { return NullWhenEmpty(self.curBoneEffAssetName); })
      // Nil while none is known to run; a routine is not a script value.
      .Property(
          "loadRoutine",
          [](XAvatarAddBoneEffect& self) { return self.loadRoutine ? std::optional(true) : std::nullopt; })
      .Field("isUI", &XAvatarAddBoneEffect::isUI, Stored)
      .Field("sortingOrder", &XAvatarAddBoneEffect::sortingOrder, Stored)
      .Method("ClearModelEffect", &XAvatarAddBoneEffect::ClearModelEffect)
      .Method("UpdateEffectConstraint", &XAvatarAddBoneEffect::UpdateEffectConstraint);

  // Writing staticPos or staticAngles as a field does not mark the value as set. SetStaticPos and
  // SetStaticAngles do, and only marked values are written to the transform.
  registry.Class<EntityAvatarPartStatic, Component>("BigWorld.EntityAvatarPartStatic")
      .Field("staticPos", &EntityAvatarPartStatic::staticPos)
      .Field("staticAngles", &EntityAvatarPartStatic::staticAngles)
      .Method("SetStatic", &EntityAvatarPartStatic::SetStatic)
      .Method("SetStaticPos", &EntityAvatarPartStatic::SetStaticPos)
      .Method("SetStaticAngles", &EntityAvatarPartStatic::SetStaticAngles);
}

}  // namespace waystone
