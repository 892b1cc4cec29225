/*
 * Registers the text classes, their enums and their value types with the reflection registry,
 * under names that begin with "Engine.". TextGraphic carries the settings that plain and rich text
 * share; Text and RichText name it as their base and add what is their own. Accessors are bound
 * directly where they fit, and small lambdas adapt the rest. A property given no setter can only
 * be read, and the Stored flag is put on settings but not on values that follow from the layout.
 */
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

BINDINGS(Texts) {
  // Unlike the two assets below, it gets no factory, as its constructor needs the bytes of a font
  // file; a font is had from defaultFont or FromSystem. HasCharacter goes through a lambda so that
  // the code point arrives as a plain uint32_t.
  registry.Class<Font, Asset>("Engine.Font")
      .StaticProperty("defaultFont", &Font::defaultFont)
      .Static("FromSystem", &Font::FromSystem, Outward)
      .Method("HasCharacter", [](Font& font, uint32_t codePoint) { return font.HasCharacter(codePoint); });

  // Reading `material` here runs the getter, which makes the material if none was set, so even a
  // read can create an asset.
  registry.Class<FontAsset, Asset>("Engine.FontAsset")
      .Factory(&MakeAsset<FontAsset>)
      .StaticProperty("defaultAsset", &FontAsset::defaultAsset)
      .Field("font", &FontAsset::font, Stored)
      .Field("fallbacks", &FontAsset::fallbacks, Stored)
      .Property("material", &FontAsset::material, &FontAsset::set_material, Stored);

  // The order of `sprites` matters: a rich text can name a picture by its index, counted from 0,
  // so inserting one at the front shifts what existing texts show.
  registry.Class<SpriteAsset, Asset>("Engine.SpriteAsset")
      .Factory(&MakeAsset<SpriteAsset>)
      .Field("sprites", &SpriteAsset::sprites, Stored)
      .Field("scale", &SpriteAsset::scale, Stored)
      .Property("material", &SpriteAsset::material, &SpriteAsset::set_material, Stored);

  registry.Enum<FontStyle>("Engine.FontStyle")
      .Value("Normal", FontStyle::Normal)
      .Value("Bold", FontStyle::Bold)
      .Value("Italic", FontStyle::Italic)
      .Value("BoldAndItalic", FontStyle::BoldAndItalic);
  // Names are paired with enumerators by hand, here and in the other enums, so a new enumerator
  // needs its own line to have a name in the registry.
  registry.Enum<TextAnchor>("Engine.TextAnchor")
      .Value("UpperLeft", TextAnchor::UpperLeft)
      .Value("UpperCenter", TextAnchor::UpperCenter)
      .Value("UpperRight", TextAnchor::UpperRight)
      .Value("MiddleLeft", TextAnchor::MiddleLeft)
      .Value("MiddleCenter", TextAnchor::MiddleCenter)
      .Value("MiddleRight", TextAnchor::MiddleRight)
      .Value("LowerLeft", TextAnchor::LowerLeft)
      .Value("LowerCenter", TextAnchor::LowerCenter)
      .Value("LowerRight", TextAnchor::LowerRight);
  // Both wrap modes have an Overflow; they do not clash, as each is registered within its own
  // enum.
  registry.Enum<HorizontalWrapMode>("Engine.HorizontalWrapMode")
      .Value("Wrap", HorizontalWrapMode::Wrap)
      .Value("Overflow", HorizontalWrapMode::Overflow);
  registry.Enum<VerticalWrapMode>("Engine.VerticalWrapMode")
      .Value("Truncate", VerticalWrapMode::Truncate)
      .Value("Overflow", VerticalWrapMode::Overflow)
      .Value("Ellipsis", VerticalWrapMode::Ellipsis);

  // `font` is absent here because Text and RichText each bind their own accessors for it. The last
  // four properties are results of laying the text out: they have no setter and are not marked
  // Stored. The two counts are taken from the layout's lists at each read.
  registry.Class<TextGraphic, Graphic>("Engine.TextGraphic")
      .Property("text", &TextGraphic::text, &TextGraphic::set_text, Stored)
      .Property("fontSize", &TextGraphic::fontSize, &TextGraphic::set_fontSize, Stored)
      .Property("fontStyle", &TextGraphic::fontStyle, &TextGraphic::set_fontStyle, Stored)
      .Property("supportRichText", &TextGraphic::supportRichText, &TextGraphic::set_supportRichText, Stored)
      .Property("lineSpacing", &TextGraphic::lineSpacing, &TextGraphic::set_lineSpacing, Stored)
      .Property("alignment", &TextGraphic::alignment, &TextGraphic::set_alignment, Stored)
      .Property("horizontalOverflow", &TextGraphic::horizontalOverflow, &TextGraphic::set_horizontalOverflow,
                Stored)
      .Property("verticalOverflow", &TextGraphic::verticalOverflow, &TextGraphic::set_verticalOverflow,
                Stored)
      .Property("preferredWidth", &TextGraphic::preferredWidth)
      .Property("preferredHeight", &TextGraphic::preferredHeight)
      .Property("characterCount", [](TextGraphic& text) { return Count(text.layout().characters()); })
      .Property("lineCount", [](TextGraphic& text) { return Count(text.layout().lines()); });

  registry.Class<Text, TextGraphic>("Engine.Text").Property("font", &Text::font, &Text::set_font, Stored);

  registry.Enum<ColorMode>("Engine.ColorMode")
      .Value("Single", ColorMode::Single)
      .Value("HorizontalGradient", ColorMode::HorizontalGradient)
      .Value("VerticalGradient", ColorMode::VerticalGradient)
      .Value("FourCornersGradient", ColorMode::FourCornersGradient);
  registry.Value<VertexGradient>("Engine.VertexGradient")
      .Factory([](Color topLeft, Color topRight, Color bottomLeft, Color bottomRight) {
        // The colors are passed by position and share one type, so a swapped pair would still
        // compile; keep this order in step with the members of the struct.
        return VertexGradient{topLeft, topRight, bottomLeft, bottomRight};
      })
      .Field("topLeft", &VertexGradient::topLeft, Stored)
      .Field("topRight", &VertexGradient::topRight, Stored)
      .Field("bottomLeft", &VertexGradient::bottomLeft, Stored)
      .Field("bottomRight", &VertexGradient::bottomRight, Stored);

  // Both fields are read-only and there is no factory, so a link is something to be read from a
  // rich text, not built.
  registry.Class<TextLink>("Engine.TextLink")
      .Field("id", &TextLink::id, ReadOnly)
      .Field("text", &TextLink::text, ReadOnly);

  registry.Class<RichTextSubMesh, Graphic>("Engine.RichTextSubMesh")
      .Field("m_DrawsSprites", &RichTextSubMesh::m_DrawsSprites, Stored | Private)
      .Method("SetGray", &RichTextSubMesh::SetGray);

  // fontMaterial and alpha can be set but are not marked Stored, unlike the settings above them;
  // links and subMeshes can only be read. Defaults(nullptr) fills in a null for the trailing
  // argument of FindIntersectingLink when a caller leaves it out.
  registry.Class<RichText, TextGraphic>("Engine.RichText")
      .Property("font", &RichText::font, &RichText::set_font, Stored)
      .Property("spriteAsset", &RichText::spriteAsset, &RichText::set_spriteAsset, Stored)
      .Property("outlineWidth", &RichText::outlineWidth, &RichText::set_outlineWidth, Stored)
      .Property("outlineColor", &RichText::outlineColor, &RichText::set_outlineColor, Stored)
      .Property("enableVertexGradient", &RichText::enableVertexGradient, &RichText::set_enableVertexGradient,
                Stored)
      .Property("colorGradient", &RichText::colorGradient, &RichText::set_colorGradient, Stored)
      .Property("colorMode", &RichText::colorMode, &RichText::set_colorMode, Stored)
      .Property("tintAllSprites", &RichText::tintAllSprites, &RichText::set_tintAllSprites, Stored)
      .Property("fontMaterial", &RichText::fontMaterial, &RichText::set_fontMaterial)
      .Property("alpha", &RichText::alpha, &RichText::set_alpha)
      .Property("links", &RichText::links)
      .Property("subMeshes", &RichText::subMeshes)
      .Method("FindIntersectingLink", &RichText::FindIntersectingLink, Defaults(nullptr));
}

}  // namespace waystone
