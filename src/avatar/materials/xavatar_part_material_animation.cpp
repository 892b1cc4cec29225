/*
 * Changes and restores the materials of one avatar part for its looks. Fade, Dissolve, SoulOut and
 * Invisible stop the running routines, undo the pending look, capture the part's materials if that
 * is still to be done, and only then make their own changes. `m_AnimType` remembers what
 * ResetMaterial has to undo, and the routines of Fade and Dissolve wait and then end the look
 * through it. Invisibility has its own flag, because ResetMaterial does not undo it. The part is
 * held weakly and locked anew where it is needed, so each use has to allow for a part that is
 * gone.
 */
#include "avatar/materials/xavatar_part_material_animation.h"

#include <algorithm>

#include "avatar/parts/xavatar_part.h"
#include "core/collections/object_pool.h"
#include "scene/shaders/xshader.h"

namespace waystone {
namespace {

const PropertyId c_AlphaBlendOn("_ALPHABLEND_ON");
const PropertyId c_AlphaTestOn("_ALPHATEST_ON");
const PropertyId c_CharacterEffect("_USE_CHARACTER_EFFECT");
const PropertyId c_FrozenFlag("_Frozen");
const PropertyId c_ElectricFlowFlag("_ElectricFlow");

// A fade blends by alpha: source alpha and one minus source alpha, in the transparent queue.
constexpr float c_FadeSrcBlend = 5;
constexpr float c_FadeDstBlend = 10;
constexpr int c_FadeQueue = 3000;

using Materials = std::vector<Ref<Material>>;

// A texture left at its shader's default, which draws white, counts as one.
bool HasMainTexture(const Ref<Material>& material) {
  const MaterialPropertyBlock::Value* value =
      material ? material->Find(XAvatarPartMaterialAnimation::_MainTex_ID) : nullptr;
  return value && std::holds_alternative<Ref<Texture>>(*value);
}

}  // namespace

const PropertyId XAvatarPartMaterialAnimation::_SrcBlend_ID("_SrcBlend");
const PropertyId XAvatarPartMaterialAnimation::_DstBlend_ID("_DstBlend");
const PropertyId XAvatarPartMaterialAnimation::_MainTex_ID("_MainTex");
const PropertyId XAvatarPartMaterialAnimation::_BaseColor_ID("_BaseColor");

void XAvatarPartMaterialAnimation::InitMaterialInfo(bool isHair, bool isFace) {
  if (m_IsInitMaterialInfo) return;
  const std::shared_ptr<XAvatarPart> served = Part();
  if (!served) return;
  // Set only once a part is there, so a call made before `part` is assigned leaves the capture to
  // a later look.
  m_IsInitMaterialInfo = true;
  const std::shared_ptr<Materials> list = ListPool<Ref<Material>>::Get();
  const auto record = [&](const Handle<SkinnedMeshRenderer>& renderer) {
    for (const Ref<Material>& material : *list) {
      if (material) m_MaterialInfos.push_back({.renderer = renderer, .material = material});
    }
    // One pooled list serves body, hair and face; emptying it keeps one group's materials from
    // being recorded under the next renderer.
    list->clear();
  };
  served->GetBodyMaterials(*list);
  record(served->skinnedMeshRenderer());
  if (isHair) {
    served->GetHairMaterials(*list);
    record(served->hairSkinnedMeshRenderer());
  }
  if (isFace) {
    served->GetFaceMaterials(*list);
    record(served->faceSkinnedMeshRenderer());
  }
  ListPool<Ref<Material>>::Release(list);
}

// Undoes by kind: a dissolve or soul-out swaps the materials back, a fade writes each record's
// saved settings back, and the other kinds leave the materials alone. Ending at Node makes a
// second call do nothing, so a routine and the next look can both call it.
void XAvatarPartMaterialAnimation::ResetMaterial() {
  switch (m_AnimType) {
    case AnimType::Dissolve:
      RestoreOwnMaterials();
      break;
    case AnimType::Fade:
      for (const MaterialInfo& info : m_MaterialInfos) {
        if (!info.material) continue;
        // "_ALPHABLEND_ON", which the fade switched on, stays on.
        if (info.isAlphaTest) info.material->EnableKeyword(c_AlphaTestOn);
        if (info.material->HasProperty(_SrcBlend_ID)) info.material->SetFloat(_SrcBlend_ID, info.srcBlend);
        if (info.material->HasProperty(_DstBlend_ID)) info.material->SetFloat(_DstBlend_ID, info.dstBlend);
        info.material->set_renderQueue(info.queue);
      }
      break;
    default:
      break;
  }
  m_AnimType = AnimType::Node;
}

// What a dissolve or soul-out replaced; with no kept materials, the first record's. The own
// materials come back with their own textures: the body block's "_MainTex" and the blocks of single
// slots go, so that the whole block reaches every material again, and the effect copies are freed.
void XAvatarPartMaterialAnimation::RestoreOwnMaterials() {
  const std::shared_ptr<XAvatarPart> served = Part();
  const Handle<SkinnedMeshRenderer> renderer = served ? served->skinnedMeshRenderer() : nullptr;
  if (renderer && !m_materials) {
    if (!m_MaterialInfos.empty() && m_MaterialInfos.front().material) {
      Materials materials = renderer->sharedMaterials();
      if (materials.empty()) materials.resize(1);
      materials.front() = m_MaterialInfos.front().material;
      renderer->set_sharedMaterials(std::move(materials));
    }
  } else if (renderer && !m_materials->empty()) {
    renderer->set_sharedMaterials(*m_materials);
    MaterialPropertyBlock& block = served->bodyMaterialPropertyBlock();
    block.Remove(_MainTex_ID);
    for (int slot = 0; slot < Count(*m_materials); ++slot) renderer->SetPropertyBlock(nullptr, slot);
    renderer->SetPropertyBlock(&block);
  }
  DropEffectArrays();
}

void XAvatarPartMaterialAnimation::Fade(float value, float time, float delay, bool removePart) {
  StopAllRoutines();
  // Must come before the settings are saved below: a fade begun during another would otherwise
  // record queue 3000 and blend factors 5 and 10 as the material's own.
  ResetMaterial();
  InitMaterialInfo(true, true);
  m_AnimType = AnimType::Fade;
  for (MaterialInfo& info : m_MaterialInfos) {
    if (!info.material) continue;
    Material& material = *info.material;
    info.queue = material.renderQueue();
    info.srcBlend = material.HasProperty(_SrcBlend_ID) ? material.GetFloat(_SrcBlend_ID) : 0;
    info.dstBlend = material.HasProperty(_DstBlend_ID) ? material.GetFloat(_DstBlend_ID) : 0;
    info.isAlphaTest = material.IsKeywordEnabled(c_AlphaTestOn);
    material.EnableKeyword(c_AlphaBlendOn);
    material.DisableKeyword(c_AlphaTestOn);
    material.SetFloat(_SrcBlend_ID, c_FadeSrcBlend);
    material.SetFloat(_DstBlend_ID, c_FadeDstBlend);
    material.set_renderQueue(c_FadeQueue);
  }
  if (value > 0) ShowPart(true);
  if (m_MaterialInfos.empty()) return;
  if (value > 0 || isActiveAndEnabled()) StartWaiting(FadeRoutine(value, time, delay, removePart));
}

Routine XAvatarPartMaterialAnimation::FadeRoutine(float value, float time, float delay, bool removePart) {
  // The two times simply add up: a time of 1.5 and a delay of 0.5 wait 2 seconds.
  co_await Seconds(time + delay);
  ResetMaterial();
  if (value > 0) co_return;
  // Locked only after the wait, so that the waiting routine does not keep the part alive and
  // notices when it has gone.
  const std::shared_ptr<XAvatarPart> served = Part();
  if (!served) co_return;
  if (removePart) {
    served->set_assetName("");
  } else {
    served->visible = false;
    served->OnVisible();
  }
}

void XAvatarPartMaterialAnimation::SetBaseColorAlpha(float alpha, int materialIndex, bool isResetMaterial) {
  if (isResetMaterial) {
    ResetMaterial();
    InitMaterialInfo(true, true);
  }
  if (materialIndex < 0) {
    const std::shared_ptr<XAvatarPart> served = Part();
    if (!served) return;
    // The alpha goes into the part's stored block; this method does not itself set the block on a
    // renderer.
    MaterialPropertyBlock& block = served->bodyMaterialPropertyBlock();
    Color color = block.GetColor(_BaseColor_ID);
    color.a = alpha;
    block.SetColor(_BaseColor_ID, color);
    return;
  }
  // The index counts records, not renderer slots: body first, then hair, then face, with null
  // materials left out. With two body materials and one hair material, index 2 is the hair.
  if (materialIndex >= Count(m_MaterialInfos)) return;
  const Ref<Material>& material = m_MaterialInfos[materialIndex].material;
  if (!material) return;
  Color color = material->GetColor(_BaseColor_ID);
  color.a = alpha;
  material->SetColor(_BaseColor_ID, color);
}

void XAvatarPartMaterialAnimation::Dissolve(float value, float time, float delay, int materialIndex) {
  const std::shared_ptr<XAvatarPart> served = Part();
  const Handle<SkinnedMeshRenderer> renderer = served ? served->skinnedMeshRenderer() : nullptr;
  const Ref<Material> first = renderer ? renderer->sharedMaterial() : nullptr;
  // Checked before anything is stopped or restored, so a refused dissolve leaves the current look
  // running.
  if (!HasMainTexture(first)) return;
  const Ref<Texture> texture = first->GetTexture(_MainTex_ID);
  // ShowPart(true) is not used here, as it would also switch the bone effect on.
  if (!served->visible) {
    served->visible = true;
    served->OnVisible();
  }
  StopAllRoutines();
  ResetMaterial();
  InitMaterialInfo(true, true);
  // Set before the call below, which puts it back to Node when the effect cannot be shown.
  m_AnimType = AnimType::Dissolve;
  if (!ShowEffectMaterials("DissolveEffect", texture, materialIndex)) return;
  if (!m_MaterialInfos.empty() && isActiveAndEnabled()) {
    StartWaiting(DissolveRoutine(value, time, delay, materialIndex));
  }
}

void XAvatarPartMaterialAnimation::SoulOut(float value, float time, float delay, int materialIndex) {
  const std::shared_ptr<XAvatarPart> served = Part();
  const Handle<SkinnedMeshRenderer> renderer = served ? served->skinnedMeshRenderer() : nullptr;
  if (!renderer || !renderer->sharedMaterial()) return;
  const Ref<Texture> texture = renderer->sharedMaterial()->GetTexture(_MainTex_ID);
  StopAllRoutines();
  ResetMaterial();
  InitMaterialInfo(true, true);
  // Marked as a dissolve because both replace the body materials in the same way and are undone by
  // the same restore.
  m_AnimType = AnimType::Dissolve;
  ShowEffectMaterials("SoulOutEffect", texture, materialIndex);
  (void)value, (void)time, (void)delay;
}

// Puts a copy of the registry's effect material in place of the body materials that `materialIndex`
// picks, keeping the own ones and their textures. False, with nothing changed and no state left
// pending, when the registry lacks the material.
bool XAvatarPartMaterialAnimation::ShowEffectMaterials(const char* effectName, Handle<Texture> firstTexture,
                                                       int materialIndex) {
  const std::shared_ptr<XAvatarPart> served = Part();
  const Handle<SkinnedMeshRenderer> renderer = served ? served->skinnedMeshRenderer() : nullptr;
  const Handle<Material> effect = XShader::GetMaterial(effectName);
  if (!renderer || !effect) {
    // Restoring must not put missing materials on the renderer.
    DropEffectArrays();
    m_AnimType = AnimType::Node;
    return renderer != nullptr && effect;
  }
  MaterialPropertyBlock& block = served->bodyMaterialPropertyBlock();
  const Materials own = renderer->sharedMaterials();
  // With several materials the index picks the slots: of three, index 1 replaces the middle one
  // and keeps the outer two, while -1 replaces all three. With a single material the index plays
  // no part, and only `m_materials` is needed to restore it.
  if (own.size() > 1) {
    const size_t count = own.size();
    m_textures.emplace(count);
    m_materials.emplace(own);
    m_dissMaterials.emplace(count);
    for (size_t i = 0; i < count; ++i) {
      (*m_textures)[i] = own[i] ? own[i]->GetTexture(_MainTex_ID) : nullptr;
      if (materialIndex < 0 || static_cast<int>(i) == materialIndex) {
        // One clone for each slot, since each carries its own "_MainTex" and the registry's
        // material must stay unchanged.
        const Ref<Material> copy = effect->Clone();
        copy->SetTexture(_MainTex_ID, (*m_textures)[i]);
        (*m_dissMaterials)[i] = copy;
      } else {
        (*m_dissMaterials)[i] = own[i];
      }
      block.SetTexture(_MainTex_ID, (*m_textures)[i]);
      // RestoreOwnMaterials takes these blocks of single slots off again by setting null for each
      // index.
      renderer->SetPropertyBlock(&block, static_cast<int>(i));
    }
    renderer->set_sharedMaterials(*m_dissMaterials);
  } else {
    block.SetTexture(_MainTex_ID, firstTexture);
    m_materials.emplace(own);
    renderer->set_sharedMaterials({effect->Clone()});
    renderer->SetPropertyBlock(&block);
  }
  return true;
}

Routine XAvatarPartMaterialAnimation::DissolveRoutine(float value, float time, float delay,
                                                      int materialIndex) {
  co_await Seconds(time + delay);
  // Index -1 always ends in a restore, and a value above 0 hides the part first, so that its own
  // materials do not reappear on screen. For a single index the value decides: after Dissolve(0,
  // 2, 0, 1) the own materials return in 2 seconds, while after Dissolve(1, 2, 0, 1) the effect
  // stays until a later look or Clear.
  if (materialIndex == -1) {
    if (value > 0) ShowPart(false);
    ResetDissolveAfterMaterial();
  } else if (value <= 0) {
    ResetDissolveAfterMaterial();
  }
}

// The restore of a dissolve puts the own materials back, each with its own texture.
void XAvatarPartMaterialAnimation::ResetDissolveAfterMaterial() { ResetMaterial(); }

// An empty `m_materials` is also what tells RestoreOwnMaterials that nothing was kept, so the
// three are dropped together.
void XAvatarPartMaterialAnimation::DropEffectArrays() {
  m_materials.reset();
  m_dissMaterials.reset();
  m_textures.reset();
}

void XAvatarPartMaterialAnimation::Frozen(bool sign) {
  ResetMaterial();
  InitMaterialInfo(true, true);
  SetCharacterEffect(c_FrozenFlag, sign);
}

void XAvatarPartMaterialAnimation::Paralysis(bool sign) {
  ResetMaterial();
  InitMaterialInfo(true, true);
  m_AnimType = AnimType::Paralysis;
  SetCharacterEffect(c_ElectricFlowFlag, sign);
}

// The shader feature stays on once switched on; the flag alone turns the look off.
void XAvatarPartMaterialAnimation::SetCharacterEffect(PropertyId feature, bool sign) {
  // Works on the recorded materials, so callers run InitMaterialInfo first; a material without a
  // record is not reached.
  for (const MaterialInfo& info : m_MaterialInfos) {
    if (!info.material) continue;
    if (sign && !info.material->IsKeywordEnabled(c_CharacterEffect))
      info.material->EnableKeyword(c_CharacterEffect);
    info.material->SetFloat(feature, sign ? 1.0f : 0.0f);
  }
}

void XAvatarPartMaterialAnimation::Invisible(bool sign) {
  const Handle<Material> invisible = XShader::GetMaterial("InvisibleEffect");
  if (!invisible) return;
  StopAllRoutines();
  // Undone first, so that the effect copies of a pending dissolve are not kept below as a
  // renderer's own materials.
  ResetMaterial();
  InitMaterialInfo(true, true);
  const std::shared_ptr<XAvatarPart> served = Part();
  if (!served) return;
  if (!sign) {
    RestoreRecordedMaterials();
    return;
  }
  for (const Handle<SkinnedMeshRenderer>& renderer :
       {served->skinnedMeshRenderer(), served->faceSkinnedMeshRenderer(),
        served->hairSkinnedMeshRenderer()}) {
    if (!renderer) continue;
    // A skin that arrived after the capture has no record to come back from: keep its own.
    if (!m_IsInvisible && !IsRecorded(renderer))
      m_UnrecordedMaterials.emplace_back(renderer, renderer->sharedMaterials());
    renderer->set_sharedMaterials({Ref<Material>(invisible)});
  }
  // Set after the loop, which reads it: on a repeated call the renderers already show the
  // invisible material, and that must not be remembered as their own.
  m_IsInvisible = true;
}

bool XAvatarPartMaterialAnimation::IsRecorded(const Handle<SkinnedMeshRenderer>& renderer) const {
  return std::ranges::any_of(m_MaterialInfos,
                             [&](const MaterialInfo& info) { return info.renderer == renderer; });
}

// Each of the body, hair and face renderers gets the materials recorded for it, in record order. A
// renderer without records gets what it showed before invisibility, or is left as it is: an empty
// list would draw nothing at all.
void XAvatarPartMaterialAnimation::RestoreRecordedMaterials() {
  m_IsInvisible = false;
  Unrecorded unrecorded = std::move(m_UnrecordedMaterials);
  // A moved-from vector is valid but its content is unspecified; clearing makes it surely empty,
  // even when the part is gone and the method returns early.
  m_UnrecordedMaterials.clear();
  const std::shared_ptr<XAvatarPart> served = Part();
  if (!served) return;
  for (const Handle<SkinnedMeshRenderer>& renderer :
       {served->skinnedMeshRenderer(), served->hairSkinnedMeshRenderer(),
        served->faceSkinnedMeshRenderer()}) {
    if (!renderer) continue;
    Materials materials;
    for (const MaterialInfo& info : m_MaterialInfos) {
      if (info.renderer == renderer) materials.push_back(info.material);
    }
    if (materials.empty()) {
      const auto own = std::ranges::find(unrecorded, renderer, &Unrecorded::value_type::first);
      if (own == unrecorded.end()) continue;
      materials = std::move(own->second);
    }
    renderer->set_sharedMaterials(std::move(materials));
  }
}

// The order matters: both restores need the part to find its renderers, and the second also needs
// the records, so these are dropped only afterwards. Resetting the capture flag lets the next
// part's materials be recorded.
void XAvatarPartMaterialAnimation::Clear() {
  StopAllRoutines();
  ResetMaterial();
  if (m_IsInvisible) RestoreRecordedMaterials();
  DropEffectArrays();
  m_UnrecordedMaterials.clear();
  m_MaterialInfos.clear();
  m_IsInitMaterialInfo = false;
  part.reset();
}

// Only lets go of what is held; putting materials back on the renderers is the work of Clear.
void XAvatarPartMaterialAnimation::OnDestroy() {
  m_MaterialInfos.clear();
  m_UnrecordedMaterials.clear();
  DropEffectArrays();
}

void XAvatarPartMaterialAnimation::ShowPart(bool shown) {
  const std::shared_ptr<XAvatarPart> served = Part();
  if (!served) return;
  served->visible = shown;
  served->OnVisible();
  // Hiding leaves the bone effect's own setting untouched; only showing changes it.
  if (shown) served->set_boneEffectActive(true);
}

void XAvatarPartMaterialAnimation::StartWaiting(Routine routine) {
  // On an inactive object the routine is not started, so no timed restore follows and the look
  // lasts until something else resets it.
  if (sceneObject().activeInHierarchy()) StartRoutine(std::move(routine));
}

}  // namespace waystone
