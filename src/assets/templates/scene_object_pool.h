#pragma once

#include <deque>
#include <string>

#include "engine/base/slot_map.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Keeps released instances by name for the next request. Every 60 frames it drops those that have
/// waited too long, and thins itself while it holds too many names. Pools come from GopManager.
class SceneObjectPool final : public Component {
 public:
  struct SceneObjectInfo {
    Handle<SceneObject> p_SceneObject;
    /// Game time.
    float p_ReleaseTime = 0;
  };
  /// Oldest first, and never empty.
  using Queue = std::deque<SceneObjectInfo>;

  /// The oldest instance as it lies: inactive, under the pool. Without one, a new empty object with
  /// `isCreate`, else nothing.
  Handle<SceneObject> Get(const std::string& name, bool isCreate = false);
  /// Deactivates the object and takes it under the pool. With an empty name nothing happens.
  void Release(Handle<SceneObject> sceneObject, const std::string& name);
  void UnloadAll();

  bool ContainsKey(const std::string& name) const { return m_PoolMap.contains(name); }
  int typeCount() const { return Count(m_PoolMap); }
  const SlotMap<std::string, Queue>& poolMap() const { return m_PoolMap; }

  /// Seconds of game time.
  float lifeTimeLength = 20;
  /// Counts names, not instances.
  int maxStorageCount = 10;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void Sweep();

  SlotMap<std::string, Queue> m_PoolMap;
  bool m_IsDestroy = false;
  int64_t m_FrameCount = 0;
};

}  // namespace waystone
