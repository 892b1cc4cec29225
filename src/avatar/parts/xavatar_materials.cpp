/*
 * Sets the material effects of an avatar: colours, rims, fades, dissolves, freezing and light
 * direction. Most methods fetch a part's property block, write shader values into it and then have
 * the part refresh it; several finally start a matching animation on the part. Timed effects are
 * passed as start and end moments on the Time::realTime clock, packed into a vector. That vector,
 * s_temp_v4, is one static scratch value shared by all avatars, so it has to be filled right
 * before it is written to a block. Material_SetRenderModel works differently and changes the
 * materials themselves.
 */
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "core/utility/xutility.h"
#include "engine/base/quaternion.h"
#include "engine/objects/time.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/material.h"
#include "scene/shaders/xshader.h"

namespace waystone {
namespace {

// These names must match the shader's properties and keywords letter for letter, unusual spellings
// included; a corrected spelling would address another property.
const PropertyId c_Perifaction_Tex("_Perifaction_Tex");
const PropertyId c_Perifaction_Degree("_Perifaction_Degree");
const PropertyId c_FrozenRimColor("_FrozenRimColor");
const PropertyId c_FrezzeColor("_FrezzeColor");
const PropertyId c_Frezz("_Frezz");
const PropertyId c_Frozen2TimeParames("_Frozen2TimeParames");
const PropertyId c_Frozen2Parames("_Frozen2Parames");
const PropertyId c_Frozen2RimLightColor("_Frozen2RimLightColor");
const PropertyId c_ElectricFlowColor("_ElectricFlowColor");
const PropertyId c_ElectricFlowColorStrength("_ElectricFlowColorStrength");
const PropertyId c_ElectricFlowWidth("_ElectricFlowWidth");
const PropertyId c_ElectricFlowPowStrength("_ElectricFlowPowStrength");
const PropertyId c_ElectricFlowFlowTex1("_ElectricFlowFlowTex1");
const PropertyId c_ElectricFlowFlowTex2("_ElectricFlowFlowTex2");
const PropertyId c_ElectricFlowFlowSpeed("_ElectricFlowFlowSpeed");
const PropertyId c_ElectricFlowFlowSpeed1("_ElectricFlowFlowSpeed1");
const PropertyId c_AlphaTestOn("_ALPHATEST_ON");
const PropertyId c_AlphaBlendOn("_ALPHABLEND_ON");
const PropertyId c_AlphaPremultiplyOn("_ALPHAPREMULTIPLY_ON");

// Registry textures of the perifaction and paralysis looks.
constexpr const char* c_PerifactionTexture = "dls";
constexpr const char* c_NoiseTexture = "PerlinNoise";

// Together these two factors give ordinary alpha blending: at alpha 0.25 a pixel is a quarter new
// colour and three quarters what was there before.
constexpr int c_SrcAlpha = 5;
constexpr int c_OneMinusSrcAlpha = 10;
constexpr int c_CutoutQueue = 2450;
constexpr int c_TransparentQueue = 3000;
/// A fade keeps a queue this close to the transparent one, so that sorting tweaks survive.
constexpr int c_FadeQueueSlack = 10;

/// What a render model writes into each material.
struct RenderModel {
  const char* renderType;
  int srcBlend, dstBlend, zWrite;
  bool alphaTest, alphaBlend, alphaPremultiply;
};

// The registry gives none for a name it lacks, and none is written.
void SetRegistryTexture(MaterialPropertyBlock& block, PropertyId property, const char* name) {
  if (const Handle<Texture> texture = XShader::GetTexture(name)) block.SetTexture(property, texture);
}

// Turns the vector (0, 0, -1) by the three Euler angles and sets w to 1. Angles of 0, 0, 0 give
// (0, 0, -1, 1).
Vector4 LightDirection(float x, float y, float z) {
  return Vector4(Quaternion::Euler(Vector3(x, y, z)) * Vector3(0, 0, -1), 1);
}

void ApplyRenderModel(Material& material, int model) {
  // The row is picked by the model number, which is also cast to ShaderBlendMode below, so the
  // rows must keep the order of that enum's values.
  static constexpr RenderModel c_Models[] = {
      {"", 1, 0, 1, false, false, false},
      {"TransparentCutout", 1, 0, 1, true, false, false},
      {"Transparent", c_SrcAlpha, c_OneMinusSrcAlpha, 1, false, true, false},
      {"Transparent", 1, c_OneMinusSrcAlpha, 0, false, false, true},
  };
  // Written before the range check: a model of 7 is stored as the mode, while blending, keywords
  // and queue stay as they are.
  material.SetFloat(XAvatar::_Mode_ID, static_cast<float>(model));
  if (model < 0 || model >= static_cast<int>(std::size(c_Models))) return;
  const RenderModel& row = c_Models[model];
  material.SetOverrideTag("RenderType", row.renderType);
  material.SetInt(XAvatar::_SrcBlend_ID, row.srcBlend);
  material.SetInt(XAvatar::_DstBlend_ID, row.dstBlend);
  material.SetInt(XAvatar::_ZWrite_ID, row.zWrite);
  const auto keyword = [&](PropertyId name, bool on) {
    on ? material.EnableKeyword(name) : material.DisableKeyword(name);
  };
  // Each keyword is switched explicitly on or off. Enabling alone would leave the alpha test
  // active when a material goes from cutout to fade.
  keyword(c_AlphaTestOn, row.alphaTest);
  keyword(c_AlphaBlendOn, row.alphaBlend);
  keyword(c_AlphaPremultiplyOn, row.alphaPremultiply);
  switch (static_cast<XAvatar::ShaderBlendMode>(model)) {
    case XAvatar::ShaderBlendMode::Opaque:
      // -1 hands the choice back to the shader, dropping any queue set on the material before.
      material.set_renderQueue(-1);
      break;
    case XAvatar::ShaderBlendMode::Cutout:
      material.set_renderQueue(c_CutoutQueue);
      break;
    case XAvatar::ShaderBlendMode::Fade:
      // A queue of 3008 is 8 away and is kept; 2450 is 550 away and becomes 3000.
      if (std::abs(material.renderQueue() - c_TransparentQueue) > c_FadeQueueSlack) {
        material.set_renderQueue(c_TransparentQueue);
      }
      break;
    case XAvatar::ShaderBlendMode::Transparent:
      material.set_renderQueue(c_TransparentQueue);
      break;
  }
}

}  // namespace

// Packs start, end, value and a flag that is 1 when the value is not positive. At time 100 with
// delay 2 and time 3, a value of 1 gives (102, 105, 1, 0) and a value of 0 gives (102, 105, 0, 1).
void XAvatar::SetTimedWindow(float value, float time, float delay) {
  const float start = Time::realTime() + delay;
  s_temp_v4 = Vector4(start, start + time, value, value > 0 ? 0.0f : 1.0f);
}

/// Starts `s_temp_v4` at now and ends it `time` later, leaving z and w as they were.
static void SetWindowFromNow(float time) {
  XAvatar::s_temp_v4.x = Time::realTime();
  XAvatar::s_temp_v4.y = XAvatar::s_temp_v4.x + time;
}

void XAvatar::Material_SetMulityColors(Color color1, Color color2, Color color3) {
  // Without a body part the call is dropped and not remembered, here and in the other methods that
  // ask for one. The caller has to repeat it once the part exists.
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  block.SetFloat(_MultiColorEnabled_ID, 1);
  block.SetColor(_MultiColorR_ID, color1);
  block.SetColor(_MultiColorG_ID, color2);
  block.SetColor(_MultiColorB_ID, color3);
  body->Material_RefreshMaterialPropertyBlock();
}

void XAvatar::Material_SetHitRim(Color color, float time) {
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  block.SetColor(_RimColor_ID, color);
  // The rim starts at once and has no delay: at time 100 with a `time` of 0.5 it runs from 100 to
  // 100.5.
  SetWindowFromNow(time);
  block.SetVector(_HitRimParameter_ID, s_temp_v4);
  body->Material_RefreshMaterialPropertyBlock();
}

// Writes no property block here; the part does the whole job, including the choice of material.
void XAvatar::Material_SetAlpha(float alpha, int materialIndex, bool isResetMaterial) {
  if (const Part body = BodyPart()) body->Material_SetBaseColorAlpha(alpha, materialIndex, isResetMaterial);
}

void XAvatar::Material_SetFade(float value, float time, float delay, int partType, bool removePart) {
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i) {
    const Part part = m_AvatarParts->GetValue(i);
    // -1 selects every part; any other number only the parts of that type.
    if (partType != -1 && part->partType() != partType) continue;
    // Filled anew for each part, so that the window is right whatever the calls on the previous
    // part did to the shared vector.
    SetTimedWindow(value, time, delay);
    for (MaterialPropertyBlock* block :
         {&part->bodyMaterialPropertyBlock(), &part->faceMaterialPropertyBlock(),
          &part->hairMaterialPropertyBlock()}) {
      block->SetVector(_FadeParameter_ID, s_temp_v4);
      block->SetFloat(_SrcBlend_ID, c_SrcAlpha);
      block->SetFloat(_DstBlend_ID, c_OneMinusSrcAlpha);
    }
    part->Material_RefreshMaterialPropertyBlock();
    // The part gets the same value, time and delay as the shader window, so both cover the same
    // span. `removePart` is not used here, just passed on.
    part->Material_FadeAnimation(value, time, delay, removePart);
  }
}

