/*
 * Shows or hides particle objects by their layer and the quality level. OnStart finds the layers,
 * computes the level and then collects the objects beneath the component, applying the level to
 * each as it is found. Later changes reach a static handler, which computes the level again and
 * walks the list. The list, the level and the layer numbers belong to the class, not to an
 * instance.
 */
#include "scene/quality/particle_quality_component.h"

#include "engine/objects/layers.h"

namespace waystone {

void ParticleQualityComponent::OnStart() {
  if (!std::exchange(initLayer, true)) {
    ParticleHighLayer = Layers::NameToLayer("Particle_High");
    ParticleMidLayer = Layers::NameToLayer("Particle_Mid");
    ParticleLowLayer = Layers::NameToLayer("Particle_Low");
    ParticleSHideLayer = Layers::NameToLayer("Particle_SHide");
  }
  // Must precede the collecting, as CollectOne applies the level at once.
  ComputeLevel();
  QualityManager::onChange.Add(&OnGlobalQualityChange);
  m_List.emplace();
  async ? void(StartRoutine(CollectAsync(transform()))) : Collect(transform());
}

void ParticleQualityComponent::OnDestroy() {
  m_List.reset();
  QualityManager::onChange.Remove(&OnGlobalQualityChange);
}

void ParticleQualityComponent::OnGlobalQualityChange(QualityLevel, QualityLevel) {
  ComputeLevel();
  UpdateQuality();
}

void ParticleQualityComponent::ComputeLevel() {
  m_QualityLevel = effectQualityIdx == -1
                       ? QualityManager::currentLevel()
                       : static_cast<QualityLevel>(GlobalQualitySetting::GetQuality(effectQualityIdx));
}

// By index: switching an object may start or destroy an instance.
void ParticleQualityComponent::UpdateQuality() {
  for (size_t i = 0; m_List && i < m_List->size(); ++i) {
    if (const Handle<Transform> node = (*m_List)[i]) Apply(node->sceneObject());
  }
}

void ParticleQualityComponent::Collect(Transform& node) {
  CollectOne(node);
  for (int i = 0; i < node.childCount(); ++i) Collect(node.GetChild(i));
}

Routine ParticleQualityComponent::CollectAsync(Handle<Transform> node) {
  CollectOne(*node);
  // The node is tested again after each child, because it may be destroyed while the routine
  // waits.
  for (int i = 0; node && i < node->childCount(); ++i) co_await CollectAsync(node->GetChild(i));
}

void ParticleQualityComponent::CollectOne(Transform& node) {
  const int layer = node.sceneObject().layer();
  // OnDestroy resets the list, and an asynchronous collection may outlast that.
  if (!m_List || layer < ParticleHighLayer || layer > ParticleSHideLayer) return;
  m_List->emplace_back(node);
  Apply(node.sceneObject());
}

void ParticleQualityComponent::Apply(SceneObject& object) {
  // Relies on layer numbers that rise from ParticleHighLayer through Mid and Low to SHide. Were
  // they 20 to 23, Low would show 22 and 23, Middle 21 to 23, and High all four.
  switch (m_QualityLevel) {
    case QualityLevel::None:
      return object.SetActive(false);
    case QualityLevel::SLow:
    case QualityLevel::Low:
      return object.SetActive(object.layer() >= ParticleLowLayer);
    case QualityLevel::Middle:
      return object.SetActive(object.layer() >= ParticleMidLayer);
    case QualityLevel::High:
    case QualityLevel::Shigh:
      return object.SetActive(object.layer() >= ParticleHighLayer);
    default:
      return;
  }
}

}  // namespace waystone
