/*
 * Changes how a card looks by finding material slots by name and editing their property blocks.
 * The setters share one path: gather the renderers into a pooled list, pick the slots, fetch a
 * block holding the slot's present values, change a few of them, apply the block and give the list
 * back. Material swaps replace the slots themselves instead, and the fade also changes blend state
 * on the materials. The blocks live in a pooled dictionary taken in OnWake and returned in
 * OnDestroy, so the setters that write blocks must run between the two.
 */
#include "features/cards/card_transform_item.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/collections/object_pool.h"
#include "core/utility/xutility.h"
#include "engine/base/format.h"
#include "engine/objects/time.h"
#include "engine/render/shading/property_block.h"

namespace waystone {
namespace {

// These roles are searched for inside a material's name, so "ui_kp01" also finds "ui_kp01
// (Instance)".
constexpr const char* c_Face = "ui_kp01";
constexpr const char* c_CareerColour = "ui_kp02";
constexpr const char* c_Element = "ui_kp03";
constexpr const char* c_CareerEmblem = "ui_kp04";
// Compared with the whole name, so the plain "ui_kp01" material does not match.
constexpr const char* c_FaceCopy = "ui_kp01 (Instance)";
constexpr const char* c_Copy = " (Instance)";
// Source alpha and one minus source alpha, in the engine's blend-factor numbering.
constexpr int c_SrcAlpha = 5;
constexpr int c_OneMinusSrcAlpha = 10;

using Renderers = std::vector<Handle<Renderer>>;

/// The active renderers under the object, itself included, in a list of the pool.
std::shared_ptr<Renderers> RenderersUnder(const SceneObject& root) {
  // The caller owns the list until it passes it to Release, so a new early return between the two
  // would keep it from the pool.
  std::shared_ptr<Renderers> list = ListPool<Handle<Renderer>>::Get();
  for (const Handle<Renderer>& found : root.GetComponentsInChildren<Renderer>()) list->push_back(found);
  return list;
}

// A slot without a material never matches, while an empty role matches any material.
bool Holds(const Ref<Material>& material, std::string_view role) {
  return material && material->name().find(role) != std::string::npos;
}

}  // namespace

// Must run before anything asks for a block, because GetMaterialPropertyBlock dereferences the
// pool without a check.
void CardTransformItem::OnWake() {
  renderer = GetComponent<SkinnedMeshRenderer>();
  mpb2BlockPool = DictionaryPool<std::string, MaterialPropertyBlock>::Get();
}

// The exchange empties the member before the dictionary goes back, so this card keeps no pointer
// to blocks that another user of the pool may then be given.
void CardTransformItem::OnDestroy() {
  renderer = nullptr;
  ReleaseIcon();
  if (mpb2BlockPool)
    DictionaryPool<std::string, MaterialPropertyBlock>::Release(std::exchange(mpb2BlockPool, nullptr));
}

std::string CardTransformItem::BlockKey(const Renderer& target, int slot) const {
  return Format("{0}{1}", target.instanceId(), slot);
}

// The block is refilled from the renderer on each call, so what it held before does not matter,
// and properties set earlier by other setters survive when it is applied again.
MaterialPropertyBlock& CardTransformItem::GetMaterialPropertyBlock(Renderer& target, int materialIndex) {
  MaterialPropertyBlock& block = (*mpb2BlockPool)[BlockKey(target, materialIndex)];
  target.GetPropertyBlock(block, materialIndex);
  return block;
}

// A null object is ignored. Several slots of one renderer may match, and `write` then runs once
// for each, so it should do nothing but fill the block it is given.
template <class Write>
void CardTransformItem::WriteSlots(Handle<SceneObject> comp, const std::string& materiaName,
                                   const Write& write) {
  if (!comp) return;
  const std::shared_ptr<Renderers> renderers = RenderersUnder(*comp);
  for (const Handle<Renderer>& each : *renderers) {
    const std::vector<Ref<Material>>& materials = each->sharedMaterials();
    for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
      if (!Holds(materials[slot], materiaName)) continue;
      MaterialPropertyBlock& block = GetMaterialPropertyBlock(*each, slot);
      write(block);
      // Until this call the change exists just in the pooled block and the renderer does not have
      // it.
      each->SetPropertyBlock(&block, slot);
    }
  }
  ListPool<Handle<Renderer>>::Release(renderers);
}

void CardTransformItem::SetMaterialTextureProperty(Handle<SceneObject> comp, const std::string& materiaName,
                                                   const std::string& propertyName, Handle<Texture> texture) {
  WriteSlots(comp, materiaName,
             [&](MaterialPropertyBlock& block) { block.SetTexture(propertyName, texture); });
}

