/*
 * Carries a widget from an asset name to one live instance: StartLoad hands OnLoadComplete to the
 * template, which creates the instance, announces it and asks for its first update.
 */
#include "ui/framework/views/xloader.h"

#include "engine/objects/destruction.h"

namespace waystone {

void XLoader::LoaderItemRenderer::SetData(SceneObject& instance) {
  sceneObject = instance;
  transform = instance.transform().asRect();
  instanceID = instance.instanceId();
  instance.SetActive(true);
}

void XLoader::LoaderItemRenderer::Destroy() const { waystone::Destroy(sceneObject); }

void XLoader::StartLoad() {
  if (templateAsset().empty() || m_Template || m_Template.isLoading()) return;
  m_Template.Load({this, &XLoader::OnLoadComplete});
}

void XLoader::OnLoadComplete() {
  if (!m_Template) return;
  const auto item = std::make_shared<LoaderItemRenderer>();
  // Set before the event, so a listener already finds it and may call ForceRefresh.
  render = item;
  item->SetData(m_Template.Instantiate(transform()));
  FireGuarded(onCreateRenderer, item);
  ForceRefresh();
}

void XLoader::ForceRefresh() const {
  if (render) FireGuarded(onUpdateRendererLua);
}

void XLoader::ClearEvent() {
  XView::ClearEvent();
  DropEvents(onCreateRenderer, onUpdateRendererLua);
}

void XLoader::OnDestroy() {
  ClearEvent();
  render = nullptr;
  // Also cancels a load in flight, so OnLoadComplete is not called on a destroyed loader.
  m_Template.Release();
  XView::OnDestroy();
}

}  // namespace waystone
