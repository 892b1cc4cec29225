/*
 * Keeps an avatar part's material overrides for its renderers and passes timed material effects on
 * to an animation component on the part's model. Overrides are written into the body, hair and
 * face blocks, which exist only once asked for, and they reach the renderers when
 * Material_RefreshMaterialPropertyBlock runs. The body block also carries a dye switch that is
 * mirrored into a material keyword. Material_OnClear undoes both the effects and the overrides.
 */
#include "avatar/materials/xavatar_part_material_animation.h"
#include "avatar/parts/xavatar_part.h"
#include "core/collections/object_pool.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/material.h"

namespace waystone {
namespace {

const PropertyId c_MultiColor("_MULTICOLOR");

// Creates the block on first use, so a null block means that nobody has asked for one, and the
// refresh and clear methods skip it.
MaterialPropertyBlock& Made(std::unique_ptr<MaterialPropertyBlock>& block) {
  if (!block) block = std::make_unique<MaterialPropertyBlock>();
  return *block;
}

}  // namespace

// --- Property blocks ---

MaterialPropertyBlock& XAvatarPart::bodyMaterialPropertyBlock() { return Made(m_BodyBlock); }
MaterialPropertyBlock& XAvatarPart::hairMaterialPropertyBlock() { return Made(m_HairBlock); }
MaterialPropertyBlock& XAvatarPart::faceMaterialPropertyBlock() { return Made(m_FaceBlock); }

// Adds the renderer's materials to the list and keeps what is there, so body and face can be
// gathered in one list by calls in a row. A null renderer adds nothing. The callers test each
// entry for null before they use it.
void XAvatarPart::GetRendererMaterials(Handle<Renderer> renderer, Materials& list) {
  if (!renderer) return;
  if (list.empty()) {
    list = renderer->materials();
    return;
  }
  const auto own = ListPool<Ref<Material>>::Get();
  *own = renderer->materials();
  list.insert(list.end(), own->begin(), own->end());
  ListPool<Ref<Material>>::Release(own);
}

void XAvatarPart::GetBodyMaterials(Materials& list) { GetRendererMaterials(skinnedMeshRenderer(), list); }
void XAvatarPart::GetHairMaterials(Materials& list) { GetRendererMaterials(m_HairSkinnedMeshRenderer, list); }
void XAvatarPart::GetFaceMaterials(Materials& list) { GetRendererMaterials(m_FaceSkinnedMeshRenderer, list); }

void XAvatarPart::Material_RefreshMaterialPropertyBlock() {
  if (m_BodyBlock) {
    if (const Handle<SkinnedMeshRenderer> body = skinnedMeshRenderer()) {
      // Only clearing the body block turns the dye off again.
      if (m_BodyBlock->GetFloat(_MultiColorEnabled_ID) > 0) {
        // The block holds only values, while the keyword sits on the materials, so it is switched
        // on for each body material. A value of 1 does this; 0 or less leaves the keywords as they
        // are.
        const auto list = ListPool<Ref<Material>>::Get();
        GetBodyMaterials(*list);
        for (const Ref<Material>& material : *list) {
          if (material) material->EnableKeyword(c_MultiColor);
        }
        ListPool<Ref<Material>>::Release(list);
      }
      body->SetPropertyBlock(m_BodyBlock.get());
    }
  }
  if (m_HairBlock && m_HairSkinnedMeshRenderer)
    m_HairSkinnedMeshRenderer->SetPropertyBlock(m_HairBlock.get());
  if (m_FaceBlock && m_FaceSkinnedMeshRenderer)
    m_FaceSkinnedMeshRenderer->SetPropertyBlock(m_FaceBlock.get());
}

// The block is emptied but kept, and this happens even without a renderer, so old values cannot
// return with a later refresh.
void XAvatarPart::Material_ClearMaterialPropertyBlockBody() {
  if (!m_BodyBlock) return;
  m_BodyBlock->Clear();
  if (!m_BodySkinnedMeshRenderer) return;
  const auto list = ListPool<Ref<Material>>::Get();
  GetRendererMaterials(m_BodySkinnedMeshRenderer, *list);
  for (const Ref<Material>& material : *list) {
    if (material) material->DisableKeyword(c_MultiColor);
  }
  ListPool<Ref<Material>>::Release(list);
  m_BodySkinnedMeshRenderer->SetPropertyBlock(m_BodyBlock.get());
}

void XAvatarPart::Material_ClearMaterialPropertyBlockHair() {
  if (!m_HairBlock) return;
  m_HairBlock->Clear();
  if (m_HairSkinnedMeshRenderer) m_HairSkinnedMeshRenderer->SetPropertyBlock(m_HairBlock.get());
}

void XAvatarPart::Material_ClearMaterialPropertyBlockFace() {
  if (!m_FaceBlock) return;
  m_FaceBlock->Clear();
  if (m_FaceSkinnedMeshRenderer) m_FaceSkinnedMeshRenderer->SetPropertyBlock(m_FaceBlock.get());
}

void XAvatarPart::Material_OnClear() {
  if (m_MaterialAnimation) {
    // Undoes invisibility and drops the recorded materials, so a pooled model serves its next
    // character with that character's own materials.
    m_MaterialAnimation->Clear();
    m_MaterialAnimation->part.reset();
  }
  // With the handle empty, the next materialAnimation call looks the component up again and links
  // it to its part anew.
  m_MaterialAnimation = {};
  Material_ClearMaterialPropertyBlockBody();
  Material_ClearMaterialPropertyBlockHair();
  Material_ClearMaterialPropertyBlockFace();
}

// --- Timed material changes ---

Handle<XAvatarPartMaterialAnimation> XAvatarPart::materialAnimation() {
  if (m_MaterialAnimation) return m_MaterialAnimation;
  // Without a model there is no object to hold the component, so the result is empty, and the
  // methods below test m_Transform before they use it.
  if (!m_Transform) return {};
  XAvatarPartMaterialAnimation& animation =
      m_Transform->sceneObject().GetOrAddComponent<XAvatarPartMaterialAnimation>();
  // A weak link, so the component does not keep the part alive. weak_from_this gives an empty link
  // unless a shared_ptr owns the part.
  animation.part = weak_from_this();
  m_MaterialAnimation = &animation;
  return m_MaterialAnimation;
}

void XAvatarPart::Material_FadeAnimation(float value, float time, float delay, bool removePart) {
  if (m_Transform) {
    materialAnimation()->Fade(value, time, delay, removePart);
  } else if (value > 0) {
    // With no model there is nothing to fade over time: a target of 1 shows the part at once, and
    // a target of 0 changes nothing.
    visible = true;
  }
}

void XAvatarPart::Material_SetBaseColorAlpha(float alpha, int materialIndex, bool isResetMaterial) {
  if (m_Transform) materialAnimation()->SetBaseColorAlpha(alpha, materialIndex, isResetMaterial);
}

void XAvatarPart::Material_DissolveAnimation(float value, float time, float delay, int materialIndex) {
  if (m_Transform) materialAnimation()->Dissolve(value, time, delay, materialIndex);
}

void XAvatarPart::Material_SoulOutAnimation(float value, float time, float delay) {
  if (m_Transform) materialAnimation()->SoulOut(value, time, delay, -1);
}

void XAvatarPart::Material_FrozenAnimation(bool sign) {
  if (m_Transform) materialAnimation()->Frozen(sign);
}

void XAvatarPart::Material_ParalysisAnimation(bool sign) {
  if (m_Transform) materialAnimation()->Paralysis(sign);
}

void XAvatarPart::Material_InvisibleAnimation(bool sign) {
  if (m_Transform) materialAnimation()->Invisible(sign);
}

}  // namespace waystone
