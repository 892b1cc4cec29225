#pragma once

#include "core/collections/dictionary_ext.h"
#include "engine/objects/scene_object.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

class GMEntity;

/// Limits, per entity type, how many entities may be visible at once: one beyond its type's budget
/// is hidden for the reason `MaxCount`. It follows the culling group's enter and leave reports at
/// once, and every `tickTime` seconds of real time, at a render of the group's camera, gives the
/// budget anew to the entities in view, highest priority first, else nearest first. Main thread only.
///
/// A type without a budget and an entity of priority -1 are never hidden by it nor counted.
class GMEntityVisibleComponet : public Component {
 public:
  /// Orders culling slots by their entities.
  class EntityDistanceComparer {
   public:
    /// Negative when slot x comes first.
    int Compare(int x, int y) const;
  };

  float tickTime = 3;

  void AddMaxCountEntity(GMEntity& entity);
  void RemoveMaxCountEntity(GMEntity& entity);
  /// A pass when `tickTime` has passed since the last one, or at once with `force`.
  void UpdateVisible(bool force);
  void CullGroupOnPreRender(Camera& camera);
  void UpdateEntityVisible();

  /// Per type, how many entities count against its budget now.
  const DictionaryExt<int, int>& currVisibleTypeCount() const { return n_CurrVisibleTypeCount; }

 private:
  void OnLateUpdate() override;

  float m_LastTime = 0;
  EntityDistanceComparer m_Comparer;
  DictionaryExt<int, int> n_CurrVisibleTypeCount;
  /// The slots of a pass, sorted.
  std::vector<int> m_Slots;
};

}  // namespace waystone
