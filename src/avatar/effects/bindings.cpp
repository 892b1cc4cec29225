#include "avatar/effects/anim_loop.h"
#include "avatar/effects/animation_active_start.h"
#include "avatar/effects/fx_behaviour.h"
#include "avatar/effects/ui_effect_helper.h"
#include "avatar/effects/ui_effect_line_ani.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(EffectComponents) {
  registry.Class<FXBehaviour, Component>("FXBehaviour")
      .Property("CacheTransform", &FXBehaviour::CacheTransform)
      .Property("CacheAnimator", &FXBehaviour::CacheAnimator)
      .Property("CacheCollider", &FXBehaviour::CacheCollider)
      .Property("CacheImage", &FXBehaviour::CacheImage)
      .Property("CacheSpriteRenderer", &FXBehaviour::CacheSpriteRenderer);

  registry.Class<UIEffectHelper, Component>("UIEffectHelper").Field("tempVec4", &UIEffectHelper::tempVec4);

  registry.Class<UIEffectLineAni, Component>("UIEffectLineAni")
      .Field("m_renderer", &UIEffectLineAni::m_renderer, Stored)
      .Field("childTran", &UIEffectLineAni::childTran)
      .Field("tempVec4", &UIEffectLineAni::tempVec4)
      .Field("m_materialPropertyBlock", &UIEffectLineAni::m_materialPropertyBlock)
      .Method("CreateLine", &UIEffectLineAni::CreateLine);

  registry.Class<AnimLoop, Component>("AnimLoop")
      .Field("tweener", &AnimLoop::tweener)
      .Field("animGo", &AnimLoop::animGo, Stored)
      .Field("m_AnimLoopType", &AnimLoop::m_AnimLoopType, Stored)
      .Field("offset", &AnimLoop::offset, Stored)
      .Field("end_color", &AnimLoop::end_color, Stored)
      .Field("time", &AnimLoop::time, Stored)
      .Field("looptime", &AnimLoop::looptime, Stored)
      .Field("animImage", &AnimLoop::animImage, Stored)
      .Method("InitAnim", &AnimLoop::InitAnim);
  registry.Enum<AnimLoop::AnimLoopType>("AnimLoop.AnimLoopType")
      .Value("MoveX", AnimLoop::AnimLoopType::MoveX)
      .Value("MoveY", AnimLoop::AnimLoopType::MoveY)
      .Value("Fade", AnimLoop::AnimLoopType::Fade)
      .Value("RotateZ", AnimLoop::AnimLoopType::RotateZ);

  registry.Class<AnimationActiveStart, Component>("AnimationActiveStart");
}

}  // namespace waystone
