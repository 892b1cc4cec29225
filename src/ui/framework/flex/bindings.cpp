/*
 * Describes the flex list to scripts: the view, its item rectangles and the instance records are
 * entered in a registry under the names that scripts use. Scripts set the fields, hook the events
 * and call Init and ForceRefresh; the view then does its work in its own update.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/flex/xflex_view.h"

namespace waystone {

BINDINGS(FlexViews) {
  using Renderer = FlexItemRenderer;
  using View = XFlexView;

  // These four properties have a getter and no setter; SetData sets all of them together, and
  // SetPos changes the index alone.
  registry.Class<Renderer>("XGUI.FlexItemRenderer")
      .Constructor<>()
      .Field("offset", &Renderer::offset)
      .Field("contentSizeFitter", &Renderer::contentSizeFitter)
      .Property("index", &Renderer::index)
      .Property("instanceID", &Renderer::instanceID)
      .Property("sceneObject", &Renderer::sceneObject)
      .Property("transform", &Renderer::transform)
      .Method("SetData", &Renderer::SetData)
      .Method("SetPos", &Renderer::SetPos)
      .Method("Destroy", &Renderer::Destroy);
  registry.Class<ItemRect>("XGUI.ItemRect")
      .Field("size", &ItemRect::size)
      .Field("pos", &ItemRect::pos)
      .Field("visible", &ItemRect::visible)
      .Field("index", &ItemRect::index)
      .Field("render", &ItemRect::render);

  // OnUpdate is protected in the class yet bound here, so a script can run a pending pass without
  // waiting for the next update.
  registry.Class<View, XView>("XGUI.XFlexView")
      .Field("m_Template", &View::m_Template, Stored)
      .Field("totalCount", &View::totalCount, Stored)
      .Field("rowSpace", &View::rowSpace, Stored)
      .Field("scrollRect", &View::scrollRect, Stored)
      .Field("ItemRects", &View::ItemRects)
      .Field("contentRenderer", &View::contentRenderer)
      .Field("onCreateRenderer", &View::onCreateRenderer)
      .Field("onUpdateRendererLua", &View::onUpdateRendererLua)
      .Field("onRecycleRendererLua", &View::onRecycleRendererLua)
      .Field("onRefreshRendererLua", &View::onRefreshRendererLua)
      .Field("onCompleteLua", &View::onCompleteLua)
      .Method("Init", &View::Init)
      .Method("ForceRefresh", &View::ForceRefresh)
      .Method("ScrollToIndex", &View::ScrollToIndex)
      .Method("CalcRect", &View::CalcRect)
      .Method("ClearAll", &View::ClearAll)
      .Method("OnUpdate", &View::OnUpdate);
}

}  // namespace waystone
