#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/base/slot_map.h"
#include "world/effects/p_effect.h"

namespace waystone {

/// Plays world effects for the scripts, by effect id through `effectId2AssetName` or by asset name,
/// always on behalf of an entity id. Each play gets a new instance id from 1 up and takes the oldest
/// retired effect of the same asset from the cache when there is one, so that a replay loads nothing.
/// After all per-frame updates it steps every playing effect in the order they were started, retires
/// those that ended into the cache and then calls `onEffectFinish`. It re-applies the graphics level
/// on a change, and with `maxEntityVisibleCount` limits how many entities (ids above 1) show effects.
///
/// All state is static; `Initialize`, which the scripts call once, makes the component on the
/// persistent object "PEffectManager" that receives the late update. Script callbacks may play and
/// delete effects: the step walks the ids it began with. A steady frame allocates nothing.
/// Main thread only.
///
///     PEffectManager.Initialize()
///     local fx = PEffectManager.PlayEffect("spark.tpl", hero.entityId)
///     fx:SetBoneName("Bip001 Head")
///     fx:DelayDestroy(2)
class PEffectManager final : public Component {
 public:
  using EffectMap = DictionaryExt<int, PEffectPtr>;
  using AssetNames = SlotMap<int, std::string>;

  static void Initialize();
  /// Null, and an error logged, for an effect id that the table does not map.
  static PEffectPtr PlayEffect(int effectId, int entityId);
  static PEffectPtr PlayEffect(const std::string& assetName, int entityId);
  static PEffectPtr PlayLineEffect(const std::string& assetName, int Enitiy1, int Enitiy2,
                                   const std::string& BoneName1, const std::string& BoneName2,
                                   float originalL, bool alpha, int entityId);
  /// Retires a playing effect into the cache, without `onEffectFinish`. False when none has the id.
  static bool DeleteEffect(int id);
  /// Whether an effect started now for this entity would be shown.
  static bool IsCullingVisible(int entityId);
  /// Disposes the cached effects that are not spared by `isDontDestroy`.
  static void ClearCache();
  static void CallCreateEvent(int effectId);
  /// Steps the playing effects and retires those that ended; the component runs it after all
  /// per-frame updates.
  static void LateUpdate();

  static const std::vector<PEffectPtr>& cacheEffectList() { return m_CacheEffectList; }
  static const EffectMap& effectMap() { return m_EffectMap; }
  static int currentEntityVisibleCount() { return s_CurrentEntityVisibleCount; }
  static AssetNames& effectId2AssetName() { return s_EffectId2AssetName; }
  static void set_effectId2AssetName(AssetNames names) { s_EffectId2AssetName = std::move(names); }

  static inline int maxEntityVisibleCount = -1;
  static inline Callback<void(int)> onEffectFinish;
  static inline Callback<void(int)> onEffectCreate;

 private:
  void OnLateUpdate() override;
  void OnDestroy() override;

  static int GetGUID() { return ++s_GUID; }
  static PEffectPtr GetCacheEffect(const std::string& assetName);
  static PEffectPtr Reuse(PEffectPtr effect, int id, int entityId, const std::string& assetName);
  static PEffectPtr Create(int id, int entityId, const std::string& assetName);
  static void GlobalQualityOnChange(int last, int current);
  static void ApplyQuality(PEffect& effect);
  static void StepPlaying(float deltaTime);
  static void Step(size_t at, PEffect& effect, float deltaTime);
  static void RetireEnded();

  static inline int s_GUID = 0;
  static inline bool s_IsInit = false;
  static inline int s_CurrentEntityVisibleCount = 0;
  static inline AssetNames s_EffectId2AssetName;
  static inline Handle<Transform> s_Transform;
  static inline Handle<Transform> s_Actives;
  static inline Handle<Transform> s_Cache;
  static inline Handle<PEffectManager> m_Instance;
  static inline EffectMap m_EffectMap;
  static inline std::vector<PEffectPtr> m_CacheEffectList;
  static inline std::vector<int> m_ListTemp;
  static void Register(int id, const PEffectPtr& effect);
  static void Unregister(int id);

  struct EntityTally;
  using TallyEntry = std::pair<const int, EntityTally>;
  /// What the step of one playing effect starts from, in the map's order, so that a step looks
  /// nothing up: the effect, the tally entry of its entity while `s_TallyDrops` stands still, and
  /// what its placement found. A walk reads these one after another, and learns from them which
  /// memory of the effects ahead to ask for.
  struct StepRecord {
    int id = 0;
    PEffect* effect = nullptr;
    TallyEntry* tally = nullptr;
    uint64_t tallyDrops = 0;
    PEffect::HeldPlace place;
  };
  /// In the map's order. A removed effect leaves a hole (no effect, its id kept), so that removing
  /// moves nothing and a step's walk over the entries it began with stays in place while what the
  /// steps set off plays and deletes effects. The holes are closed outside a walk, once they are a
  /// quarter of the list.
  static inline std::vector<StepRecord> s_Order;
  static inline size_t s_OrderHoles = 0;
  /// Whether the ids in `s_Order` rise, as they do unless an effect was played from inside another's
  /// start; checked again when the holes are closed.
  static inline bool s_OrderRises = true;
  static inline bool s_Walking = false;
  static void CloseOrderHoles();
  /// The entities (ids above 1) that showed effects in the last late update: those whose tally
  /// carries its pass number. Entries stay, so that counting allocates nothing; stale ones are
  /// dropped when they outnumber the live ones.
  struct EntityTally {
    int pass = 0;
    int count = 0;
  };
  static inline std::unordered_map<int, EntityTally> m_EntityEffectCount;
  /// Counts the sweeps that dropped entries: a tally entry kept since the last one is still there.
  static inline uint64_t s_TallyDrops = 1;
  static inline int s_TallyPass = 0;
  static inline int s_TalliedEntities = 0;
  /// The entry tallied last in this pass; entries of an unordered map stay where they are.
  static inline TallyEntry* s_LastTallied = nullptr;
  static void StartTally();
  static bool IsTallied(int entityId);
  /// `record` keeps the entry it found when it is the walk's own. The effects of one entity are
  /// mostly started together, and so stand together in the map.
  static void Tally(int entityId, StepRecord* record) {
    if (s_LastTallied && s_LastTallied->first == entityId) {
      ++s_LastTallied->second.count;
    } else {
      TallyAnother(entityId, record);
    }
  }
  static void TallyAnother(int entityId, StepRecord* record);
};

}  // namespace waystone
