/*
 * Ties names to the C++ members of the effect components for the reflection registry. Each class
 * is registered with its base and then member by member, an entry pairing a string with a member
 * pointer. The compiler checks the pointer but not the string, so renaming a member forces an edit
 * here while the registered name can stay as it was. The strings carry their unusual spellings
 * too, such as XDissovle, and must keep them as long as anything looks them up.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/effects/anim_loop.h"
#include "ui/controls/effects/ui_effect_helper.h"
#include "ui/controls/effects/ui_effect_line_ani.h"
#include "ui/controls/effects/xdissovle.h"
#include "ui/controls/effects/xscreen_touch_effect.h"

namespace waystone {

BINDINGS(Effects) {
  registry.Class<XScreenTouchEffect, Component>("XGUI.XScreenTouchEffect")
      .Field("effectLifeTime", &XScreenTouchEffect::effectLifeTime, Stored)
      .Field("intervalTime", &XScreenTouchEffect::intervalTime, Stored)
      .Field("templateName", &XScreenTouchEffect::templateName, Stored)
      .Field("rawTemplate", &XScreenTouchEffect::rawTemplate, Private)
      .Field("m_Pool", &XScreenTouchEffect::m_Pool, Private);
}

BINDINGS(ImageEffects) {
  // Settings such as the sprite appear twice: the field sprite names the member itself, while the
  // property pSprite goes through pSprite and set_pSprite.
  registry.Class<XDissovle, MeshEffect>("XGUI.XDissovle")
      .Field("sprite", &XDissovle::sprite, Stored)
      .Field("DissolvEdgeColor", &XDissovle::DissolvEdgeColor, Stored)
      .Field("EdgeColor", &XDissovle::EdgeColor, Stored)
      .Field("DissolveFactor1", &XDissovle::DissolveFactor1, Stored)
      .Field("DissolveFactor2", &XDissovle::DissolveFactor2, Stored)
      .Field("material", &XDissovle::material)
      .Field("m_Duration", &XDissovle::m_Duration, Stored)
      .Field("m_IsOn", &XDissovle::m_IsOn, Stored)
      .Property("pSprite", &XDissovle::pSprite, &XDissovle::set_pSprite)
      .Property("pDissolvEdgeColor", &XDissovle::pDissolvEdgeColor, &XDissovle::set_pDissolvEdgeColor)
      .Property("pEdgeColor", &XDissovle::pEdgeColor, &XDissovle::set_pEdgeColor)
      .Property("pDissolveFactor1", &XDissovle::pDissolveFactor1, &XDissovle::set_pDissolveFactor1)
      .Property("pDissolveFactor2", &XDissovle::pDissolveFactor2, &XDissovle::set_pDissolveFactor2)
      .Property("isOn", &XDissovle::isOn, &XDissovle::set_isOn)
      .Property("duration", &XDissovle::duration, &XDissovle::set_duration)
      .Method("DissovleIsOn", &XDissovle::DissovleIsOn);

  // Only tempVec4 is registered; _XTime_ID is const and set by its initialiser.
  registry.Class<UIEffectHelper, Component>("UIEffectHelper").Field("tempVec4", &UIEffectHelper::tempVec4);

  registry.Class<UIEffectLineAni, Component>("UIEffectLineAni")
      .Field("m_renderer", &UIEffectLineAni::m_renderer, Stored)
      .Field("childTran", &UIEffectLineAni::childTran)
      .Field("tempVec4", &UIEffectLineAni::tempVec4)
      .Field("m_materialPropertyBlock", &UIEffectLineAni::m_materialPropertyBlock)
      .Method("CreateLine", &UIEffectLineAni::CreateLine);

  // tweener bears no Stored, unlike the settings after it: AnimLoop builds it itself when it is
  // enabled.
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
  // Each value takes its number from the enumerator and not from its place here: Fade is 2 and
  // RotateZ is 3.
  registry.Enum<AnimLoop::AnimLoopType>("AnimLoop.AnimLoopType")
      .Value("MoveX", AnimLoop::AnimLoopType::MoveX)
      .Value("MoveY", AnimLoop::AnimLoopType::MoveY)
      .Value("Fade", AnimLoop::AnimLoopType::Fade)
      .Value("RotateZ", AnimLoop::AnimLoopType::RotateZ);
}

}  // namespace waystone
