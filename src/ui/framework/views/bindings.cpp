/*
 * Registers the views, their loaders and the horizontal list layout with the reflection registry,
 * in two groups. Bases are named along with the classes, so XLoader builds on what XView exposes
 * and XLayoutLoader on what XLoader exposes. The strings are the names seen from outside and stand
 * apart from the C++ ones. The script callbacks are bound without the Stored flag that marks the
 * template and content members.
 */
#include "engine/canvas/layout/layout_element.h"
#include "engine/reflect/describe.h"
#include "ui/framework/views/xlayout_loader.h"
#include "ui/framework/views/xlist_horizontal_layout_group.h"

namespace waystone {

BINDINGS(Views) {
  using Entry = EngineObjectStructure::EngineObject;

  registry.Class<EngineObjectStructure>("EngineObjectStructure")
      .Field("engineObjects", &EngineObjectStructure::engineObjects, Stored);
  registry.Class<Entry>("EngineObjectStructure.EngineObject")
      .Field("name", &Entry::name, Stored)
      .Field("target", &Entry::target, Stored)
      .Field("component", &Entry::component, Stored);

  // OnStart and OnDestroy are bound as ordinary methods, so a script can call them directly as
  // well.
  registry.Class<XView, Component>("XGUI.XView")
      .Field("Objects", &XView::Objects, Stored)
      .Field("onDestroy", &XView::onDestroy)
      .Method("InitInject", &XView::InitInject)
      .Method("Get", &XView::Get)
      .Method("SetPositionVisible", &XView::SetPositionVisible)
      .Method("ClearEvent", &XView::ClearEvent)
      .Method("OnStart", &XView::OnStart)
      .Method("OnDestroy", &XView::OnDestroy);
}

BINDINGS(Loaders) {
  using Renderer = XLoader::LoaderItemRenderer;
  using Item = XLayoutLoader::LayoutItemRenderer;
  using Row = XListHorizontalLayoutGroup;

  // A write to templateAsset runs its setter. m_Template instead reaches inside a structure
  // through two small functions: a write replaces its object and leaves the rest of the structure
  // as it was.
  registry.Class<XLoader, XView>("XGUI.XLoader")
      .Property("templateAsset", &XLoader::templateAsset, &XLoader::set_templateAsset, Stored)
      .Property(
          "m_Template", [](XLoader& loader) { return loader.m_Template.object; },
          [](XLoader& loader, Handle<SceneObject> object) { loader.m_Template.object = object; }, Stored)
      .Field("onCreateRenderer", &XLoader::onCreateRenderer)
      .Field("onUpdateRendererLua", &XLoader::onUpdateRendererLua)
      .Field("render", &XLoader::render)
      .Method("StartLoad", &XLoader::StartLoad)
      .Method("ForceRefresh", &XLoader::ForceRefresh);
  // The bound constructor takes no arguments, so a script can create a renderer, but the ReadOnly
  // fields keep it from assigning the object or transform itself.
  registry.Class<Renderer>("XGUI.XLoader.LoaderItemRenderer")
      .Constructor<>()
      .Field("instanceID", &Renderer::instanceID, ReadOnly)
      .Field("sceneObject", &Renderer::sceneObject, ReadOnly)
      .Field("transform", &Renderer::transform, ReadOnly)
      .Method("SetData", &Renderer::SetData)
      .Method("Destroy", &Renderer::Destroy);

  // dataCount has a setter while listItems has a getter alone, so a script can ask for another
  // number of items but cannot put a list of its own in place.
  registry.Class<XLayoutLoader, XLoader>("XGUI.XLayoutLoader")
      .Field("content", &XLayoutLoader::content, Stored)
      .Field("isNextFrameCreate", &XLayoutLoader::isNextFrameCreate, Stored)
      .Field("onCreateRenderer", &XLayoutLoader::onCreateRenderer)
      .Field("onUpdateRendererLua", &XLayoutLoader::onUpdateRendererLua)
      .Field("onCompleteLua", &XLayoutLoader::onCompleteLua)
      .Field("UpdateContentSize", &XLayoutLoader::UpdateContentSize)
      .Property("dataCount", &XLayoutLoader::dataCount, &XLayoutLoader::set_dataCount)
      .Property("listItems", &XLayoutLoader::listItems)
      .Method("ForceRefresh", &XLayoutLoader::ForceRefresh)
      .Method("Recycle", &XLayoutLoader::Recycle)
      .Method("ClearAll", &XLayoutLoader::ClearAll)
      .Method("OnUpdate", &XLayoutLoader::OnUpdate);
  // No constructor is bound here, unlike for LoaderItemRenderer, so a script cannot create such an
  // item through this binding.
  registry.Class<Item>("XGUI.XLayoutLoader.LayoutItemRenderer")
      .Field("index", &Item::index, ReadOnly)
      .Field("instanceID", &Item::instanceID, ReadOnly)
      .Field("sceneObject", &Item::sceneObject, ReadOnly)
      .Field("transform", &Item::transform, ReadOnly)
      .Property("layoutElement", &Item::layoutElement)
      .Method("Active", &Item::Active)
      .Method("Recycle", &Item::Recycle)
      .Method("Destroy", &Item::Destroy);

  // Count and GetCount are bound to separate methods, so a change to one does not carry over to
  // callers of the other name.
  registry.Class<Row, HorizontalLayoutGroup>("XGUI.XListHorizontalLayoutGroup")
      .Field("m_Template", &Row::m_Template, Stored)
      .Field("onLuaEnableItem", &Row::onLuaEnableItem)
      .Field("onLuaDisableItem", &Row::onLuaDisableItem)
      .Method("Count", &Row::Count)
      .Method("GetCount", &Row::GetCount)
      .Method("GetObjByIndx", &Row::GetObjByIndx);
}

}  // namespace waystone
