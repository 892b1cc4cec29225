/*
 * Applies an avatar's quality settings to its parts. Each setter does nothing when the value is
 * the same; otherwise it stores the value before it calls the matching change method, because
 * those methods read the stored one. Skin quality picks other asset names for body, face and
 * mount, material quality switches shader keywords, effect quality goes to the bone effects, and
 * shadow quality and scale decide how renderers are registered for shadows. Quality_OnPartComplete
 * brings a finished part up to the current material and shadow settings.
 */
#include <string>

#include "assets/asset_utility.h"
#include "avatar/bones/xavatar_bone_effect.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_body_part.h"
#include "core/collections/object_pool.h"
#include "engine/base/text.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/material.h"
#include "scene/shadows/xproj_shadow.h"

namespace waystone {
namespace {

const PropertyId c_QualityHigh("_QUALITY_HIGH");
const PropertyId c_QualityMiddle("_QUALITY_MIDDLE");
const PropertyId c_QualityLow("_QUALITY_LOW");

/// The template extension that the name ends in, or none.
std::string_view TemplateExtensionOf(std::string_view name) {
  for (const std::string_view extension : {XAvatarPart::c_TemplateExtension, XAvatarPart::c_ModelExtension}) {
    if (name.ends_with(extension)) return extension;
  }
  return {};
}

}  // namespace

void XAvatar::set_skinQuality(SkinQuality value) {
  if (value == m_SkinQuality) return;
  m_SkinQuality = value;
  Quality_OnSkinQualityChange();
  Quality_OnMountQualityChange();
}

void XAvatar::set_materialQuality(MaterialQuality value) {
  if (value == m_MaterialQuality) return;
  m_MaterialQuality = value;
  Quality_OnMaterialQualityChange(nullptr);
}

void XAvatar::set_effectQuality(EffectQuality value) {
  if (value == m_EffectQuality) return;
  m_EffectQuality = value;
  Quality_OnEffectQualityChange();
}

void XAvatar::set_shadowQuality(ShadowQuality value) {
  if (value == m_ShadowQuality) return;
  m_ShadowQuality = value;
  Quality_OnShadowQualityChange(nullptr, false);
}

void XAvatar::set_shadowScale(float value) {
  if (value == m_shadowScale) return;
  m_shadowScale = value;
  Quality_OnShadowQualityChange(nullptr, false);
}

// Finds the asset name for the current skin quality and returns whether it differs from the one
// passed in. The result falls back to the old name when the asset system does not have the
// variant. An empty name returns true with an empty result, so callers check for empty names
// first.
bool XAvatar::Quality_GetAssetName(const std::string& assetName, std::string& result) const {
  result = assetName;
  if (assetName.empty()) return true;
  const std::string plain(TemplateExtensionOf(assetName));
  // A name without a template extension never changes.
  if (plain.empty()) return false;
  const std::string low = "_low" + plain;
  const std::string high = "_high" + plain;
  // The plain extension is also the end of both longer forms, so it may be chosen only when
  // neither is found. With extension E, "body_lowE" at High replaces "_lowE" and gives
  // "body_highE"; replacing only "E" would give "body_low_highE".
  const std::string& oldValue = Contains(assetName, low) ? low : Contains(assetName, high) ? high : plain;
  switch (m_SkinQuality) {
    case SkinQuality::High:
      result = Replace(assetName, oldValue, high);
      break;
    case SkinQuality::Low:
      result = Replace(assetName, oldValue, low);
      break;
    case SkinQuality::Normal:
      result = Replace(assetName, oldValue, plain);
      break;
  }
  if (AssetUtility::Contains(result)) return result != assetName;
  result = assetName;
  return false;
}

// Each assignment happens only when a different variant exists, so a name that stays the same is
// not set again.
void XAvatar::Quality_OnSkinQualityChange() {
  const auto body = std::dynamic_pointer_cast<XAvatarBodyPart>(GetPart(bodyType));
  if (!body) return;
  std::string variant;
  if (!body->bodyAssetName().empty() && Quality_GetAssetName(body->bodyAssetName(), variant)) {
    body->set_bodyAssetName(variant);
  }
  if (!body->faceAssetName().empty() && Quality_GetAssetName(body->faceAssetName(), variant)) {
    body->set_faceAssetName(variant);
  }
}

void XAvatar::Quality_OnMountQualityChange() {
  const Part mount = GetPart(mountType);
  std::string variant;
  if (mount && !mount->assetName().empty() && Quality_GetAssetName(mount->assetName(), variant)) {
    mount->set_assetName(variant);
  }
}

// A null part stands for all parts of the avatar; null entries among them are skipped by the
// method called.
void XAvatar::Quality_OnMaterialQualityChange(const Part& part) {
  if (part) return Quality_PartMaterialQualityChange(part);
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i)
    Quality_PartMaterialQualityChange(m_AvatarParts->GetValue(i));
}

