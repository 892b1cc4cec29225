/*
 * Loads registered panels while the set is enabled and gives their instances back on Clear.
 * AddPanel fills a map borrowed from s_Pool, and EnabledDisablePanel starts a LoadRoutine for
 * panels without an instance. A load that succeeds goes to OnComplete, which stores the instance
 * and raises onPanelInit. OnDestroy clears the map before returning it to the pool.
 */
#include "ui/framework/viewport/xview_panels.h"

#include "assets/asset_utility.h"
#include "core/collections/object_pool.h"
#include "engine/base/format.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {
bool XViewPanels::AddPanel(const std::string& name, const std::string& assetName, Handle<Transform> parent) {
  if (!m_Panels) m_Panels = s_Pool().Get();
  if (m_Panels->contains(name)) {
    Log::Error(Format("XViewPanels.AddPanel  重复增加面板 name={0} assetName={1} parent={2}", name, assetName,
                      parent ? parent->name() : "null"));
    return false;
  }
  (*m_Panels)[name] = std::make_shared<PanelInfo>(PanelInfo{name, assetName, nullptr, parent});
  return true;
}

void XViewPanels::EnabledDisablePanel(bool isEnabled) {
  // A repeated value does nothing, so a panel added while the set is enabled waits until it is
  // switched off and on again.
  if (std::exchange(m_IsEnabled, isEnabled) == isEnabled) return;
  if (!isEnabled) return StopAllRoutines();
  if (!m_Panels) return;
  for (const auto& [name, panel] : *m_Panels) {
    if (!panel->m_SceneObject) StartRoutine(LoadRoutine(panel));
  }
}

// A request that the facade refuses is a failed load, as one that ends with an error.
Routine XViewPanels::LoadRoutine(Panel panel) {
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(panel->m_AssetName);
  if (!handle) {
    Log::Error(Format("XViewPanels.LoadRoutine  error={0}", "no asset " + panel->m_AssetName));
    co_return;
  }
  // The routine holds the panel by its own shared pointer, so the panel outlives its map entry
  // during the wait.
  co_await handle;
  if (!handle->Error().empty()) {
    Log::Error(Format("XViewPanels.LoadRoutine  error={0}", handle->Error()));
  } else if (m_IsEnabled) {
    OnComplete(panel, handle);
  }
}

void XViewPanels::OnComplete(const Panel& panelInfo, const LoadHandle& loader) {
  const Handle<SceneObject> instance = loader->Instantiate<SceneObject>(panelInfo->m_ParentTransform);
  if (!instance) return;
  // The new instance is stored before the earlier one is destroyed, so the panel does not refer to
  // an object on its way out.
  if (const Handle<SceneObject> earlier = std::exchange(panelInfo->m_SceneObject, instance))
    AssetUtility::DestroyAsset(earlier);
  onPanelInit.Invoke(panelInfo->m_PanelName, instance);
}

void XViewPanels::Clear() {
  StopAllRoutines();
  if (!m_Panels) return;
  for (const auto& [name, panel] : *m_Panels) {
    if (!panel->m_SceneObject) continue;
    AssetUtility::DestroyAsset(std::exchange(panel->m_SceneObject, nullptr));
    panel->m_ParentTransform = nullptr;
  }
  m_Panels->clear();
}

void XViewPanels::OnDestroy() {
  Clear();
  if (m_Panels) s_Pool().Release(std::exchange(m_Panels, nullptr));
  DropEvents(onPanelInit);
}

}  // namespace waystone
