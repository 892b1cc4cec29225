#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/reflect/callback.h"
#include "engine/render/textures/texture.h"

namespace waystone {

/// How one kind of element looks. Styles are values: copy one to change it for a few calls.
struct GuiStyle {
  /// Of the text, before `Gui::contentColor` tints it.
  Color textColor = Color::white;
  /// Drawn behind, stretched, tinted by `Gui::backgroundColor`; none draws nothing behind.
  Ref<Texture> background;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  /// Understands "<color=#00ff00>", "<size=16>", "<b>" and "<i>".
  bool richText = true;
  /// Between the edge and the text, in pixels.
  float padding = 0;
  /// Of elements placed in rows, when a call gives none: 0 takes what the text needs.
  float fixedWidth = 0;
  float fixedHeight = 0;
};

/// An interface drawn anew in every frame by the calls that `onGUI`'s listeners make, above every
/// canvas. Positions are pixels of the screen with the origin at the top left; areas move the
/// origin, and rows place elements side by side. Text is the canvases' own, so Chinese draws. A
/// button reports true in the frame the mouse button is let go over it. Main thread only; the
/// calls are valid only inside a pass, which comes once a frame after the late update even when
/// nothing is drawn.
///
///     Gui::onGUI().Add([] {
///       Gui::Label({10, 10, 300, 40}, "<color=#00ff00><size=16>温度 36.8℃</size></color>");
///       Gui::BeginArea({10, 60, 200, 200});
///       if (Gui::Button({0, 0, 120, 30}, "Clear")) Clear();
///       Gui::EndArea();
///     });
class Gui {
 public:
  static Event<>& onGUI();

  /// Multiplies everything drawn; `contentColor` the text and images, `backgroundColor` the
  /// backgrounds. Each pass starts them at white.
  static inline Color color = Color::white;
  static inline Color contentColor = Color::white;
  static inline Color backgroundColor = Color::white;

  // The styles that the calls use without one.
  static GuiStyle& label();
  static GuiStyle& box();
  static GuiStyle& button();
  /// One white pixel, for plain rectangles.
  static Texture2D& whiteTexture() { return Texture2D::white(); }

  static void Label(Rect position, std::string_view text) { Label(position, text, label()); }
  static void Label(Rect position, std::string_view text, const GuiStyle& style);
  static void Box(Rect position, std::string_view text) { Box(position, text, box()); }
  static void Box(Rect position, std::string_view text, const GuiStyle& style);
  static bool Button(Rect position, std::string_view text) { return Button(position, text, button()); }
  static bool Button(Rect position, std::string_view text, const GuiStyle& style);
  /// Stretched over the rectangle; nothing for an empty texture.
  static void DrawTexture(Rect position, Handle<Texture> texture);

  /// Moves the origin to the area's corner until EndArea; areas nest.
  static void BeginArea(Rect area);
  static void EndArea();

  // Rows: elements placed left to right from the area's origin, a row under the one before.
  static void BeginHorizontal();
  static void EndHorizontal();
  static void LayoutLabel(std::string_view text, const GuiStyle& style);
  static void LayoutLabel(std::string_view text) { LayoutLabel(text, label()); }
  static bool LayoutButton(std::string_view text, const GuiStyle& style);
  static bool LayoutButton(std::string_view text) { return LayoutButton(text, button()); }
  static void LayoutTexture(Handle<Texture> texture, float width, float height);

  /// How big the text is in that style, unwrapped.
  static Vector2 CalcSize(std::string_view text, const GuiStyle& style);
  /// How many elements the last pass drew.
  static int drawnCount();
};

}  // namespace waystone
