#include "engine/reflect/describe.h"
#include "ui/framework/tips/system_tip_gui.h"

namespace waystone {

BINDINGS(Tips) {
  registry.Class<SystemTipGUI, Component>("SystemTipGUI")
      .StaticProperty("Instance", &SystemTipGUI::Instance)
      .StaticField("s_MaxTipNum", &SystemTipGUI::s_MaxTipNum)
      .Static("ShowTip", &SystemTipGUI::ShowTip)
      .Method("Add", &SystemTipGUI::Add);
}

}  // namespace waystone
