#include "world/effects/p_effect.h"

#include "avatar/parts/xavatar.h"
#include "engine/animation/animator.h"
#include "engine/base/prefetch.h"
#include "engine/objects/destruction.h"
#include "engine/objects/time.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/renderer.h"
#include "engine/tween/tweens.h"
#include "world/entity/gm_entity.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {

int PEffect::defaultBonePart = XAvatar::bodyType;

std::unordered_map<int, std::vector<PEffectPtr>>& PEffect::m_entityIdToEffects() {
  static std::unordered_map<int, std::vector<PEffectPtr>> rings;
  return rings;
}

PEffect::PEffect()
    : m_effectLineMaterials(std::make_shared<std::vector<Ref<Material>>>()),
      m_startColors(std::make_shared<std::vector<Color>>()) {}

PEffect::~PEffect() { Loader_DropPending(); }

void PEffect::SetBaseData(int effectId_, int entityid, std::string assetName_, Handle<SceneObject> go) {
  effectId = effectId_;
  entityId = entityid;
  assetName = std::move(assetName_);
  ForgetPlace();
  if (!go) return;
  sceneObject = go;
  transform = go->transform();
}

void PEffect::Init() {
  m_Touched.Forget();
  ForgetPlace();
  stime = Time::time();
  if (!isCullingVisible) return;
  if (sceneObject && !sceneObject->activeSelf()) sceneObject->SetActive(true);
  Location_Init();
  Loader_Init();
  Tween_Init();
}

// The class opens with what every step reads and the placement on a location, the mode most
// effects play in, which `PrefetchFields` asks for; the bone, ring and line blocks follow, which
// `PrefetchTouched` (in the header, for the walk to inline) asks for once the flags that choose them
// have come, so that a walk over thousands of effects moves only the lines their modes read. The
// step itself is in the header too, so that the walk calls only the mode's own step.

void PEffect::DelayDestroy(float time) {
  if (!(time > -1)) return;
  stime = Time::time();
  lifeTime = time;
}

void PEffect::ReStart(bool isSetActive) {
  stime = Time::time();
  if (!isSetActive || !sceneObject) return;
  sceneObject->SetActive(false);
  sceneObject->SetActive(true);
}

GMEntity* PEffect::EntityOf(int id) {
  const GMEntityRegistry::Entity* found = GMEntityRegistry::entityMap().Find(id);
  return found ? found->get() : nullptr;
}

GMEntity* PEffect::HoldAgain(HeldEntity& held, int id) {
  held.entity = EntityOf(id);
  held.root = held.entity ? held.entity->transform() : nullptr;
  held.id = id;
  held.mapChanges = GMEntityRegistry::entityMapChanges();
  return held.entity;
}

std::shared_ptr<GMEntity> PEffect::GetGMEntity() const {
  if (entityId == -1) return nullptr;
  return GMEntityRegistry::GetEntity(entityId);
}

// Retirement keeps the root, the instance, the quality records and settings, the bone name and map,
// the asset name, the following and rotation flags and a running package tween: the scripts set
// the modes again when they reuse an effect.
void PEffect::ReleaseCache() {
  Tween_ReleaseCache();
  Location_ReleaseCache();
  Loader_ReleaseCache();
  Property_ReleaseCache();
  Line_ReleaseCache();
  Following_ReleaseCache();
  Rotation_ReleaseCache();
  isDontDestroy = isCullingVisible = isEnd = isNeedScaleConstraint = isBoneEffect = isLineEffect = false;
  ownerTarget = {};
  ForgetPlace();
  effectId = entityId = -1;
  stime = 0;
  lifeTime = -1;
  layer = 0;
}

void PEffect::Release() {
  Tween_ReleaseCache();
  Tween_KillRelease();
  Location_Release();
  Loader_Release();
  Property_Release();
  Bone_Release();
  Line_Release();
  isDontDestroy = isCullingVisible = isEnd = isNeedScaleConstraint = isLineEffect = isBoneEffect = false;
  ownerTarget = {};
  boneName.reset();
  ForgetNamedBones();
  if (assetName) ++s_Releases;
  assetName.reset();
  layer = 0;
  stime = 0;
  lifeTime = -1;
  effectId = entityId = -1;
}

