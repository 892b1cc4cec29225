#pragma once

#include <optional>
#include <vector>

#include "engine/objects/scene_object.h"
#include "scene/quality/quality_manager.h"

namespace waystone {

/// Shows the objects below it that lie on the particle layers only at the levels that can afford
/// them. All instances share one list: only the objects of the last to start follow later changes,
/// and destroying any instance ends that until another starts.
class ParticleQualityComponent : public Component {
 public:
  using QualityLevel = QualityManager::QualityLevel;

  static void OnGlobalQualityChange(QualityLevel last, QualityLevel cur);
  static void UpdateQuality();

  /// The four layers have been looked up. They are numbered in this order.
  static inline bool initLayer = false;
  static inline int ParticleHighLayer = 0;
  static inline int ParticleMidLayer = 0;
  static inline int ParticleLowLayer = 0;
  static inline int ParticleSHideLayer = 0;
  /// A feature of GlobalQualitySetting whose value stands for the level; -1 for the level itself.
  static inline int effectQualityIdx = -1;

  /// Collects the objects through a routine.
  bool async = true;

 private:
  void OnStart() override;
  void OnDestroy() override;

  static void ComputeLevel();
  static void Collect(Transform& node);
  static Routine CollectAsync(Handle<Transform> node);
  static void CollectOne(Transform& node);
  static void Apply(SceneObject& object);

  static inline std::optional<std::vector<Handle<Transform>>> m_List;
  static inline QualityLevel m_QualityLevel = QualityLevel::None;
};

}  // namespace waystone
