/*
 * Gives an effect its scene object and switches that object's children by graphics level.
 * Loader_Init chooses an asset name, takes an instance from the pool or cache if one is there, and
 * otherwise starts a load that ends in Loader_OnLoadComplete. Both ways meet in
 * Loader_InitEffectTramsform, which places the instance and has its particle children recorded.
 * The quality methods then show or hide those recorded children, so the records must be released
 * together with the instance they came from.
 */
#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "assets/templates/gop_manager.h"
#include "assets/templates/scene_object_pool.h"
#include "core/collections/object_pool.h"
#include "core/extensions/engine_extension.h"
#include "engine/base/text.h"
#include "scene/quality/quality_manager.h"
#include "world/effects/p_effect.h"
#include "world/effects/p_effect_manager.h"
#include "world/entity/gm_entity.h"
#include "world/entity/gm_entity_define.h"

namespace waystone {
namespace {

constexpr std::string_view c_TemplateExtension = ".tpl";

// Middle and High have variants or layers of their own; None hides every recorded child. Values
// outside these four match no case below.
enum Level { None = 0, Low = 2, Middle = 3, High = 4 };

/// The asset name with `suffix` in front of every template extension in it.
std::string Variant(const std::string& assetName, std::string_view suffix) {
  // With "_low", "spark.tpl" becomes "spark_low.tpl"; a name without the extension comes back
  // unchanged.
  return Replace(assetName, c_TemplateExtension, std::string(suffix) + std::string(c_TemplateExtension));
}

using Records = PEffect::QualityRecords;
using RecordPool = Pool<PEffect::PEffectObjectLayerInfo>;

}  // namespace

// A hidden effect loads nothing. One that still holds its instance, as after a retirement, just
// has the quality applied again, without a new create event.
void PEffect::Loader_Init() {
  if (!isCullingVisible) return;
  m_Loader_LoadAssetName = Loader_ChooseName();
  if (m_Loader_assetObject) return Quality_InitSceneObjects();
  if (!m_Loader_LoadAssetName || m_Loader_LoadAssetName->empty()) return;
  if (Loader_TakeInstance(*m_Loader_LoadAssetName)) return;
  Loader_StartLoad(*m_Loader_LoadAssetName);
}

std::optional<std::string> PEffect::Loader_ChooseName() {
  if (!useSplitTemplate) return assetName;
  const int q = Quality_GetQualityValue();
  // With no level, or the level the current name was chosen for, that name stands and the asset
  // lookup is skipped.
  if (q == -1 || q == m_Loader_QualityLevel) return m_Loader_LoadAssetName;
  std::optional<std::string> name = m_Loader_LoadAssetName;
  const std::string base = assetName.value_or("");
  if (q == Low) name = Variant(base, "_low");
  if (q == Middle) name = Variant(base, "_mid");
  if (q == High) name = base;
  // A template that lacks the variant for this level falls back to its plain name. The level is
  // recorded all the same, so the lookup is not repeated until it changes.
  if (!AssetUtility::Contains(name.value_or(""))) name = assetName;
  m_Loader_QualityLevel = q;
  return name;
}

// From the shared pool, or synchronously from the asset cache.
bool PEffect::Loader_TakeInstance(const std::string& name) {
  const Handle<SceneObjectPool> pool = GopManager::TryGet(GopManager::Effect);
  if (!pool) return true;  // the registry is gone: shutting down, nothing to load
  Handle<SceneObject> instance = pool->Get(name, false);
  if (!instance && AssetCache::ContainsRawObject(name))
    instance = AssetCache::InstantiateObject<SceneObject>(name, nullptr);
  if (!instance) return false;
  instance->SetActive(true);
  m_Loader_assetObject = instance->transform();
  EngineExtension::SetParentOEx(*m_Loader_assetObject, transform);
  Loader_InitEffectTramsform();
  return true;
}

// A second start while one is pending takes the first listener off, so that one instance arrives.
// A name the facade does not know gives no handle: that is a load that failed, and leaves no instance.
void PEffect::Loader_StartLoad(const std::string& name) {
  Loader_DropPending();
  m_Loader_assetLoader = AssetUtility::LoadAsset<SceneObject>(name);
  if (!m_Loader_assetLoader) return;
  // The listener holds the effect weakly, so a pending load does not keep it alive, and a
  // completion after its end does nothing.
  const std::weak_ptr<PEffect> self = weak_from_this();
  m_Loader_Listener = [self](const LoadHandle& loader) {
    if (const PEffectPtr effect = self.lock()) effect->Loader_OnLoadComplete(loader);
  };
  m_Loader_assetLoader->onComplete.Add(m_Loader_Listener);
}

void PEffect::Loader_DropPending() {
  if (m_Loader_assetLoader && m_Loader_Listener) m_Loader_assetLoader->onComplete.Remove(m_Loader_Listener);
  m_Loader_assetLoader = nullptr;
  m_Loader_Listener = nullptr;
}

void PEffect::Loader_OnLoadComplete(const LoadHandle& loader) {
  if (loader->assetName() != m_Loader_LoadAssetName.value_or("")) {
    m_Loader_LoadAssetName.reset();
    // Forgetting the level as well keeps Loader_ChooseName from taking its shortcut and returning
    // the name just cleared.
    m_Loader_QualityLevel = -1;
    return;
  }
  // The effect's own transform may have gone while the load ran, which would leave the instance
  // without a parent.
  if (loader->Error().empty() && transform) {
    if (const Handle<SceneObject> instance = loader->Instantiate<SceneObject>(transform)) {
      m_Loader_assetObject = instance->transform();
      Loader_InitEffectTramsform();
    }
  }
  m_Loader_assetLoader = nullptr;
  m_Loader_Listener = nullptr;
}

void PEffect::Loader_InitEffectTramsform() {
  m_Loader_assetObject->set_localPosition(Vector3::zero);
  m_Loader_assetObject->set_localRotation(Quaternion::identity);
  if (isBoneEffect) Bone_Init();
  Quality_InitSceneObjects();
  // Comes last, so that callbacks find the instance placed and its children switched.
  PEffectManager::CallCreateEvent(effectId);
}

// Cancels a load still pending. Once a load has ended the handle is null and this returns early,
// so the instance, its name and its level stay for the next play.
void PEffect::Loader_ReleaseCache() {
  if (!m_Loader_assetLoader) return;
  Loader_DropPending();
  m_Loader_LoadAssetName.reset();
  m_Loader_QualityLevel = -1;
}

void PEffect::Loader_Release() {
  Loader_DropPending();
  if (m_Loader_assetObject) AssetUtility::DestroyAsset(&m_Loader_assetObject->sceneObject(), 0);
  m_Loader_assetObject = {};
  m_Loader_LoadAssetName.reset();
  m_Loader_QualityLevel = -1;
}

int PEffect::Quality_GetQualityValue() const {
  const int q = effectQualityIdx == -1 ? QualityManager::currentLevelInt()
                                       : GlobalQualitySetting::GetQuality(effectQualityIdx);
  const GMEntity* owner = Owner();
  if (!owner) return q;
  const int c =
      effectQualityCullingIndex != -1 ? effectQualityCullingIndex : owner->avatarEffectQualityCullingIndex();
  if (c == -1) return q;
  const int a = GlobalQualitySetting::GetQuality(c);
  // Culling applies when its level a is set, is not above q, and the owner's cullingLod has
  // reached it. With q = 3 and a = 2, a cullingLod of 2 gives effectQualityCullingQuality, while 1
  // leaves 3; with q = 2 the culled result is None.
  if (a != -1 && a <= q && owner->cullingLod >= a) return q == Low ? None : effectQualityCullingQuality;
  return q;
}

void PEffect::Quality_InitSceneObjects() {
  // Children are collected once per instance; a list left over from an earlier instance would keep
  // the new one's children from being recorded.
  if (m_Loader_assetObject && !m_QualityCtrlObjects) {
    m_QualityCtrlObjects = ListPool<std::shared_ptr<PEffectObjectLayerInfo>>::Get();
    EngineExtension::IteratorChild(
        *m_Loader_assetObject, [this](Transform& ts) { Quality_OnIterChild(ts); }, true);
  }
  Quality_OnChange();
}

// A child on layer 0 joins the high layer, but is not switched by quality.
void PEffect::Quality_OnIterChild(Transform& ts) {
  const GMEntityDefine::Values& layers = GMEntityDefine::values();
  const int found = ts.sceneObject().layer();
  if (found == 0) ts.sceneObject().set_layer(layers.ParticleHighLayer);
  // Layer numbers rise from high to low detail, so this range spans the particle layers.
  if (found < layers.ParticleHighLayer || found > layers.ParticleLowLayer) return;
  const std::shared_ptr<PEffectObjectLayerInfo> record = RecordPool::Get();
  record->sceneObject = ts.sceneObject();
  record->layer = found;
  m_QualityCtrlObjects->push_back(record);
}

void PEffect::Quality_OnChange() {
  const int q = Quality_GetQualityValue();
  if (q == -1 || !m_QualityCtrlObjects) return;
  const GMEntityDefine::Values& layers = GMEntityDefine::values();
  std::optional<int> lowest;
  // Above any layer number, so every record fails the comparison below.
  if (q == None) lowest = INT32_MAX;
  if (q == Low) lowest = layers.ParticleLowLayer;
  if (q == Middle) lowest = layers.ParticleMidLayer;
  if (q == High) lowest = layers.ParticleHighLayer;
  if (!lowest) return;  // SLow and Shigh leave the children as they are
  for (const auto& record : *m_QualityCtrlObjects) {
    // Low keeps just the low layer, Middle adds the mid layer, and High shows all three.
    if (record->sceneObject) record->sceneObject->SetActive(record->layer >= *lowest);
  }
}

// Resets the settings but keeps the records, which still match the instance a retired effect
// holds.
void PEffect::Quality_ReleaseCache() {
  effectQualityIdx = -1;
  useSplitTemplate = false;
}

void PEffect::Quality_Release() {
  if (!m_QualityCtrlObjects) return;
  for (const auto& record : *m_QualityCtrlObjects) {
    // Cleared before the record returns to the pool, so that it does not carry a handle to this
    // effect's object.
    record->sceneObject = {};
    record->layer = 0;
    RecordPool::Release(record);
  }
  ListPool<std::shared_ptr<PEffectObjectLayerInfo>>::Release(std::move(m_QualityCtrlObjects));
  // Null is what makes Quality_InitSceneObjects collect again for the next instance.
  m_QualityCtrlObjects = nullptr;
}

}  // namespace waystone
