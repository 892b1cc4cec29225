/*
 * Plays effect objects over chosen items of a list, one after another. PlayAnim starts at once
 * when the effect's template is loaded, or else leaves the request with the load, which plays it
 * on arrival. A routine then places one effect over each requested item, taking it from a pool by
 * effect name or instantiating it. A timer ends each effect and hands it back through TakeBack.
 * StopAnim ends everything but keeps templates and pooled items, while ClearAll destroys them too.
 */
#include "ui/framework/item_effects/xlist_view_effect.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/timers/timer_manager.h"
#include "engine/objects/destruction.h"
#include "engine/tween/tweens.h"
#include "ui/controls/sorting/xsorting_order.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

constexpr Vector2 c_Middle{0.5f, 0.5f};

}  // namespace

// Meant to run once for each instance, as it adds a sorting component; an item from the pool goes
// straight to PlayAnim.
void XListViewEffect::EffectItem::Init(SceneObject& object) {
  m_SceneObject = object;
  m_Transform = object.GetOrAddComponent<RectTransform>();
  m_Transform->set_anchorMin(c_Middle);
  m_Transform->set_anchorMax(c_Middle);
  m_Transform->set_pivot(c_Middle);
  m_Transform->set_localRotation(Quaternion::identity);
  m_Transform->set_localScale(Vector3::one);
  xOrder = object.AddComponent<XSortingOrder>();
  xOrder->set_isUI(false);
  xOrder->set_sortingOrder(1);
  xOrder->UpdateSortingOrder();
}

void XListViewEffect::EffectItem::PlayAnim(float lifeTime, RectTransform& target, Transform& root,
                                           Recycler recycle) {
  m_TimeLife = lifeTime;
  if (!m_SceneObject) return;
  m_SceneObject->SetActive(true);
  const Vector2 size = target.sizeDelta();
  // The effect is centred on its pivot, so it is moved by half the target's size from the target's
  // position. For a target of 100 by 60 with its pivot at the top left, that is (50, -30).
  m_Transform->set_localPosition(root.InverseTransformPoint(target.position()) +
                                 Vector3(size.x * 0.5f, size.y * -0.5f, 0));
  m_Transform->set_sizeDelta(size);
  // A timer left from an earlier play would otherwise cut this one short.
  EndTimer();
  // The timer holds the item weakly: it does not keep the item alive and does nothing once the
  // item is gone.
  const std::weak_ptr<EffectItem> self = weak_from_this();
  m_TimeId = TimerManager::AddTimer(
      [self] {
        if (const auto item = self.lock()) {
          // The timer has fired, so its id is forgotten first and EndTimer will not try to delete
          // it later.
          item->m_TimeId = -1;
          item->Recycle();
        }
      },
      lifeTime, 1, 0, true);
  m_OnDelayRecycle = std::move(recycle);
}

void XListViewEffect::EffectItem::Recycle() {
  using Item = std::shared_ptr<EffectItem>;
  // The locked pointer keeps the item alive while the recycler moves it between lists.
  if (const Item self = weak_from_this().lock(); self && m_OnDelayRecycle) m_OnDelayRecycle(self);
  if (m_SceneObject) m_SceneObject->SetActive(false);
}

void XListViewEffect::EffectItem::StopAnim() {
  EndTimer();
  Recycle();
}

void XListViewEffect::EffectItem::EndTimer() {
  if (m_TimeId != -1) TimerManager::DelTimer(std::exchange(m_TimeId, -1));
}

// Its timer ends with it.
void XListViewEffect::EffectItem::Destroy() {
  EndTimer();
  // Without its recycler, a late Recycle cannot put a destroyed item back into the pool.
  m_OnDelayRecycle = nullptr;
  waystone::Destroy(m_SceneObject);
}

XListView* XListViewEffect::listView() {
  if (!m_ListView) m_ListView = GetComponent<XListView>();
  return m_ListView.Get();
}

// Created on first use under the list's content, so that effects move with the items when it
// scrolls, and stretched to fill it.
Transform& XListViewEffect::EffectRoot() {
  if (m_EffectRoot) return *m_EffectRoot;
  Transform* content = listView() && listView()->content() ? listView()->content().Get() : &transform();
  auto& rect = SceneObject::Create("__EffectRoot", content).AddComponent<RectTransform>();
  rect.set_anchorMin(Vector2::zero);
  rect.set_anchorMax(Vector2::one);
  rect.set_offsetMin(Vector2::zero);
  rect.set_offsetMax(Vector2::zero);
  rect.set_localScale(Vector3::one);
  const Vector3 at = rect.localPosition();
  rect.set_localPosition({at.x, at.y, 0});
  m_EffectRoot = rect;
  return rect;
}

void XListViewEffect::OnStart() {
  XView::OnStart();
  if (!isPrestrain) return;
  for (const std::string& name : m_EffectNameList) LoadTemplateAsset(name, std::nullopt);
}

void XListViewEffect::LoadTemplateAsset(const std::string& name, std::optional<Play> then) {
  if (name.empty()) return;
  // A name has one load at a time. A further request during it replaces the waiting one, so only
  // the latest is played; a preload, which brings no request, leaves it alone.
  const auto [loading, isNew] = m_Loading.try_emplace(name);
  if (then) loading->second = std::move(then);
  if (isNew) StartRoutine(LoadRoutine(name));
}