// Render tags, keywords and the queue belong to a material and cannot be carried by a property
// block, so this goes to the materials of the skinned renderer found below the avatar. Empty
// material slots are skipped.
void XAvatar::Material_SetRenderModel(int model) {
  if (!m_AvatarParts) return;
  const Handle<SkinnedMeshRenderer> renderer = GetComponentInChildren<SkinnedMeshRenderer>();
  if (!renderer) return;
  for (const Ref<Material>& material : renderer->materials()) {
    if (material) ApplyRenderModel(*material, model);
  }
}

void XAvatar::Material_SetPerifaction(float value, float time) {
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  SetWindowFromNow(time);
  block.SetVector(_PerifactionParameter_ID, s_temp_v4);
  SetRegistryTexture(block, c_Perifaction_Tex, c_PerifactionTexture);
  // The value is just a switch: 0.3 and 1 both write a degree of 1, while 0 and negative values
  // write 0.
  block.SetFloat(c_Perifaction_Degree, value > 0 ? 1 : 0);
  body->Material_RefreshMaterialPropertyBlock();
}

void XAvatar::Material_SetPerifaction(bool /*sign*/) {
  if (const Part body = BodyPart()) {
    SetRegistryTexture(body->bodyMaterialPropertyBlock(), c_ElectricFlowFlowTex1, c_NoiseTexture);
  }
}

