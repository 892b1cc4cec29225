#pragma once

#include "core/collections/dictionary_ext.h"
#include "ui/effects2d/effect_2d.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// Runs the interface effects of one list: it builds an effect layer beside the list's content, starts
/// effects on items by asset name, steps them after all per-frame updates, and keeps ended ones with
/// their template instances for reuse. Listeners of its events, and the effects' own callbacks, may
/// play and delete effects. Main thread only.
///
///     local fx = manager:PlayEffect("spark.tpl", 3)
///     fx.lifeTime = 1.5
///     manager.onEffectFinish:Add(function(id) print("done", id) end)
class Effect2DManager final : public Component {
 public:
  using ListEventLua = XListView::ListEventLua;

  /// Builds "Effect2DManager" with "Effect_Actives" and "Effect_Cache" beside the list's content, once.
  void Initialize();
  Effect2DPtr PlayEffect(std::string assetName, int itemId);
  /// False when no running effect has that id.
  bool DeleteEffect(int id);
  /// Disposes the cached effects that are not spared.
  void ClearCache();
  void CallCreateEvent(int effectId);
  /// Null when the list is not set or does not show that data index.
  XListView::Item GetItemRenderer(int itemId) const;

  const std::vector<Effect2DPtr>& cacheEffectList() const { return m_CacheEffectList; }

  int s_GUID = 0;
  /// After an ended effect went back to the cache.
  ListEventLua onEffectFinish;
  /// When a new effect's template instance exists.
  ListEventLua onEffectCreate;
  Handle<XListView> listView;
  Handle<RectTransform> listViewContent;
  Handle<RectTransform> m_effectManagerRoot;
  Handle<RectTransform> m_effectsActive;
  Handle<RectTransform> m_effectsCache;
  std::vector<Effect2DPtr> m_CacheEffectList;
  DictionaryExt<int, Effect2DPtr> m_EffectMap;
  std::vector<int> m_ListTemp;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  Handle<RectTransform> MakeLayer(const char* name, Handle<Transform> parent);
  Effect2DPtr TakeCached(const std::string& assetName);
  void StepRunning();
  void Step(int id, Effect2D& effect, float dt);
  void FinishEnded();

  /// The running ids at the start of a step, so that callbacks may change the map.
  std::vector<int> m_Running;
};

}  // namespace waystone
