/*
 * Registers the immediate-mode interface with the reflection registry under the names
 * Engine.GUIStyle and Engine.GUI. Styles are described as values with fields, the interface itself
 * as a set of static functions, fields and properties. The registered names are separate texts, so
 * renaming a C++ member does not change them.
 */
#include "engine/immediate/gui.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Immediate) {
  // The factory makes a new style from an existing one by value, so changing the copy's font size,
  // say, leaves the source as it was.
  registry.Class<GuiStyle>("Engine.GUIStyle")
      .Constructor<>()
      .Factory([](const GuiStyle& other) { return other; })
      .Field("textColor", &GuiStyle::textColor, Stored)
      .Field("background", &GuiStyle::background, Stored)
      .Field("fontSize", &GuiStyle::fontSize, Stored)
      .Field("alignment", &GuiStyle::alignment, Stored)
      .Field("wordWrap", &GuiStyle::wordWrap, Stored)
      .Field("richText", &GuiStyle::richText, Stored)
      .Field("padding", &GuiStyle::padding, Stored)
      .Field("fixedWidth", &GuiStyle::fixedWidth, Stored)
      .Field("fixedHeight", &GuiStyle::fixedHeight, Stored);

  using G = Gui;
  // Label, Box, Button, LayoutLabel and LayoutButton are each registered twice, with and without a
  // style. Taking<...> picks one C++ overload by its parameter types, since the bare name would be
  // ambiguous, and both go under one registered name.
  registry.Class<G>("Engine.GUI")
      .StaticProperty("onGUI", &G::onGUI)
      .StaticField("color", &G::color)
      .StaticField("contentColor", &G::contentColor)
      .StaticField("backgroundColor", &G::backgroundColor)
      .StaticProperty("label", &G::label)
      .StaticProperty("box", &G::box)
      .StaticProperty("button", &G::button)
      .StaticProperty("whiteTexture", &G::whiteTexture)
      .StaticProperty("drawnCount", &G::drawnCount)
      .Static("Label", Taking<Rect, std::string_view, const GuiStyle&>(&G::Label))
      .Static("Label", Taking<Rect, std::string_view>(&G::Label))
      .Static("Box", Taking<Rect, std::string_view, const GuiStyle&>(&G::Box))
      .Static("Box", Taking<Rect, std::string_view>(&G::Box))
      .Static("Button", Taking<Rect, std::string_view, const GuiStyle&>(&G::Button))
      .Static("Button", Taking<Rect, std::string_view>(&G::Button))
      .Static("DrawTexture", &G::DrawTexture)
      .Static("BeginArea", &G::BeginArea)
      .Static("EndArea", &G::EndArea)
      .Static("BeginHorizontal", &G::BeginHorizontal)
      .Static("EndHorizontal", &G::EndHorizontal)
      .Static("LayoutLabel", Taking<std::string_view, const GuiStyle&>(&G::LayoutLabel))
      .Static("LayoutLabel", Taking<std::string_view>(&G::LayoutLabel))
      .Static("LayoutButton", Taking<std::string_view, const GuiStyle&>(&G::LayoutButton))
      .Static("LayoutButton", Taking<std::string_view>(&G::LayoutButton))
      .Static("LayoutTexture", &G::LayoutTexture)
      .Static("CalcSize", &G::CalcSize);
}

}  // namespace waystone
