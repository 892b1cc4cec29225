/*
 * Registers the tip overlay and the dialogue backdrop with the reflection registry by name; the
 * overlay's entries are all unflagged members, while the backdrop requires a camera and has its
 * three settings flagged Stored.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/tips/system_tip_gui.h"
#include "ui/framework/tips/talk_background.h"

namespace waystone {

BINDINGS(Tips) {
  registry.Class<SystemTipGUI, Component>("SystemTipGUI")
      .StaticProperty("Instance", &SystemTipGUI::Instance)
      .StaticField("s_MaxTipNum", &SystemTipGUI::s_MaxTipNum)
      .Static("ShowTip", &SystemTipGUI::ShowTip)
      .Method("Add", &SystemTipGUI::Add);

  registry.Class<TalkBackground, Component>("TalkBackground")
      .Requires<Camera>()
      .Field("rawImage", &TalkBackground::rawImage, Stored)
      .Field("format", &TalkBackground::format, Stored)
      .Field("isUpdate", &TalkBackground::isUpdate, Stored);
}

}  // namespace waystone
