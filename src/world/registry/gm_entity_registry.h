#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/objects/transform.h"
#include "world/registry/gm_entity_pass.h"

namespace waystone {

class GMEntity;

/// What the walks over every active entity read of one, kept side by side with the others in the
/// order in which they became active: a walk over thousands then reads one array in order, not each
/// entity, its root's handle, its root and its radii spread over the heap. The entity writes its own
/// record when its id, root, script radius, hot radii, late step or skin radius sources change.
struct GMEntityRecord {
  /// As many hot radii as entities have unless scripts raise `GMEntity::hotRadiusMaxCount`.
  static constexpr int c_HotRadii = 3;

  /// Null where an entity left since the records were last closed up: a hole, to be skipped.
  GMEntity* entity = nullptr;
  /// The entity's root as a plain pointer, taken again once any object was destroyed; null for a
  /// hole, and for an entity without a root.
  Transform* root = nullptr;
  Handle<Transform> rootHandle;
  int id = 0;
  /// The radius the scripts set; 0 or less when the entity's skin gives it.
  float volumeRadius = 0;
  /// The entity's hot radii up to the last that is positive, the first `hotRadiusCount` of these: a
  /// test passes over the others. When it has more than fit, none are here and `hotRadiiHere` is false.
  std::array<float, c_HotRadii> hotRadii{};
  uint8_t hotRadiusCount = 0;
  bool hotRadiiHere = true;
  /// One of the first three radii is positive: without one, the hot-radius step does nothing.
  bool hasHotRadius = false;
  /// Bit i: the manager's hot-radius component holds the entity in its radius i now. Its own mirror,
  /// kept by the component, so that a step that changes nothing looks nothing up there.
  uint8_t hotInside = 0;
  /// The entity's `isLateUpdateEnabled`: whether the late walk steps it.
  bool lateUpdate = false;
  /// The entity had a movement character controller or a skin capsule collider when one of them was
  /// last set. Without, its skin radius is 0 and a walk need not ask it; with, the entity answers, for
  /// the component may since be gone or have another radius.
  bool mayHaveSkinRadius = false;
};

/// Where every room of the world finds its entities: the active ones by id, by type, the heroes, and
/// what the entities of one pass share. It only holds and answers; `GMEntityManager`, which creates,
/// pools and steps the entities, fills it and answers for it to scripts. Look-ups are one search of
/// the map, or one read. All state is static. Main thread only.
class GMEntityRegistry {
 public:
  using Entity = std::shared_ptr<GMEntity>;
  using EntityMap = DictionaryExt<int, Entity>;
  using TypeMap = DictionaryExt<int, std::vector<Entity>>;
  /// Fills the pass from the services that whoever made them knows; `changes` is the count it is for.
  using PassResolver = GMEntityPass (*)(uint64_t changes);

  /// Active entities only.
  static Entity GetEntity(int id) {
    const Entity* found = m_EntityMap.Find(id);
    return found ? *found : nullptr;
  }
  static const EntityMap& entityMap() { return m_EntityMap; }
  /// Counts every entity that joined or left `entityMap`: an entity found there by id stays there
  /// while it is unchanged. One read of a counter.
  static uint64_t entityMapChanges() { return s_EntityMapChanges; }
  /// The active entities in the order they became active, with holes where some left: the order of
  /// `entityMap`'s positions. Good until the next entity joins; cheap enough to ask for each walk.
  static std::span<const GMEntityRecord> records() {
    if (s_RootsTaken != Object::destroyedCount()) RetakeRoots();
    return s_Records;
  }
  /// Each entity under the type it was created with, cached ones included.
  static const TypeMap& eTypeEntityMap() { return m_eTypeEntityMap; }

  static const Entity& heroEntity() { return s_heroEntity; }
  static const Entity& localEntity() { return s_LocalEntity; }
  static void set_localEntity(Entity entity) { s_LocalEntity = std::move(entity); }
  static const Entity& localCircleEntity() { return s_localCircleEntity; }
  static void set_localCircleEntity(Entity entity) {
    s_localCircleEntity = std::move(entity);
    InvalidatePass();
  }
  /// While true, no entity is dressed and no head display loads; false when there is no manager.
  static bool pauseCreate() { return s_PauseCreate; }

  /// What every entity step of the running pass shares; resolved again only once an object was
  /// destroyed or something it holds was changed since. Cheap enough to ask for each entity.
  static const GMEntityPass& pass() {
    if (!s_Pass.IsCurrent(s_PassChanges)) ResolvePass();
    return s_Pass;
  }
  /// A hero, a service or a hero's root changed: the pass resolves it again.
  static void InvalidatePass() { ++s_PassChanges; }

 protected:
  friend class GMEntity;

  /// The record at `place` when it is that entity's, else null.
  static GMEntityRecord* RecordAt(int place, const GMEntity& entity) {
    if (place < 0 || place >= static_cast<int>(s_Records.size())) return nullptr;
    GMEntityRecord& record = s_Records[static_cast<size_t>(place)];
    return record.entity == &entity ? &record : nullptr;
  }
  /// RecordAt with the record's root taken again if an object was destroyed since.
  static const GMEntityRecord* CurrentRecordAt(int place, const GMEntity& entity) {
    if (s_RootsTaken != Object::destroyedCount()) RetakeRoots();
    return RecordAt(place, entity);
  }

  /// Until one is installed, a pass holds the heroes and no services.
  static void InstallPassResolver(PassResolver resolver) {
    s_PassResolver = resolver;
    InvalidatePass();
  }

  static inline EntityMap m_EntityMap;
  static inline uint64_t s_EntityMapChanges = 0;
  static inline TypeMap m_eTypeEntityMap;
  static inline Entity s_LocalEntity;
  static inline Entity s_heroEntity;
  static inline Entity s_localCircleEntity;
  static inline bool s_PauseCreate = false;
  static inline std::vector<GMEntityRecord> s_Records;
  /// How many of the records take the late step: with none, the late walk reads none.
  static inline int s_LateRecords = 0;

 private:
  static void ResolvePass();
  static void RetakeRoots();

  /// The destroyed count at which the records' roots were last taken.
  static inline uint64_t s_RootsTaken = 0;

  static inline PassResolver s_PassResolver = nullptr;
  static inline GMEntityPass s_Pass;
  /// Starts ahead of the pass, which is thus resolved on first use.
  static inline uint64_t s_PassChanges = 1;
};

}  // namespace waystone