void CardTransformItem::SetMaterialVector4Property(Handle<SceneObject> comp, const std::string& materiaName,
                                                   const std::vector<std::string>& propertyNames,
                                                   Vector4 vec4) {
  // With no names the loop would fetch and reapply blocks without changing them.
  if (propertyNames.empty()) return;
  WriteSlots(comp, materiaName, [&](MaterialPropertyBlock& block) {
    for (const std::string& name : propertyNames) block.SetVector(name, vec4);
  });
}

void CardTransformItem::SetMaterialVector4Property(Handle<SceneObject> comp, const std::string& materiaName,
                                                   const std::string& propertyName, Vector4 vec4) {
  WriteSlots(comp, materiaName, [&](MaterialPropertyBlock& block) { block.SetVector(propertyName, vec4); });
}

void CardTransformItem::SetMultiColorProperty(Handle<SceneObject> comp, const std::string& materiaName,
                                              const std::optional<std::string>& propertyName,
                                              Color tempColor4) {
  // An absent name means nothing to write; an empty string counts as a name and passes.
  if (!propertyName) return;
  WriteSlots(comp, materiaName,
             [&](MaterialPropertyBlock& block) { block.SetColor(*propertyName, tempColor4); });
}

// Selects one emblem through texture scale and offset, in the order of an _ST property: x and y
// scale, then x and y offset. The same vector goes to each name in m_PropertyNames, which by
// default keeps the normal map aligned with the main texture.
void CardTransformItem::SetEmblem(const char* role, int index, int amount) {
  if (amount == 0) return;  // a strip of no emblems has none to show
  const float n = static_cast<float>(amount);
  // Emblem 3 of 4 gives {0.25, 1, 0.5, 0}: a quarter of the width, starting halfway along. Index 1
  // starts at 0. The index is not clamped, so 0 gives a negative offset.
  tempVec4 = {1 / n, 1, (static_cast<float>(index) - 1) / n, 0};
  SetMaterialVector4Property(&sceneObject(), role, m_PropertyNames, tempVec4);
}

void CardTransformItem::SetElement(int index, int elementAmount) {
  SetEmblem(c_Element, index, elementAmount);
}
void CardTransformItem::SetCareer(int index, int careerAmount) {
  SetEmblem(c_CareerEmblem, index, careerAmount);
}

// The colour is kept in a static that the cards share, so it holds the latest colour set by any of
// them, here or in SetGray.
void CardTransformItem::SetCareerColor(uint32_t color) {
  s_temp_color = XUtility::UintToColor(color);
  SetMultiColorProperty(&sceneObject(), c_CareerColour, "_MultiColorR", s_temp_color);
}

// Does its own slot loop instead of using WriteSlots, because it needs an exact name and stops at
// the first match.
void CardTransformItem::SetGray(uint32_t color, int isOn) {
  s_temp_color = XUtility::UintToColor(color);
  const std::shared_ptr<Renderers> renderers = RenderersUnder(sceneObject());
  for (const Handle<Renderer>& each : *renderers) {
    const std::vector<Ref<Material>>& materials = each->sharedMaterials();
    for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
      if (!materials[slot] || materials[slot]->name() != c_FaceCopy) continue;
      MaterialPropertyBlock& block = GetMaterialPropertyBlock(*each, slot);
      block.SetColor("_GrayColor", s_temp_color);
      // The colour is written whatever isOn is; the flag goes to the shader as given.
      block.SetInt("_SetGrayColor", isOn);
      each->SetPropertyBlock(&block, slot);
      // Leaves the slot loop alone: the remaining renderers are still visited.
      break;
    }
  }
  ListPool<Handle<Renderer>>::Release(renderers);
}

void CardTransformItem::SetHeroIcon(std::string iconName) {
  // Stopping comes first; otherwise a slow earlier load could finish after this one and put its
  // icon back on the card.
  StopRoutines("SetHeroIcon");
  StartRoutine("SetHeroIcon", LoadIcon(std::move(iconName)));
}

// The name is taken by value because the routine outlives the call that started it. The old icon
// is released before the new one is looked up, so `sprite` is null while loading and stays null if
// the name is unknown or the load fails.
Routine CardTransformItem::LoadIcon(std::string iconName) {
  ReleaseIcon();
  // A cached sprite is shown without waiting for a load.
  if (AssetCache::ContainsRawObject(iconName)) co_return ShowIcon(AssetCache::GetRawObject<Sprite>(iconName));
  if (!AssetUtility::Contains(iconName)) co_return;
  const LoadHandle handle = AssetUtility::LoadAsset<Sprite>(iconName);
  if (!handle) co_return;
  co_await handle;
  if (handle->Error().empty()) ShowIcon(handle->GetRawObject<Sprite>());
}

