/*
 * Registers the toast view, its message record and its rows with the reflection registry, under
 * string names that do not follow a renamed C++ member. Only the message record gets a
 * constructor; existing rows are reached through the view's lists. The control headers are needed
 * because xalert.h only forward-declares the types its handles point to.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/reflect/describe.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/framework/alerts/xalert.h"

namespace waystone {

BINDINGS(Alerts) {
  using Data = XAlert::AlertRendererData;
  using Row = XAlert::AlertRenderer;

  registry.Class<Data>("XAlert.AlertRendererData")
      .Constructor<>()
      .Field("content", &Data::content)
      .Field("icon", &Data::icon);
  // No constructor is registered, as a row needs the scene object whose parts it looks up. Of the
  // fields, only ptime lacks ReadOnly: XAlert::Step takes 0 in it for a row still rising and a
  // positive value as the start of its wait.
  registry.Class<Row>("XAlert.AlertRenderer")
      .Field("stime", &Row::stime, ReadOnly)
      .Field("ptime", &Row::ptime)
      .Field("icon", &Row::icon, ReadOnly)
      .Field("transform", &Row::transform, ReadOnly)
      .Field("layoutTs", &Row::layoutTs, ReadOnly)
      .Field("content", &Row::content, ReadOnly)
      .Field("contentLayout", &Row::contentLayout, ReadOnly)
      .Field("canvasGroup", &Row::canvasGroup, ReadOnly)
      .Field("rendererData", &Row::rendererData, ReadOnly)
      .Property("size", &Row::size)
      .Method("SetData", &Row::SetData)
      .Method("Recycle", &Row::Recycle);

  // TempSetProperty writes the same member as the m_FadeDelay entry, so the later write wins.
  registry.Class<XAlert, XView>("XAlert")
      .Field("m_Template", &XAlert::m_Template, Stored)
      .Field("m_StartPosition", &XAlert::m_StartPosition, Stored)
      .Field("m_PausePosition", &XAlert::m_PausePosition, Stored)
      .Field("m_MoveSpeed", &XAlert::m_MoveSpeed, Stored)
      .Field("m_MoveSpeedCurve", &XAlert::m_MoveSpeedCurve, Stored)
      .Field("m_Space", &XAlert::m_Space, Stored)
      .Field("m_FadeDelay", &XAlert::m_FadeDelay, Stored)
      .Field("m_FadeSpeed", &XAlert::m_FadeSpeed, Stored)
      .Field("m_FadeShowSpeed", &XAlert::m_FadeShowSpeed, Stored)
      .Field("m_AddSpeedCount", &XAlert::m_AddSpeedCount, Stored)
      .Field("m_Cache", &XAlert::m_Cache, ReadOnly)
      .Field("m_RendererQueue", &XAlert::m_RendererQueue, ReadOnly)
      .Field("m_WaitRendererQueue", &XAlert::m_WaitRendererQueue, ReadOnly)
      .Method("AddContent", &XAlert::AddContent)
      .Method("TempSetProperty", &XAlert::TempSetProperty);
}

}  // namespace waystone
