/*
 * Registers the material switch and the stencil component with the reflection registry, pairing
 * name strings with member pointers. The switch's two methods are registered without the Private
 * flag, while each entry of the stencil carries it.
 */
#include "engine/reflect/describe.h"
#include "ui/avatars/queue/xgui_avatar_material.h"
#include "ui/avatars/queue/xgui_model_stencil.h"

namespace waystone {

BINDINGS(AvatarQueues) {
  // The stencil serves the avatars' own code; scripts see only the material switch.
  registry.Class<XGUIAvatarMaterial, Component>("XGUI.XGUIAvatarMaterial")
      .Field("renderer", &XGUIAvatarMaterial::renderer, Private)
      .Field("materialArr", &XGUIAvatarMaterial::materialArr, Stored)
      .Method("SetAvatarMaterial", &XGUIAvatarMaterial::SetAvatarMaterial)
      .Method("SetAvatarMaterialByIndexs", &XGUIAvatarMaterial::SetAvatarMaterialByIndexs);

  // Assigning "graphic" through the registry runs set_graphic with all its material changes, not a
  // bare write to m_Graphic. graphicMaterialBackUp has no entry, being working state that
  // set_graphic refills.
  registry.Class<XGUIModelStencil, CanvasElement>("XGUIModelStencil")
      .Field("stencilRef", &XGUIModelStencil::stencilRef, Stored | Private)
      .Field("includeUI", &XGUIModelStencil::includeUI, Stored | Private)
      .Field("changeQueueRnender", &XGUIModelStencil::changeQueueRnender, Stored | Private)
      .Field("queueSet", &XGUIModelStencil::queueSet, Stored | Private)
      .Field("queue", &XGUIModelStencil::queue, Stored | Private)
      .Property("graphic", &XGUIModelStencil::graphic, &XGUIModelStencil::set_graphic, Private)
      .Method("Refresh", &XGUIModelStencil::Refresh, Private);
}

}  // namespace waystone
