/*
 * Switches between named views, loading one when it is first named and keeping it hidden
 * afterwards. set_activeView registers the name, then goes straight to SelectChange when the
 * instance is there; otherwise it starts LoadViewRoutine, whose load ends in Place and from there
 * in SelectChange. That step hides the last view, shows the active one and raises onChange. A
 * loaded result is matched with m_ActiveView before it is placed, and the map of views is borrowed
 * from s_Pool until OnDestroy.
 */
#include "ui/framework/viewport/xviewport.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "assets/templates/view_loader.h"
#include "core/collections/object_pool.h"
#include "core/config/xdefine.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas_group.h"
#include "engine/content/resources.h"
#include "engine/objects/destruction.h"
#include "engine/tween/tweens.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {
// Needs m_SceneObject to be set. The component found or added is kept for later calls.
RectTransform& XViewport::ViewportInfo::rectTransform() {
  if (!m_RectTransform) m_RectTransform = m_SceneObject->GetOrAddComponent<RectTransform>();
  return *m_RectTransform;
}

CanvasGroup& XViewport::ViewportInfo::canvasGroup() {
  if (!m_CanvasGroup) m_CanvasGroup = m_SceneObject->GetOrAddComponent<CanvasGroup>();
  return *m_CanvasGroup;
}

XViewport::ViewMap& XViewport::views() {
  if (!m_Views) m_Views = s_Pool().Get();
  return *m_Views;
}

XViewport::Info XViewport::Find(const std::string& name) const {
  if (!m_Views) return nullptr;
  const auto found = m_Views->find(name);
  return found == m_Views->end() ? nullptr : found->second;
}

XViewport::Info XViewport::GetViewInfo(const std::string& name) const {
  return name.empty() ? nullptr : Find(name);
}

void XViewport::set_activeView(const std::string& value) {
  if (value == m_ActiveView) return;
  if (value.empty()) return Log::Error("XViewport:activeView  value IsNullOrEmpty ");
  views();
  // A view still loading does not become the last one. With A shown, B loading and then C asked
  // for, m_LastView stays A, so SelectChange hides A when C arrives.
  if (const Info current = Find(m_ActiveView); current && current->m_SceneObject) m_LastView = m_ActiveView;
  if (!Find(value)) Register(value);
  m_ActiveView = value;
  StopAllRoutines();
  // A stopped routine cannot reset the flag itself.
  m_Loading = false;
  if (Find(value)->m_SceneObject) return SelectChange();
  StartRoutine(LoadViewRoutine());
}

// The preloaded view stands as the first child. Asked for by another name first, it is put aside; with
// no child there is nothing to adopt, and the view loads as any other.
void XViewport::Register(const std::string& name) {
  const auto info = std::make_shared<ViewportInfo>();
  info->m_AssetName = name;
  views()[name] = info;
  if (m_PreloadViewName.empty()) return;
  SceneObject* preloaded = transform().childCount() > 0 ? &transform().GetChild(0).sceneObject() : nullptr;
  if (m_PreloadViewName == name) {
    info->m_SceneObject = preloaded;
    // Cleared even when no child was found, so adoption is tried once.
    m_PreloadViewName.clear();
  } else if (preloaded) {
    preloaded->transform().set_localPosition(c_HiddenPos);
  }
}

void XViewport::SelectChange() {
  const Info last = Find(m_LastView);
  const Info active = Find(m_ActiveView);
  // Asked for again before another came, the last view is the one to show.
  if (last && last != active && last->m_SceneObject) Hide(*last);
  if (active && active->m_SceneObject) Show(*active);
  onChange.Invoke(m_ActiveView, active ? active->m_SceneObject : nullptr);
}

void XViewport::Hide(ViewportInfo& view) {
  if (m_ActiveType == ActiveType::Layer) {
    view.m_SceneObject->set_layer(XDefine::s_HideLayer);
  } else {
    // Active mode does not switch the object off: it is moved away and made transparent, and Show
    // undoes both.
    view.m_SceneObject->transform().set_localPosition(c_HiddenPos);
    view.canvasGroup().set_alpha(0);
  }
}

void XViewport::Show(ViewportInfo& view) {
  if (m_ActiveType == ActiveType::Layer) {
    view.m_SceneObject->set_layer(XDefine::s_UILayer);
  } else {
    view.canvasGroup().set_alpha(1);
    view.m_SceneObject->transform().set_localPosition(Vector3::zero);
  }
  // Moving to the end also leaves a preloaded view not yet adopted as the first child, where
  // Register looks for it.
  view.m_SceneObject->transform().SetAsLastSibling();
}

void XViewport::lastTemplateFade() {
  const Info last = Find(m_LastView);
  if (!last || !last->m_SceneObject) return;
  Hide(*last);
  CanvasGroup& group = last->canvasGroup();
  group.set_alpha(0);
  // A fade still running on the group could write the alpha again.
  Tweens::Kill(&group);
}

Routine XViewport::LoadViewRoutine() {
  // The wait lets several changes within one frame end in a single load, since set_activeView
  // stops the earlier routine before it has requested anything.
  co_await NextFrame();
  m_Loading = true;
  if (m_LoadType == LoadType::AssetManagement) {
    co_await LoadFromAssets(m_ActiveView);
  } else {
    co_await LoadFromResources(m_ActiveView);
  }
}

// A request that the facade refuses is a failed load: the view is asked for again by switching back.
Routine XViewport::LoadFromAssets(std::string name) {
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(name);
  if (!handle) {
    m_Loading = false;
    co_return;
  }
  ViewLoader& cover = sceneObject().GetOrAddComponent<ViewLoader>();
  cover.loader = handle;
  cover.ReStart();
  co_await handle;
  // Reset before the checks, so a failed load ends the loading state too.
  m_Loading = false;
  if (name != m_ActiveView || !handle->Error().empty()) co_return;
  Place(name, handle->Instantiate<SceneObject>(&transform()).Get());
}

Routine XViewport::LoadFromResources(std::string name) {
  const auto request = Resources::LoadAsync(name, ClassOf<SceneObject>());
  co_await request;
  m_Loading = false;
  SceneObject* asset = request->asset().As<SceneObject>().Get();
  if (name != m_ActiveView || !asset) co_return;
  Place(name, &SceneObject::Instantiate(*asset, transform()));
}

void XViewport::Place(const std::string& name, SceneObject* instance) {
  const Info info = Find(name);
  // With no entry to hold it, the new instance is released at once.
  if (!info || !instance) return Release(instance);
  if (info->m_SceneObject && info->m_SceneObject != instance)
    Release(std::exchange(info->m_SceneObject, nullptr));
  info->m_SceneObject = instance;
  SelectChange();
}

void XViewport::Release(Handle<SceneObject> instance) const {
  if (!instance) return;
  // An instance the cache does not list, as an adopted child may be, is destroyed directly.
  if (m_LoadType == LoadType::AssetManagement && AssetCache::ContainsInstanceObject(instance)) {
    AssetUtility::DestroyAsset(instance);
  } else {
    Destroy(instance);
  }
}

void XViewport::OnDestroy() {
  StopAllRoutines();
  // The map is taken out first, so Find answers null while the instances are released. It goes
  // back to the pool after that.
  if (const std::shared_ptr<ViewMap> held = std::exchange(m_Views, nullptr)) {
    for (const auto& [name, info] : *held) Release(info->m_SceneObject);
    s_Pool().Release(held);
  }
  DropEvents(onChange);
}

}  // namespace waystone
