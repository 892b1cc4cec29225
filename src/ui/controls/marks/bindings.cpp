/*
 * Registers the pop animation and the star row with the reflection registry, so their settings and
 * entry points can be reached by name.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/marks/xpoint_magic.h"
#include "ui/controls/marks/xstars_group.h"

namespace waystone {

BINDINGS(Marks) {
  // Only the play is registered; its later steps follow from tween callbacks. The default lets a
  // caller leave the action out.
  registry.Class<XPointMagic, Component>("XGUI.XPointMagic")
      .Field("bigduration", &XPointMagic::bigduration, Stored)
      .Field("norduration", &XPointMagic::norduration, Stored)
      .Field("minayduration", &XPointMagic::minayduration, Stored)
      .Field("delayduration", &XPointMagic::delayduration, Stored)
      .Field("callduration", &XPointMagic::callduration, Stored)
      .Field("maxVector3", &XPointMagic::maxVector3, Stored)
      .Field("norVector3", &XPointMagic::norVector3, Stored)
      .Field("minVector3", &XPointMagic::minVector3, Stored)
      .Method("PlayMagicAnim", &XPointMagic::PlayMagicAnim, Defaults(nullptr));

  // The member is m_template because "template" is a C++ keyword. Writing m_StarNum changes just
  // the number, while starNum goes through the setter and lays the stars out again.
  registry.Class<XStarsGroup, Component>("XGUI.XStarsGroup")
      .Field("template", &XStarsGroup::m_template, Stored)
      .Field("emptyBg", &XStarsGroup::emptyBg, Stored)
      .Field("points", &XStarsGroup::points, Stored)
      .Field("objPools", &XStarsGroup::objPools)
      .Field("items", &XStarsGroup::items)
      .Field("m_StarNum", &XStarsGroup::m_StarNum, Stored)
      .Property("starNum", &XStarsGroup::starNum, &XStarsGroup::set_starNum)
      .Method("Refersh", &XStarsGroup::Refersh)
      .Method("Clear", &XStarsGroup::Clear);
}

}  // namespace waystone
