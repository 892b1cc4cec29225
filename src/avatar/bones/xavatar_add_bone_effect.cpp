/*
 * Loads one bone effect for the model it sits on and keeps it attached. A new name or an enable
 * starts LoadAsset, which waits a frame, settles the name and calls LoadModelEffect; that takes an
 * instance from the pool or loads the template, then collects the bones and hands them over in
 * UpdateEffectConstraint. m_BoneEffAssetName is the name wanted and curBoneEffAssetName the one in
 * place, and loadRoutine keeps a second load from starting.
 */
#include "avatar/bones/xavatar_add_bone_effect.h"

#include "assets/asset_utility.h"
#include "assets/templates/gop_manager.h"
#include "assets/templates/scene_object_pool.h"
#include "core/collections/object_pool.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/base/text.h"
#include "engine/objects/destruction.h"

namespace waystone {
namespace {

constexpr std::string_view c_TemplateExtension = ".tpl";
constexpr std::string_view c_BoneEffectSuffix = "_BoneEffs";
// Effects draw after the transparent queue's start, and after what sits exactly on it.
constexpr int c_TransparentQueue = 3000;
constexpr int c_AfterModelQueue = 3001;
constexpr int c_AfterTransparentQueue = 3002;

std::string WithoutClone(std::string_view name) { return Replace(name, "(Clone)", ""); }

}  // namespace

void XAvatarAddBoneEffect::set_boneEffAssetName(const std::string& value) {
  if (value == m_BoneEffAssetName) return;
  m_BoneEffAssetName = value;
  if (m_BoneEffAssetName.empty()) {
    ClearModelEffect();
  } else {
    ActivedLoadRoutine();
  }
}

void XAvatarAddBoneEffect::ActivedLoadRoutine() {
  if (loadRoutine || !sceneObject().activeInHierarchy()) return;
  loadRoutine = StartRoutine(LoadAsset());
  // A routine that ended inside StartRoutine has already cleared loadRoutine, and the assignment
  // puts the finished one back. Left there, it would block later loads.
  if (!loadRoutine.isRunning()) loadRoutine = {};
}

void XAvatarAddBoneEffect::OnDisable() { loadRoutine = {}; }

void XAvatarAddBoneEffect::OnDestroy() {
  // This detaches the pieces and empties the bone map, so it comes before the map goes back to its
  // pool.
  ClearModelEffect();
  if (allBone) DictionaryPool<std::string, Handle<Transform>>::Release(std::move(allBone));
  allBone = nullptr;
}

Routine XAvatarAddBoneEffect::LoadAsset() {
  co_await NextFrame();
  // The name is read after the wait, so one set during that frame is still used. A model called
  // "Hero(Clone)" gets the default "Hero_BoneEffs.tpl".
  if (m_BoneEffAssetName.empty()) {
    m_BoneEffAssetName =
        WithoutClone(transform().name() + std::string(c_BoneEffectSuffix) + std::string(c_TemplateExtension));
  }
  if (curBoneEffAssetName != m_BoneEffAssetName) co_await LoadModelEffect();
  loadRoutine = {};
}

Routine XAvatarAddBoneEffect::LoadModelEffect() {
  // The member can change during the wait below. The copy tells which name this load was for, and
  // a result that no longer matches is dropped.
  const std::string name = m_BoneEffAssetName;
  if (name.empty() || !AssetUtility::Contains(name)) {
    // With the name cleared, setting the same one again counts as a change and tries again.
    m_BoneEffAssetName.clear();
    co_return;
  }
  const Handle<SceneObjectPool> pool = GopManager::TryGet(GopManager::AvatarEffect);
  if (const Handle<SceneObject> pooled = pool ? pool->Get(name, false) : nullptr) {
    // The old effect goes only once its replacement is at hand. It must go before the members are
    // set, because ClearModelEffect resets them.
    ClearModelEffect();
    pooled->SetActive(true);
    boneEffecTransform = &pooled->transform();
    EngineExtension::SetParentOEx(*boneEffecTransform, &transform());
  } else {
    const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(name);
    if (!handle) co_return;
    co_await handle;
    if (name != m_BoneEffAssetName) co_return;
    if (!handle->Error().empty()) {
      XLogger::WARNING_Format("XAvatarPart.LoadModelEffect load error name:{0}:", name);
      m_BoneEffAssetName.clear();
      curBoneEffAssetName.clear();
      co_return;
    }
    ClearModelEffect();
    const Handle<SceneObject> instance = handle->Instantiate<SceneObject>(&transform());
    if (!instance) co_return;
    boneEffecTransform = &instance->transform();
  }
  curBoneEffAssetName = name;
  // The effect already lies under the model here, so its own nodes can enter the map too;
  // AttachBone refuses to hang a piece on itself or on a node below it.
  CollectBones();
  UpdateEffectConstraint();
}

// The first transform found under a name keeps it.
void XAvatarAddBoneEffect::CollectBones() {
  if (!allBone) allBone = DictionaryPool<std::string, Handle<Transform>>::Get();
  for (const Handle<Transform>& node : sceneObject().GetComponentsInChildren<Transform>()) {
    allBone->TryAdd(WithoutClone(node->name()), node);
  }
}

void XAvatarAddBoneEffect::UpdateEffectConstraint() {
  if (!boneEffecTransform) return;
  boneEffectComponent = EngineExtension::TryGetComponent<XAvatarBoneEffect>(boneEffecTransform);
  // This comes before the quality, since a quality change reads the flag to show or hide pieces on
  // the "Particle_SHide" layer.
  boneEffectComponent->set_isUI(isUI);
  if (!allBone) return;
  if (boneEffectComponent->quality() != AvatarEffectQuality::High) {
    boneEffectComponent->set_quality(AvatarEffectQuality::High);
  }
  // AttachBone moves the pieces onto the model's bones, where a search below the effect's
  // transform no longer finds their renderers, so the order is set first.
  UpdateOrder(*boneEffecTransform);
  boneEffectComponent->AttachBone(*allBone, sceneObject().layer());
}

void XAvatarAddBoneEffect::ClearModelEffect() {
  if (!boneEffecTransform) return;
  // The pieces hang on the model's bones and must return to the effect before it is pooled or
  // destroyed, or they would stay behind.
  if (boneEffectComponent) boneEffectComponent->UnAttachBone();
  SceneObject& instance = boneEffecTransform->sceneObject();
  // A failed load clears the current name while the older effect is still in place. Without a name
  // there is no key for the pool, so that instance is destroyed.
  if (curBoneEffAssetName.empty()) {
    Destroy(&instance);
  } else if (const Handle<SceneObjectPool> pool = GopManager::TryGet(GopManager::AvatarEffect)) {
    pool->Release(&instance, curBoneEffAssetName);
  }
  boneEffectComponent = nullptr;
  curBoneEffAssetName.clear();
  boneEffecTransform = nullptr;
  if (allBone) allBone->clear();
  ClearOrderBelow();
}

void XAvatarAddBoneEffect::ClearOrderBelow() {
  const std::vector<Handle<Renderer>> renderers = sceneObject().GetComponentsInChildren<Renderer>();
  ClearOrder(&renderers);
}

void XAvatarAddBoneEffect::ClearOrder(const std::vector<Handle<Renderer>>* renderers) {
  if (!renderers) return;
  for (const Handle<Renderer>& renderer : *renderers) {
    if (renderer) renderer->sortingOrder = 0;
  }
}

// The queues are those of the shared materials: every user of them draws in the new order.
void XAvatarAddBoneEffect::UpdateOrder(Transform& ts) {
  // A queue of 2999 becomes 3001 and 3000 becomes 3002, while higher ones stay. A second run
  // therefore changes no queue again.
  const Handle<Canvas> above = canvas();
  for (const Handle<Renderer>& renderer : ts.sceneObject().GetComponentsInChildren<Renderer>(true)) {
    for (const Ref<Material>& material : renderer->sharedMaterials()) {
      if (!material) continue;
      const int queue = material->renderQueue();
      if (queue < c_TransparentQueue) {
        material->set_renderQueue(c_AfterModelQueue);
      } else if (queue == c_TransparentQueue) {
        material->set_renderQueue(c_AfterTransparentQueue);
      }
    }
    // On a canvas with order 5, a sortingOrder of 2 gives 7. Without a canvas the renderer keeps
    // its order.
    if (above) renderer->sortingOrder = above->sortingOrder() + sortingOrder;
  }
}

Handle<Canvas> XAvatarAddBoneEffect::canvas() {
  // A canvas that was destroyed, or not found before, is looked for again at the next call.
  if (!m_Canvas) m_Canvas = sceneObject().GetComponentInParent<Canvas>();
  return m_Canvas;
}

}  // namespace waystone
