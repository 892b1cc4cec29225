#include "world/effects/p_effect_manager.h"

#include <algorithm>

#include "core/extensions/engine_extension.h"
#include "core/logging/call_logged.h"
#include "core/logging/xlogger.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "scene/quality/quality_manager.h"

namespace waystone {
namespace {

/// Entities with ids up to this one always show their effects.
constexpr int c_LastExemptEntity = 1;

}  // namespace

void PEffectManager::Initialize() {
  if (s_IsInit) return;
  s_IsInit = true;
  SceneObject& root = SceneObject::CreateService("PEffectManager");
  s_Transform = root.transform();
  m_Instance = root.AddComponent<PEffectManager>();
  const auto node = [](std::string name) {
    Transform& child = SceneObject::Create(std::move(name)).transform();
    EngineExtension::SetParentOEx(child, s_Transform);
    return Handle<Transform>(child);
  };
  s_Actives = node("PEffect_Actives");
  s_Cache = node("PEffect_Cache");
  QualityManager::onChange.Add(
      {m_Instance.Get(), [](QualityManager::QualityLevel last, QualityManager::QualityLevel current) {
         GlobalQualityOnChange(static_cast<int>(last), static_cast<int>(current));
       }});
  // Effects hold scene objects, which go before the statics do.
  Frame::AtExit([] {
    m_EffectMap.Clear();
    s_Order.clear();
    s_OrderHoles = 0;
    s_OrderRises = true;
    m_CacheEffectList.clear();
    PEffect::m_entityIdToEffects().clear();
  });
}

PEffectPtr PEffectManager::PlayEffect(int effectId, int entityId) {
  const std::string* name = s_EffectId2AssetName.Find(effectId);
  if (!name) {
    XLogger::ERROR_Format(
        "PEffectManager.PlayEffect 无此特效资源请将此id增加到转换表 effectId = {0}  entityId = {1}", effectId,
        entityId);
    return nullptr;
  }
  return PlayEffect(std::string(*name), entityId);
}

PEffectPtr PEffectManager::PlayEffect(const std::string& assetName, int entityId) {
  const int id = GetGUID();
  if (PEffectPtr cached = GetCacheEffect(assetName)) return Reuse(std::move(cached), id, entityId, assetName);
  return Create(id, entityId, assetName);
}

PEffectPtr PEffectManager::PlayLineEffect(const std::string& assetName, int Enitiy1, int Enitiy2,
                                          const std::string& BoneName1, const std::string& BoneName2,
                                          float originalL, bool alpha, int entityId) {
  PEffectPtr effect = PlayEffect(assetName, entityId);
  effect->SetLineRenderData(Enitiy1, Enitiy2, BoneName1, BoneName2, originalL, alpha);
  return effect;
}

// The oldest of that name. Effects released by themselves have no name and are never matched.
PEffectPtr PEffectManager::GetCacheEffect(const std::string& assetName) {
  const auto found = std::ranges::find_if(
      m_CacheEffectList, [&](const PEffectPtr& each) { return each->assetName == assetName; });
  if (found == m_CacheEffectList.end()) return nullptr;
  PEffectPtr effect = *found;
  m_CacheEffectList.erase(found);
  return effect;
}

PEffectPtr PEffectManager::Reuse(PEffectPtr effect, int id, int entityId, const std::string& assetName) {
  effect->isCullingVisible = IsCullingVisible(entityId);
  effect->SetBaseData(id, entityId, assetName, nullptr);
  if (effect->transform) EngineExtension::SetParentOEx(*effect->transform, s_Actives);
  effect->Init();
  Register(id, effect);
  return effect;
}

PEffectPtr PEffectManager::Create(int id, int entityId, const std::string& assetName) {
  auto effect = std::make_shared<PEffect>();
  effect->isCullingVisible = IsCullingVisible(entityId);
  try {
    SceneObject& root = SceneObject::Create(assetName);
    effect->SetBaseData(id, entityId, assetName, root);
    EngineExtension::SetParentOEx(*effect->transform, s_Actives);
    effect->Init();
    Register(id, effect);
  } catch (const std::exception& failure) {
    XLogger::ERROR_Format("PEffectManager.PlayEffect  {0}", failure.what());
  }
  return effect;
}

bool PEffectManager::IsCullingVisible(int entityId) {
  if (entityId <= c_LastExemptEntity || maxEntityVisibleCount == -1) return true;
  if (s_TalliedEntities >= maxEntityVisibleCount) return IsTallied(entityId);
  return true;
}

bool PEffectManager::DeleteEffect(int id) {
  const PEffectPtr* found = m_EffectMap.Find(id);
  if (!found) return false;
  const PEffectPtr effect = *found;
  effect->ReleaseCache();
  m_CacheEffectList.push_back(effect);
  if (effect->transform) effect->transform->SetParent(s_Cache, true);
  if (effect->sceneObject) effect->sceneObject->SetActive(false);
  Unregister(id);
  return true;
}

void PEffectManager::Register(int id, const PEffectPtr& effect) {
  m_EffectMap.Add(id, effect);
  if (!s_Order.empty() && s_Order.back().id > id) s_OrderRises = false;
  s_Order.push_back({id, effect.get()});
}

// Ids are issued in order and mostly registered in that order, so the entry is found by halving;
// an effect played from inside another's start registers before it, and the list is then searched.
void PEffectManager::Unregister(int id) {
  m_EffectMap.Remove(id);
  const auto entry = s_OrderRises ? std::ranges::lower_bound(s_Order, id, {}, &StepRecord::id)
                                  : std::ranges::find(s_Order, id, &StepRecord::id);
  if (entry == s_Order.end() || entry->id != id || !entry->effect) return;
  entry->effect = nullptr;
  ++s_OrderHoles;
  if (!s_Walking) CloseOrderHoles();
}

void PEffectManager::CloseOrderHoles() {
  constexpr size_t c_HolesAllowed = 16;
  if (s_OrderHoles * 4 <= s_Order.size() + c_HolesAllowed) return;
  std::erase_if(s_Order, [](const StepRecord& record) { return !record.effect; });
  s_OrderHoles = 0;
  s_OrderRises = std::ranges::is_sorted(s_Order, {}, &StepRecord::id);
}

void PEffectManager::ClearCache() {
  for (int i = Count(m_CacheEffectList) - 1; i >= 0; --i) {
    const auto at = m_CacheEffectList.begin() + i;
    if ((*at)->isDontDestroy) continue;
    const PEffectPtr effect = *at;
    m_CacheEffectList.erase(at);
    effect->Dispose();
  }
}

void PEffectManager::CallCreateEvent(int effectId) {
  CallLogged([&] { onEffectCreate(effectId); });
}

void PEffectManager::OnLateUpdate() { LateUpdate(); }

void PEffectManager::LateUpdate() {
  StartTally();
  if (m_EffectMap.Count() == 0) return;
  m_ListTemp.clear();
  StepPlaying(Time::deltaTime());
  RetireEnded();
}

// A failing step ends only this effect's frame, and is logged once, naming the effect, with the
// script's traceback when a script failed. The step works on a copy of the effect's entry, which
// what the step sets off may move.
[[gnu::always_inline]] inline void PEffectManager::Step(size_t at, PEffect& effect, float deltaTime) {
  PEffect::HeldPlace place = s_Order[at].place;
  try {
    effect.Update(deltaTime, place);
  } catch (const std::exception& failure) {
    place.Forget();
    Log::Exception(Error("PEffectManager: the effect {0} \"{1}\" failed a step: {2}", s_Order[at].id,
                         effect.assetName.value_or(""), failure.what()));
  }
  s_Order[at].place = place;
}

// Walks the effects it began with: one that was deleted meanwhile is skipped, and one that was
// started meanwhile is first stepped in the next frame. The entries it walks stay where they are
// until it ends.
//
// The effects lie apart on the heap, each with the transforms it places: the walk asks for the
// fields of the effects a few ahead, and then for what their last steps touched, so that those
// loads overlap with this step's work. An entry whose placement was kept names those transforms
// itself, and its effect is asked only for the lines such a step reads.
void PEffectManager::StepPlaying(float deltaTime) {
  constexpr size_t c_FieldsAhead = 8;
  constexpr size_t c_TouchedAhead = 4;
  const size_t count = s_Order.size();
  s_Walking = true;
  // A step may play effects, which moves the list: its entries are read anew each time.
  const auto fieldsOf = [](size_t i) __attribute__((always_inline)) {
    const StepRecord& ahead = s_Order[i];
    if (!ahead.effect) return;
    ahead.effect->PrefetchHeld(ahead.place.mode());
  };
  const auto touchedOf = [](size_t i) __attribute__((always_inline)) {
    const StepRecord& ahead = s_Order[i];
    if (!ahead.effect) return;
    if (ahead.place.mode() != PEffect::HeldPlace::Mode::None) {
      ahead.place.Prefetch();
    } else {
      ahead.effect->PrefetchTouched();
    }
    if (ahead.tallyDrops == s_TallyDrops) __builtin_prefetch(ahead.tally);
  };
  const auto step = [deltaTime](size_t i) __attribute__((always_inline)) {
    PEffect* const effect = s_Order[i].effect;
    if (!effect) return;
    Step(i, *effect, deltaTime);
    if (effect->isEnd) {
      m_ListTemp.push_back(s_Order[i].id);
    } else if (effect->entityId > c_LastExemptEntity && effect->isCullingVisible) {
      Tally(effect->entityId, &s_Order[i]);
    }
  };
  for (size_t i = 0; i < std::min(count, c_FieldsAhead); ++i) fieldsOf(i);
  // The walk's end, where fewer effects lie ahead, is walked apart from the rest, which then
  // checks no bounds.
  size_t i = 0;
  for (; i + c_FieldsAhead < count; ++i) {
    fieldsOf(i + c_FieldsAhead);
    touchedOf(i + c_TouchedAhead);
    step(i);
  }
  for (; i < count; ++i) {
    if (i + c_TouchedAhead < count) touchedOf(i + c_TouchedAhead);
    step(i);
  }
  s_Walking = false;
  CloseOrderHoles();
}

void PEffectManager::TallyAnother(int entityId, StepRecord* record) {
  const bool kept = record && record->tallyDrops == s_TallyDrops && record->tally->first == entityId;
  TallyEntry& entry = kept ? *record->tally : *m_EntityEffectCount.try_emplace(entityId).first;
  if (record) record->tally = &entry, record->tallyDrops = s_TallyDrops;
  s_LastTallied = &entry;
  EntityTally& tally = entry.second;
  if (tally.pass != s_TallyPass) {
    tally = {s_TallyPass, 0};
    ++s_TalliedEntities;
  }
  ++tally.count;
}

void PEffectManager::StartTally() {
  constexpr size_t c_StaleAllowance = 64;
  if (m_EntityEffectCount.size() > 2 * static_cast<size_t>(s_TalliedEntities) + c_StaleAllowance) {
    std::erase_if(m_EntityEffectCount, [](const auto& entry) { return entry.second.pass != s_TallyPass; });
    ++s_TallyDrops;
  }
  ++s_TallyPass;
  s_TalliedEntities = 0;
  s_LastTallied = nullptr;
}

bool PEffectManager::IsTallied(int entityId) {
  const auto found = m_EntityEffectCount.find(entityId);
  return found != m_EntityEffectCount.end() && found->second.pass == s_TallyPass;
}

// An effect that ended is told of even when a finish callback before it already deleted it.
void PEffectManager::RetireEnded() {
  for (const int id : m_ListTemp) {
    DeleteEffect(id);
    CallLogged([&] { onEffectFinish(id); });
  }
  m_ListTemp.clear();
}

void PEffectManager::GlobalQualityOnChange(int /*last*/, int /*current*/) {
  try {
    for (int i = 0; i < m_EffectMap.Count(); ++i) ApplyQuality(*m_EffectMap.GetValue(i));
    for (const PEffectPtr& effect : m_CacheEffectList) ApplyQuality(*effect);
  } catch (const std::exception& failure) {
    XLogger::ERROR(failure.what());
  }
}

// A split template is dropped: a cached one loads the variant for the new level when it is reused.
void PEffectManager::ApplyQuality(PEffect& effect) {
  effect.Quality_OnChange();
  if (!effect.useSplitTemplate) return;
  effect.Loader_Release();
  effect.Quality_Release();
}

void PEffectManager::OnDestroy() {
  onEffectFinish = nullptr;
  onEffectCreate = nullptr;
  QualityManager::onChange.RemoveAllOf(*this);
}

}  // namespace waystone
