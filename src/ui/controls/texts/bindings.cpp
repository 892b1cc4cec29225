/*
 * Describes XRichText, XRichTextLinkEvent and XText to the reflection registry, so that their
 * members can be reached by the names given here. Nothing here reads or changes an object; the
 * entries pair a name with a member or a small function. An entry for a field gives the raw value,
 * while one for a property or method runs the class's own code with its side effects.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/controls/texts/xtext.h"

namespace waystone {

BINDINGS(TextWidgets) {
  // m_MaterialEffectName is bound twice. Through the field the name is only stored, while the
  // MaterialEffectName property goes through SetOutlineColorByMaterialId, which also puts the
  // effect's material on. OnHrefClick has no setter, and reading it adds the link component when
  // there is none yet.
  registry.Class<XRichText, RichText>("XGUI.XRichText")
      .StaticProperty("grayColor", [] { return XRichText::grayColor; })
      .Field("isStatic", &XRichText::isStatic, Stored)
      .Field("languageId", &XRichText::languageId, Stored)
      .Field("notlinkIdCallEvent", &XRichText::notlinkIdCallEvent, Stored)
      .Field("m_IsOutlineGray", &XRichText::m_IsOutlineGray, Stored)
      .Field("m_UseSpriteGradient", &XRichText::m_UseSpriteGradient, Stored)
      .Field("m_SpriteTopColor", &XRichText::m_SpriteTopColor, Stored)
      .Field("m_SpriteBottomColor", &XRichText::m_SpriteBottomColor, Stored)
      .Field("m_OutlineColor", &XRichText::m_OutlineColor, Stored)
      .Field("m_FaceXYOutlineZ", &XRichText::m_FaceXYOutlineZ, Stored)
      .Field("m_UnderlayColor", &XRichText::m_UnderlayColor, Stored)
      .Field("m_UnderlayValues", &XRichText::m_UnderlayValues, Stored)
      .Field("m_MaterialEffectName", &XRichText::m_MaterialEffectName, Stored | Private)
      .Property("MaterialEffectName", &XRichText::MaterialEffectName, &XRichText::SetOutlineColorByMaterialId)
      .Property("ucolor", &XRichText::ucolor, &XRichText::set_ucolor)
      .Property("OnHrefClick", &XRichText::OnHrefClick)
      .Method("AppendText", &XRichText::AppendText)
      .Method("SetGray", &XRichText::SetGray)
      .Method("SetGradientColor", &XRichText::SetGradientColor)
      .Method("SetOutlineColorByMaterialId", &XRichText::SetOutlineColorByMaterialId)
      .Method("RefreshMaterialEffect", &XRichText::RefreshMaterialEffect)
      .Method("onLinkSelection", &XRichText::onLinkSelection);

  // XRichText::hrefEvent overwrites xtext and notlinkIdCallEvent when it takes this component up,
  // whatever was stored in them.
  registry.Class<XRichTextLinkEvent, Component>("XGUI.XRichTextLinkEvent")
      .Field("onHrefClick", &XRichTextLinkEvent::onHrefClick)
      .Field("xtext", &XRichTextLinkEvent::xtext, Stored)
      .Field("notlinkIdCallEvent", &XRichTextLinkEvent::notlinkIdCallEvent, Stored)
      .Method("OnPointerClick", &XRichTextLinkEvent::OnPointerClick);

  // The gray colours are compile-time constants without an object, so functions return them.
  registry.Class<XText, Text>("XGUI.XText")
      .StaticProperty("grayColor", [] { return XText::grayColor; })
      .StaticProperty("grayOutlineColor", [] { return XText::grayOutlineColor; })
      .Static("Space", &XText::Space)
      .Field("isStatic", &XText::isStatic, Stored)
      .Field("languageId", &XText::languageId, Stored)
      .Field("defaultColor", &XText::defaultColor, Stored)
      .Property("OutLine", &XText::OutLine)
      .Method("SetGray", &XText::SetGray)
      .Method("SetDissolve", &XText::SetDissolve);
}

}  // namespace waystone