// The name is taken by value because the routine outlives the caller's string.
Routine XListViewEffect::LoadRoutine(std::string name) {
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(name);
  if (handle) co_await handle;
  std::optional<Play> then;
  if (const auto found = m_Loading.find(name); found != m_Loading.end()) {
    then = std::move(found->second);
    // Removed before the result is checked, so a name that failed to load can be asked for again.
    m_Loading.erase(found);
  }
  if (!handle || !handle->Error().empty()) co_return;
  const Handle<SceneObject> loaded = handle->GetRawObject<SceneObject>();
  if (!loaded) co_return;
  // A template that this load replaces is destroyed, unless the load gave the same object.
  if (const Handle<SceneObject> earlier = std::exchange(m_DicEffect[name], loaded);
      earlier && earlier != loaded)
    AssetUtility::DestroyAsset(earlier);
  if (then) PlayAnimEffect(std::move(*then));
}

void XListViewEffect::PlayAnim(const std::string& EffectName, LuaValue idxTable, float lifeStep,
                               float timeStep) {
  Play play{EffectName, std::move(idxTable), lifeStep, timeStep};
  if (m_DicEffect.contains(EffectName)) return PlayAnimEffect(std::move(play));
  // While preloading, a name that is not there yet is not asked for again.
  if (!isPrestrain) LoadTemplateAsset(EffectName, std::move(play));
}

void XListViewEffect::PlayAnimEffect(Play play) {
  tempList.clear();
  // Only one sequence runs at a time. Effects that the stopped one has already started play on
  // until their timers end.
  if (playRoutine) playRoutine.Stop();
  playRoutine = StartRoutine(playRoutineFunc(std::move(play)));
}

Routine XListViewEffect::playRoutineFunc(Play play) {
  if (play.indexes.isTable()) {
    for (const auto& [key, value] : play.indexes.entries()) tempList.push_back(value.As<int>());
  }
  // Indexes 3, 4 and 5 with a timeStep of 0.1 start at about 0, 0.1 and 0.2 seconds; with a
  // timeStep of 0 all start together.
  for (int step = 0; step < Count(tempList); ++step) {
    CreateItemAndPlay(play.name, tempList[step], play.lifeStep);
    if (play.timeStep != 0) co_await Seconds(play.timeStep);
  }
}

void XListViewEffect::CreateItemAndPlay(const std::string& name, int index, float lifeStep) {
  const XListView::Item record = listView() ? listView()->GetItemRenderer(index) : nullptr;
  const auto effect = m_DicEffect.find(name);
  // An index without a renderer, or a name without a template, is skipped and the sequence goes
  // on.
  if (!record || !record->transform() || effect == m_DicEffect.end() || !effect->second) return;
  Item item = m_RecyclePool.Take(name);
  if (!item) {
    item = std::make_shared<EffectItem>();
    item->Init(SceneObject::Instantiate(*effect->second, &EffectRoot()));
  }
  m_EffectItem = item;
  // The name is captured by copy, because the effect ends long after this call and must return to
  // the pool of its own name.
  item->PlayAnim(lifeStep, *record->transform(), EffectRoot(),
                 {this, [this, name](const Item& done) { TakeBack(name, done); }});
  m_EffectListItems[name].push_back(item);
}

// Only a playing item goes back, so that a second recycling does not queue it twice.
void XListViewEffect::TakeBack(const std::string& name, const Item& item) {
  const auto playing = m_EffectListItems.find(name);
  if (playing == m_EffectListItems.end() || std::erase(playing->second, item) == 0) return;
  m_RecyclePool.Push(name, item);
}

void XListViewEffect::StopAnim() {
  // Routines stop before the items do, so none can start another effect meanwhile.
  StopAllRoutines();
  // A stopped load cannot remove its own entry, and one left behind would keep that name from
  // being loaded again.
  m_Loading.clear();
  playRoutine = {};
  Tweens::Kill(&transform());
  for (const auto& [name, playing] : m_EffectListItems) {
    // Goes over a copy, because StopAnim leads to TakeBack, which erases from this vector.
    for (const Item& item : std::vector(playing)) item->StopAnim();
  }
}

void XListViewEffect::ClearAll() {
  StopAllRoutines();
  m_Loading.clear();
  Destroy(m_Template);
  if (const Item last = std::exchange(m_EffectItem, nullptr)) last->Destroy();
  for (const auto& [name, loaded] : m_DicEffect) {
    // Only templates that the asset cache still holds are given back.
    if (AssetCache::ContainsRawObject(loaded)) AssetUtility::DestroyAsset(loaded);
  }
  for (const auto& [name, playing] : m_EffectListItems) {
    // No copy is needed here: Destroy drops the recycler instead of calling it, so the vector does
    // not change.
    for (const Item& item : playing) item->Destroy();
  }
  m_RecyclePool.ForEach([](const std::string&, const Item& item) { item->Destroy(); });
  m_RecyclePool.Clear();
  m_EffectListItems.clear();
  m_DicEffect.clear();
}

void XListViewEffect::OnDestroy() {
  ClearAll();
  XView::OnDestroy();
}

}  // namespace waystone