// A null icon clears `sprite` but writes no texture, so the block keeps the one it had.
void CardTransformItem::ShowIcon(Handle<Sprite> icon) {
  sprite = icon;
  if (sprite) SetMaterialTextureProperty(&sceneObject(), c_Face, "_MainTex", sprite->texture());
}

// Clears the member first, so a second call finds nothing to release. The asset is destroyed just
// when the cache still contains it.
void CardTransformItem::ReleaseIcon() {
  const Handle<Sprite> held = std::exchange(sprite, nullptr);
  if (held && AssetCache::ContainsRawObject(held)) AssetUtility::DestroyAsset(held);
}

void CardTransformItem::TweenFade(float from, float to, float duration, float delay) {
  const std::shared_ptr<Renderers> renderers = RenderersUnder(sceneObject());
  // If kabei is also among the card's own renderers it is handled twice, with the same values and
  // the same result.
  if (kabei) renderers->push_back(kabei);
  const auto now = static_cast<float>(Time::realTime());
  // Holds start time, end time, final value, first value, in that order. At time 100, fading from
  // 1 to 0 over 2 s after a delay of 0.5 s gives {100.5, 102.5, 0, 1}. Nothing here advances the
  // fade afterwards.
  tempVec4 = {now + delay, now + delay + duration, Clamp01(to), Clamp01(from)};
  for (const Handle<Renderer>& each : *renderers) {
    // The materials themselves, shared or not: their blend is the same for every card, and the
    // window of the fade goes into the slot's own block.
    const std::vector<Ref<Material>>& materials = each->sharedMaterials();
    for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
      if (!materials[slot]) continue;
      Material& material = *materials[slot];
      // Switches from alpha testing to blending, so that partial alpha shows as transparency. This
      // method does not switch back when the window ends.
      material.DisableKeyword("_ALPHATEST_ON");
      material.EnableKeyword("_ALPHABLEND_ON");
      material.SetInt(_SrcBlend_ID, c_SrcAlpha);
      material.SetInt(_DstBlend_ID, c_OneMinusSrcAlpha);
      MaterialPropertyBlock& block = GetMaterialPropertyBlock(*each, slot);
      block.SetVector(_FadeParameter_ID, tempVec4);
      each->SetPropertyBlock(&block, slot);
    }
  }
  ListPool<Handle<Renderer>>::Release(renderers);
}

void CardTransformItem::SetCareerMaterial(const std::string& newMateriaName,
                                          const std::string& oldMateriaName) {
  SetMultiMaterial(&sceneObject(), newMateriaName, oldMateriaName);
}

// Equal names or a null object end the call before kabei is touched. Otherwise kabei is swapped
// too, whichever object was passed, since it belongs to this card.
void CardTransformItem::SetMultiMaterial(Handle<SceneObject> comp, const std::string& newMateriaName,
                                         const std::string& oldMateriaName) {
  if (newMateriaName == oldMateriaName || !comp) return;
  const std::shared_ptr<Renderers> renderers = RenderersUnder(*comp);
  for (const Handle<Renderer>& each : *renderers) SwapMaterials(*each, newMateriaName, oldMateriaName);
  ListPool<Handle<Renderer>>::Release(renderers);
  if (kabei && !kabei->sharedMaterials().empty()) SwapMaterials(*kabei, newMateriaName, oldMateriaName);
}

void CardTransformItem::SwapMaterials(Renderer& target, const std::string& newMateriaName,
                                      const std::string& oldMateriaName) {
  // Stays null when materialArr has no entry of that name, and then no slot changes. If several
  // entries share the name, the last one wins.
  Ref<Material> replacement;
  for (const Ref<Material>& material : materialArr)
    if (material && material->name() == newMateriaName) replacement = material;
  std::vector<Ref<Material>> materials = target.materials();
  // An old name of "ui_kp02" looks for "ui_kp02 (Instance)", compared whole.
  const std::string copyName = oldMateriaName + c_Copy;
  for (Ref<Material>& material : materials)
    if (replacement && material && material->name() == copyName) material = replacement;
  // The loop edited a local vector, so the swap takes effect here; slots that did not match keep
  // their material and place.
  target.set_sharedMaterials(std::move(materials));
}

}  // namespace waystone
