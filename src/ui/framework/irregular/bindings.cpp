/*
 * Registers the irregular list, its renderer, its item rectangles and its pre-made instances for
 * scripts under XGUI names. Scripts fill in the list's templates, count and spacing, call
 * ForceRefresh, and then follow the instances through the events. The update and recycle events
 * carry only an instance ID, so a script matches it with the renderer that onCreateRenderer gave
 * it.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/irregular/xirregular_view.h"

namespace waystone {

BINDINGS(IrregularLists) {
  using Renderer = IrregularItemRenderer;
  using View = XIrregularView;

  // The index, object and transform have no setter; SetData replaces them together, which keeps
  // the transform and the instance ID in step with the object. templateIdx counts from 0 here,
  // while onCreateRenderer passes the template number from 1.
  registry.Class<Renderer>("XGUI.IrregularItemRenderer")
      .Constructor<>()
      .Field("templateIdx", &Renderer::templateIdx)
      .Field("offset", &Renderer::offset)
      .Property("index", &Renderer::index)
      .Property("instanceID", &Renderer::instanceID)
      .Property("sceneObject", &Renderer::sceneObject)
      .Property("transform", &Renderer::transform)
      .Method("SetData", &Renderer::SetData)
      .Method("SetPos", &Renderer::SetPos)
      .Method("Destroy", &Renderer::Destroy);
  registry.Class<IrregularItemRect>("XGUI.IrregularItemRect")
      .Field("size", &IrregularItemRect::size)
      .Field("pos", &IrregularItemRect::pos)
      .Field("visible", &IrregularItemRect::visible)
      .Field("render", &IrregularItemRect::render)
      .Field("isRefresh", &IrregularItemRect::isRefresh);
  registry.Class<CachePreCreateObj>("XGUI.CachePreCreateObj")
      .Field("templateIdx", &CachePreCreateObj::templateIdx, Stored)
      .Field("obj", &CachePreCreateObj::obj, Stored);

  // Some members are registered twice: totalCount and m_totalCount are the same int, as are IsTop
  // and m_isTop the same flag. They are plain fields, so writing one lays nothing out until
  // ForceRefresh is called.
  registry.Class<View, XView>("XGUI.XIrregularView")
      .Field("m_ScrollRect", &View::m_ScrollRect, Stored | Private)
      .Field("m_isTop", &View::m_isTop, Stored | Private)
      .Field("m_Template", &View::m_Template, Stored)
      .Field("m_totalCount", &View::m_totalCount, Stored | Private)
      .Field("templateIndexs", &View::templateIndexs, Stored)
      .Field("xSpace", &View::xSpace, Stored)
      .Field("ySpace", &View::ySpace, Stored)
      .Field("m_ListLayout", &View::m_ListLayout, Stored | Private)
      .Field("_cachePreCreateObjs", &View::_cachePreCreateObjs, Stored)
      .Field("onCreateRenderer", &View::onCreateRenderer)
      .Field("onUpdatePost", &View::onUpdatePost)
      .Field("onUpdateRendererLua", &View::onUpdateRendererLua)
      .Field("onRecycleRendererLua", &View::onRecycleRendererLua)
      .Field("onCompleteLua", &View::onCompleteLua)
      .Field("totalCount", &View::m_totalCount)
      .Field("IsTop", &View::m_isTop)
      .Property("xScrollRect", &View::xScrollRect, &View::set_xScrollRect)
      .Property("IrregularListLayout", &View::IrregularListLayout, &View::set_IrregularListLayout)
      .Property("viewRect", &View::viewRect)
      .Property("content", &View::content)
      .Property("listItems", &View::listItems)
      .Method("SetListLayOut", &View::SetListLayOut)
      .Method("SetFormat", &View::SetFormat)
      .Method("ForceRefresh", &View::ForceRefresh)
      .Method("ClearAll", &View::ClearAll)
      .Method("Recycle", &View::Recycle);
}

}  // namespace waystone
