/*
 * Plays effects on list items and recycles them: PlayEffect takes a cached effect of the same
 * asset or builds a new one, and files it in m_EffectMap under a fresh id. Each late update steps
 * the running effects, gathers the ids of those that ended in m_ListTemp, and then returns these
 * to the cache and raises onEffectFinish. DeleteEffect is the single way from the map to the
 * cache, for ended effects and for callers alike. Initialize has to build the layers first, as
 * effects are parented to them.
 */
#include "ui/effects2d/effect_2d_manager.h"

#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/objects/time.h"

namespace waystone {

void Effect2DManager::OnStart() { Initialize(); }

// Covers content that was assigned after the start. Initialize returns at once when the root
// exists, so running it from both places builds one set of layers.
void Effect2DManager::OnEnable() {
  if (listViewContent) Initialize();
}

void Effect2DManager::OnDestroy() {
  onEffectFinish.Clear();
  onEffectCreate.Clear();
}

void Effect2DManager::Initialize() {
  if (m_effectManagerRoot || !listViewContent) return;
  const Handle<Transform> beside = listViewContent->parent();
  if (!beside.As<RectTransform>()) return;
  m_effectManagerRoot = MakeLayer("Effect2DManager", beside);
  m_effectsActive = MakeLayer("Effect_Actives", m_effectManagerRoot);
  m_effectsCache = MakeLayer("Effect_Cache", m_effectManagerRoot);
  m_effectManagerRoot->set_localPosition(Vector3::zero);
  m_effectManagerRoot->set_localScale(Vector3::one);
  // With the anchors at zero and one, zero offsets stretch the root over its whole parent.
  m_effectManagerRoot->SetOffsets(Vector2::zero, Vector2::zero);
  EngineExtension::SetLayer(*m_effectManagerRoot, "UI", true);
}

Handle<RectTransform> Effect2DManager::MakeLayer(const char* name, Handle<Transform> parent) {
  RectTransform& layer = SceneObject::Create(name).AddComponent<RectTransform>();
  layer.set_anchorMin(Vector2::zero);
  layer.set_anchorMax(Vector2::one);
  EngineExtension::SetParentZero(layer, parent);
  return layer;
}

Effect2DPtr Effect2DManager::PlayEffect(std::string assetName, int itemId) {
  const int effectId = ++s_GUID;
  if (Effect2DPtr reused = TakeCached(assetName)) {
    // The null object makes the effect keep the instance it was cached with.
    reused->SetBaseData(*this, effectId, itemId, assetName, nullptr);
    if (reused->rectTransform()) EngineExtension::SetParentEx(*reused->rectTransform(), m_effectsActive);
    reused->Init();
    m_EffectMap.Add(effectId, reused);
    return reused;
  }
  auto effect = std::make_shared<Effect2D>();
  try {
    SceneObject& object = SceneObject::Create(assetName);
    effect->SetBaseData(*this, effectId, itemId, assetName, object);
    EngineExtension::SetParentOEx(*effect->rectTransform(), m_effectsActive);
    // The effect enters the map after Init, so a create listener that runs during Init does not
    // find the id there yet.
    effect->Init();
    m_EffectMap.Add(effectId, effect);
  } catch (const std::exception& exception) {
    // The caller still gets the effect, but one whose setup threw before it was added to the map
    // is not stepped.
    XLogger::ERROR_Format("PEffectManager.PlayEffect  {0}", exception.what());
  }
  return effect;
}

// A cached effect whose object was destroyed with its scene would show nothing: it is dropped, and a
// new one is made in its place.
Effect2DPtr Effect2DManager::TakeCached(const std::string& assetName) {
  std::erase_if(m_CacheEffectList, [](const Effect2DPtr& each) { return !each->sceneObject(); });
  // Effects are cached at the back, so the match found first is the one that has waited longest.
  const auto found = std::ranges::find_if(
      m_CacheEffectList, [&](const Effect2DPtr& each) { return each->assetName() == assetName; });
  if (found == m_CacheEffectList.end()) return nullptr;
  Effect2DPtr effect = *found;
  m_CacheEffectList.erase(found);
  return effect;
}

bool Effect2DManager::DeleteEffect(int id) {
  const Effect2DPtr* found = m_EffectMap.Find(id);
  if (!found) return false;
  // A copy of the pointer, since removing the map entry below would leave the found one dangling.
  const Effect2DPtr effect = *found;
  // Sets effectId to -1 but keeps the asset name, by which TakeCached finds the effect again.
  // Effect2D::End relies on the changed id: if effect 7 is deleted in its own onEnd, it no longer
  // carries 7 and gets no end mark.
  effect->ReleaseCache();
  m_CacheEffectList.push_back(effect);
  if (const auto rect = effect->rectTransform()) rect->SetParent(m_effectsCache, true);
  if (const auto object = effect->sceneObject()) object->SetActive(false);
  m_EffectMap.Remove(id);
  return true;
}

void Effect2DManager::ClearCache() {
  // Walks from the back, so that erasing an entry does not shift those still to be visited.
  for (int i = Count(m_CacheEffectList) - 1; i >= 0; --i) {
    const auto at = m_CacheEffectList.begin() + i;
    if ((*at)->isDontDestroy()) continue;
    const Effect2DPtr effect = *at;
    m_CacheEffectList.erase(at);
    effect->Dispose();
  }
}

// Reached from the template loader's completion; a listener's exception is logged here and does
// not travel back into the loader.
void Effect2DManager::CallCreateEvent(int effectId) {
  try {
    onEffectCreate.Invoke(effectId);
  } catch (const std::exception& exception) {
    XLogger::ERROR(exception.what());
  }
}

XListView::Item Effect2DManager::GetItemRenderer(int itemId) const {
  if (!listView) return nullptr;
  const XListView::Item* item = listView->listItems().Find(itemId);
  return item ? *item : nullptr;
}

void Effect2DManager::OnLateUpdate() {
  if (m_EffectMap.Count() == 0) return;
  m_ListTemp.clear();
  StepRunning();
  FinishEnded();
}

// Callbacks of one effect may delete or play others, so the step walks the ids it began with and skips
// those that are gone by their turn.
void Effect2DManager::StepRunning() {
  const float dt = Time::deltaTime();
  m_Running.assign(m_EffectMap.Keys().begin(), m_EffectMap.Keys().end());
  for (const int id : m_Running) {
    const Effect2DPtr* found = m_EffectMap.Find(id);
    if (!found) continue;
    // Holds the effect through its step, in which a callback may remove it from the map.
    const Effect2DPtr effect = *found;
    Step(id, *effect, dt);
    if (effect->isEnd() && effect->effectId == id) m_ListTemp.push_back(id);
  }
}

// A failing step ends only this effect's frame, and is logged once, naming the effect, with the
// script's traceback when a script failed.
void Effect2DManager::Step(int id, Effect2D& effect, float dt) {
  try {
    effect.Update(dt);
  } catch (const std::exception& failure) {
    Log::Exception(Error("Effect2DManager: the effect {0} \"{1}\" failed a step: {2}", id,
                         effect.assetName().value_or(""), failure.what()));
  }
}

// An effect that ended is told of even when a listener before it already deleted it.
void Effect2DManager::FinishEnded() {
  for (const int id : m_ListTemp) {
    // Caching comes before the event, so a listener that plays the same asset can reuse this very
    // instance.
    DeleteEffect(id);
    try {
      // Caught for each id, so a failing listener does not keep the remaining ended effects from
      // being finished.
      onEffectFinish.Invoke(id);
    } catch (const std::exception& exception) {
      XLogger::ERROR(exception.what());
    }
  }
  m_ListTemp.clear();
}

}  // namespace waystone