void XAvatar::Quality_PartMaterialQualityChange(const Part& part) {
  if (!part) return;
  const auto list = ListPool<Ref<Material>>::Get();
  // Body and face materials share one list, as the second call appends to what the first one
  // found.
  part->GetBodyMaterials(*list);
  part->GetFaceMaterials(*list);
  for (const Ref<Material>& material : *list) {
    if (!material) continue;
    if (material->HasProperty(_LightCameraDir_ID))
      material->SetFloat(_LightCameraDir_ID, useLightCameraDir ? 1 : 0);
    // The three keywords exclude each other, so each case switches the other two off. Normal uses
    // the high keyword, and no case switches on the middle one.
    switch (m_MaterialQuality) {
      case MaterialQuality::Low:
        material->DisableKeyword(c_QualityHigh);
        material->DisableKeyword(c_QualityMiddle);
        material->EnableKeyword(c_QualityLow);
        break;
      case MaterialQuality::Normal:
        material->EnableKeyword(c_QualityHigh);
        material->DisableKeyword(c_QualityMiddle);
        material->DisableKeyword(c_QualityLow);
        break;
    }
  }
  ListPool<Ref<Material>>::Release(list);
}

void XAvatar::Quality_OnEffectQualityChange() {
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i) {
    if (const Handle<XAvatarBoneEffect> effect = m_AvatarParts->GetValue(i)->boneEffectComponent()) {
      effect->set_quality(m_EffectQuality);
    }
  }
}

// Mid and High share a level, so going from one to the other adds the renderers again with the
// same level. Qualities without a case of their own give 0.
int XAvatar::ShadowLevelOf(ShadowQuality quality) {
  switch (quality) {
    case ShadowQuality::Low:
      return XProjShadow::c_BlobLevel;
    case ShadowQuality::Mid:
    case ShadowQuality::High:
      return XProjShadow::c_ProjectedLevel;
    default:
      return 0;
  }
}

void XAvatar::Quality_OnShadowQualityChange(const Part& part, bool isRemove, float /*shadowScale*/) {
  if (part) return Quality_OnPartShadowQuality(part, isRemove);
  if (!m_AvatarParts) return;
  for (int i = 0; i < m_AvatarParts->Count(); ++i) {
    const Part each = m_AvatarParts->GetValue(i);
    // A part that needs no shadow is taken out even when the call is meant to add, so a change of
    // quality does not bring its shadow back.
    Quality_OnPartShadowQuality(each, each->isNeedShadow() ? isRemove : true);
  }
}

void XAvatar::Quality_OnPartShadowQuality(const Part& part, bool isRemove) {
  const Handle<XProjShadow> shadow = GetProjShadow();
  if (!part || !shadow) return;
  const int level = ShadowLevelOf(m_ShadowQuality);
  const auto apply = [&](Handle<Renderer> renderer) {
    if (!renderer) return;
    if (isRemove) {
      shadow->RemoveCast(m_InstanceId, renderer);
    } else {
      shadow->AddCast(m_InstanceId, renderer, level, &transform(), m_shadowScale);
    }
  };
  if (const Handle<SkinnedMeshRenderer> main = part->skinnedMeshRenderer()) {
    apply(main);
    // Every skinned renderer below the avatar, which covers the other parts too.
    if (const Handle<Transform> model = part->transform(); model && model->parent()) {
      for (const Handle<SkinnedMeshRenderer>& each :
           model->parent()->sceneObject().GetComponentsInChildren<SkinnedMeshRenderer>()) {
        apply(each);
      }
    }
  }
  // Either handle may be empty for a part without a face or hair renderer; apply skips those.
  apply(part->faceSkinnedMeshRenderer());
  apply(part->hairSkinnedMeshRenderer());
}

void XAvatar::SetPartShadowVisible(const Part& part, bool hide) {
  if (!part) return;
  part->set_isNeedShadow(false);
  Quality_OnShadowQualityChange(part, hide);
}

void XAvatar::Quality_OnPartComplete(const Part& part) {
  Quality_OnMaterialQualityChange(part);
  Quality_OnShadowQualityChange(part, false);
}

void XAvatar::Quality_OnPartUninstall(const Part& part) { Quality_OnShadowQualityChange(part, true); }

}  // namespace waystone