void XAvatar::Material_SetDissolve(float value, float time, float delay, int materialIndex) {
  const Part body = BodyPart();
  if (!body) return;
  SetTimedWindow(value, time, delay);
  body->bodyMaterialPropertyBlock().SetVector(_DissolveParameter_ID, s_temp_v4);
  body->Material_RefreshMaterialPropertyBlock();
  // The shader window above covers the whole body block; `materialIndex` matters to the animation
  // alone.
  body->Material_DissolveAnimation(value, time, delay, materialIndex);
}

// Uses the same shader parameter as Material_SetDissolve, so whichever of the two is called later
// replaces the other's window. What sets them apart is the animation started on the part.
void XAvatar::Material_SetSoulOut(float value, float time, float delay) {
  const Part body = BodyPart();
  if (!body) return;
  SetTimedWindow(value, time, delay);
  body->bodyMaterialPropertyBlock().SetVector(_DissolveParameter_ID, s_temp_v4);
  body->Material_RefreshMaterialPropertyBlock();
  body->Material_SoulOutAnimation(value, time, delay);
}

void XAvatar::Material_SetFrozen(float baseHeight, float endHeight, float time, bool sign) {
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  const float now = Time::realTime();
  // This window carries heights in place of a value and a flag, the end height first. At time 100,
  // a call with base 0, end 1.8 and time 2 gives (100, 102, 1.8, 0).
  s_temp_v4 = Vector4(now, now + time, endHeight, baseHeight);
  block.SetVector(_FrozenParameter_ID, s_temp_v4);
  block.SetColor(c_FrozenRimColor, Color(1, 1, 1, 1));
  block.SetColor(c_FrezzeColor, Color(0.58f, 0.65f, 0.85f, 1));
  block.SetFloat(c_Frezz, 0.85f);
  body->Material_RefreshMaterialPropertyBlock();
  // `sign` reaches the animation only; the window and colours above are written for either value.
  body->Material_FrozenAnimation(sign);
}

void XAvatar::Material_SetFrozen2(float time, float delay, float /*_GlobelMaskR*/,
                                  const std::string& _RimLightColor, float _RimLight_Power,
                                  float _RimLight_InsideMask, float _Tweak_RimLightMaskLevel) {
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  // The start is not delayed; only the end is.
  s_temp_v4.x = Time::realTime();
  // At time 100 with a time of 3 and a delay of 1 the window runs from 100 to 104, so the delay
  // lengthens it.
  s_temp_v4.y = s_temp_v4.x + time + delay;
  block.SetVector(c_Frozen2TimeParames, s_temp_v4);
  // The scratch vector is used again for the second parameter, which is why the time window has to
  // be written to the block first.
  s_temp_v4 = Vector4(1, _RimLight_Power, _RimLight_InsideMask, _Tweak_RimLightMaskLevel);
  block.SetVector(c_Frozen2Parames, s_temp_v4);
  // A colour string that cannot be parsed leaves the block's rim colour as it was; the other
  // values still apply.
  if (const std::optional<Color> rim = Color::FromHtml(_RimLightColor))
    block.SetColor(c_Frozen2RimLightColor, *rim);
  body->Material_RefreshMaterialPropertyBlock();
}