// Ring entries and tweens would otherwise go on pointing at a root that no longer exists.
void PEffect::Dispose() {
  Release();
  for (auto& [centre, ring] : m_entityIdToEffects())
    std::erase_if(ring, [this](const PEffectPtr& each) { return each.get() == this; });
  if (transform) Tweens::Kill(transform);
  if (sceneObject) Destroy(sceneObject);
  sceneObject = {};
  transform = {};
  ForgetPlace();
}

void PEffect::ParticleProperty_SetSimulationSpeed(const std::string& relative, float speed) {
  if (relative.empty()) return;
  const Handle<ParticleSystem> system = Property_GetParticleSystem(relative);
  if (!system) return;
  system->simulationSpeed = speed;
  m_Property_IsChangeSimulationSpeed = true;
}

void PEffect::ParticleProperty_SetCilpAngel(const std::string& relative, float angel) {
  if (relative.empty()) return;
  const Handle<Renderer> renderer = Property_GetRender(relative);
  if (!renderer) return;
  static const PropertyId clipAngle{"_ClipAngel"};
  MaterialPropertyBlock block;
  block.SetFloat(clipAngle, angel);
  renderer->SetPropertyBlock(&block);
}

Handle<ParticleSystem> PEffect::Property_GetParticleSystem(const std::string& relative) {
  if (m_Property_ParticleSystemMap) {
    if (const auto found = m_Property_ParticleSystemMap->find(relative);
        found != m_Property_ParticleSystemMap->end())
      if (found->second) return found->second;
  }
  if (!m_Loader_assetObject) return nullptr;
  const Handle<Transform> child =
      relative.empty() ? m_Loader_assetObject : m_Loader_assetObject->Find(relative);
  const Handle<ParticleSystem> system = child ? child->sceneObject().GetComponent<ParticleSystem>() : nullptr;
  if (!system) return nullptr;
  if (!m_Property_ParticleSystemMap)
    m_Property_ParticleSystemMap = std::make_shared<decltype(m_Property_ParticleSystemMap)::element_type>();
  (*m_Property_ParticleSystemMap)[relative] = system;
  return system;
}

Handle<Renderer> PEffect::Property_GetRender(const std::string& relative) {
  if (m_Property_RenderMap) {
    if (const auto found = m_Property_RenderMap->find(relative); found != m_Property_RenderMap->end())
      if (found->second) return found->second;
  }
  if (!m_Loader_assetObject) return nullptr;
  const Handle<Transform> child =
      relative.empty() ? m_Loader_assetObject : m_Loader_assetObject->Find(relative);
  const Handle<Renderer> renderer = child ? child->sceneObject().GetComponent<Renderer>() : nullptr;
  if (!renderer) return nullptr;
  if (!m_Property_RenderMap)
    m_Property_RenderMap = std::make_shared<decltype(m_Property_RenderMap)::element_type>();
  (*m_Property_RenderMap)[relative] = renderer;
  return renderer;
}

void PEffect::Property_ReleaseCache() {
  if (!m_Property_IsChangeSimulationSpeed) return;
  if (m_Property_ParticleSystemMap) {
    for (auto& [path, system] : *m_Property_ParticleSystemMap)
      if (system) system->simulationSpeed = 1;
  }
  m_Property_IsChangeSimulationSpeed = false;
}

void PEffect::Property_Release() {
  if (m_Property_ParticleSystemMap) m_Property_ParticleSystemMap->clear();
  m_Property_ParticleSystemMap.reset();
}

Handle<Animator> PEffect::ParticleAnimation_GetAnimator() {
  if (!m_AnimatorParticle && m_Loader_assetObject)
    m_AnimatorParticle = m_Loader_assetObject->sceneObject().GetComponent<Animator>();
  return m_AnimatorParticle;
}

void PEffect::ParticleAnimation_PlayAnimation(const std::string& animName, float delayDestroyTime) {
  if (const Handle<Animator> animator = ParticleAnimation_GetAnimator()) animator->Play(animName);
  if (delayDestroyTime <= 0) return;
  stime = Time::time();
  lifeTime = delayDestroyTime;
}

}  // namespace waystone
