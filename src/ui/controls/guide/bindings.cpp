/*
 * Describes the guide overlay's mask, its two click-through layers and the click marker to the
 * reflection registry. Each class is registered with Component as its base, and its settings and
 * callable methods are then chained on.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/guide/xguide_mask.h"
#include "ui/controls/guide/xguide_pass.h"
#include "ui/framework/lists/xscroll_rect.h"

namespace waystone {

// Templates fill the settings; scripts reach only the operations.
BINDINGS(Guide) {
  registry.Class<XGuideMask, Component>("XGUI.XGuideMask")
      .Field("graphic", &XGuideMask::graphic, Stored | Private)
      .Field("maskType", &XGuideMask::maskType, Stored | Private)
      .Field("screenWidth", &XGuideMask::screenWidth, Stored | Private)
      .Field("vector4", &XGuideMask::vector4, Stored | Private)
      .Method("SetMaterial", &XGuideMask::SetMaterial);
  // The kept targets, the running count and the drag flag are left out, so a new instance begins
  // with the header's defaults for them.
  registry.Class<XGuidePass, Component>("XGUI.XGuidePass")
      .Field("m_blockInstanceID", &XGuidePass::m_blockInstanceID, Stored | Private)
      .Field("m_debug", &XGuidePass::m_debug, Stored | Private)
      .Field("passCount", &XGuidePass::passCount, Stored | Private)
      .Method("SetBlockInstanceID", &XGuidePass::SetBlockInstanceID);
  // `isPenetrate` is described twice: as a stored private field, and as the property `penetrate`,
  // which goes through the accessors.
  registry.Class<XPassEvent, Component>("XGUI.XPassEvent")
      .Field("m_blockInstanceID", &XPassEvent::m_blockInstanceID, Stored | Private)
      .Field("m_debug", &XPassEvent::m_debug, Stored | Private)
      .Field("isAll", &XPassEvent::isAll, Stored | Private)
      .Field("isAdpat", &XPassEvent::isAdpat, Stored | Private)
      .Field("isPreventClick", &XPassEvent::isPreventClick, Stored | Private)
      .Field("isPenetrate", &XPassEvent::isPenetrate, Stored | Private)
      .Field("onClick", &XPassEvent::onClick)
      .Property("penetrate", &XPassEvent::penetrate, &XPassEvent::set_penetrate)
      .Method("SetBlockInstanceID", &XPassEvent::SetBlockInstanceID);
  // A bare marker: XPassEvent looks only at its presence, so there are no members to describe.
  registry.Class<XPreventClick, Component>("XGUI.XPreventClick");
}

}  // namespace waystone