// Writes the full set of flow values whatever `sign` is, and leaves it to the part's animation to
// act on it.
void XAvatar::Material_SetParalysis(bool sign) {
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  block.SetColor(c_ElectricFlowColor, Color(0.21f, 0.32f, 0.88f, 1));
  block.SetFloat(c_ElectricFlowColorStrength, 4.37f);
  block.SetFloat(c_ElectricFlowWidth, 0.31f);
  block.SetFloat(c_ElectricFlowPowStrength, 1.5f);
  SetRegistryTexture(block, c_ElectricFlowFlowTex1, c_NoiseTexture);
  SetRegistryTexture(block, c_ElectricFlowFlowTex2, c_NoiseTexture);
  s_temp_v4.x = 0.3f;
  s_temp_v4.y = 0.3f;
  block.SetVector(c_ElectricFlowFlowSpeed, s_temp_v4);
  // Both layers use the same noise texture. They share the x speed of 0.3 but differ in y, 0.3
  // against -0.05, so they drift apart instead of moving as one.
  s_temp_v4.x = 0.3f;
  s_temp_v4.y = -0.05f;
  block.SetVector(c_ElectricFlowFlowSpeed1, s_temp_v4);
  body->Material_RefreshMaterialPropertyBlock();
  body->Material_ParalysisAnimation(sign);
}

void XAvatar::Material_SetInvisible(bool sign) {
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i)
    m_AvatarParts->GetValue(i)->Material_InvisibleAnimation(sign);
}

void XAvatar::Material_SetHairColor(Color color) {
  const Part body = BodyPart();
  if (!body) return;
  // The given alpha is ignored: (0.2, 0.4, 0.6, 0.3) is written as (0.2, 0.4, 0.6, 1).
  body->hairMaterialPropertyBlock().SetColor(_RepColor_ID, Color(color.r, color.g, color.b, 1));
  body->Material_RefreshMaterialPropertyBlock();
}

void XAvatar::Material_SetGrayColor(Color color, bool isOn) {
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  block.SetColor(_GrayColor, Color(color.r, color.g, color.b, 1));
  // Off is a flag of its own, so the colour is written in both cases and turning the effect off
  // still replaces the stored colour.
  block.SetInt(_SetGrayColor, isOn ? 1 : 0);
  body->Material_RefreshMaterialPropertyBlock();
}

// Takes the colour packed in an integer. Its alpha has no effect, since Material_SetGrayColor
// writes 1.
void XAvatar::Skin_SetGrayColor(uint32_t color, bool isOn) {
  Material_SetGrayColor(XUtility::UintToColor(color), isOn);
}

// Works in two steps: the body part gets the direction in its body and face blocks, then every
// other part gets it in its body block. With `enabled` false the direction is still written and
// just the flag is 0.
void XAvatar::Material_SetLightDir(float x, float y, float z, bool enabled) {
  const Part body = BodyPart();
  if (body) {
    MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
    block.SetInt(_EnabledCustomLight_ID, enabled ? 1 : 0);
    s_temp_v4 = LightDirection(x, y, z);
    block.SetVector(_LightDir_ID, s_temp_v4);
    MaterialPropertyBlock& face = body->faceMaterialPropertyBlock();
    face.SetInt(_EnabledCustomLight_ID, enabled ? 1 : 0);
    face.SetVector(_LightDir_ID, s_temp_v4);
    body->Material_RefreshMaterialPropertyBlock();
  }
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i) {
    const Part part = m_AvatarParts->GetValue(i);
    // The body part was dealt with above, along with its face.
    if (part->partType() == bodyType) continue;
    MaterialPropertyBlock& block = part->bodyMaterialPropertyBlock();
    block.SetInt(_EnabledCustomLight_ID, enabled ? 1 : 0);
    // Computed again for each part because the refresh of the previous one comes between and the
    // vector is shared.
    s_temp_v4 = LightDirection(x, y, z);
    block.SetVector(_LightDir_ID, s_temp_v4);
    part->Material_RefreshMaterialPropertyBlock();
  }
}

// A call with (1, 2, 3) writes 1 to the first property, 3 to the second and 2 to the third.
void XAvatar::Material_SetPlanShadowDir(float x, float y, float z) {
  const Part body = BodyPart();
  if (!body) return;
  MaterialPropertyBlock& block = body->bodyMaterialPropertyBlock();
  // Out of argument order: x, then z, then y.
  block.SetFloat(_1st_PlanShadowDir, x);
  block.SetFloat(_2st_PlanShadowDir, z);
  block.SetFloat(_3st_PlanShadowInt, y);
  body->Material_RefreshMaterialPropertyBlock();
}

}  // namespace waystone
