#include "engine/reflect/describe.h"
#include "ui/controls/effects/xscreen_touch_effect.h"

namespace waystone {

BINDINGS(Effects) {
  registry.Class<XScreenTouchEffect, Component>("XGUI.XScreenTouchEffect")
      .Field("effectLifeTime", &XScreenTouchEffect::effectLifeTime, Stored)
      .Field("intervalTime", &XScreenTouchEffect::intervalTime, Stored)
      .Field("templateName", &XScreenTouchEffect::templateName, Stored)
      .Field("rawTemplate", &XScreenTouchEffect::rawTemplate, Private)
      .Field("m_Pool", &XScreenTouchEffect::m_Pool, Private);
}

}  // namespace waystone
