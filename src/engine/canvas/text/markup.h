#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/reflect/handle.h"

namespace waystone {

class Sprite;
class SpriteAsset;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// Which tags a text understands. Any other, and one with a value that makes no sense, shows as text.
enum class Markup {
  None,
  /// <b>, <i>, <color=#rrggbb> or by name, <size=20>, <size=+2>, <size=150%>. One that is never closed
  /// shows as text.
  Plain,
  /// Also <u>, <#rrggbb>, <br>, <link=id>, <sprite=3> and <sprite name=coin>. One that is never closed
  /// lasts to the end.
  Rich,
};

/// A character as it is shown.
struct StyledCharacter {
  /// Stands in the place of an inline sprite.
  static constexpr char32_t c_Sprite = U'\uFFFC';

  char32_t code = 0;
  float size = 0;
  /// Nothing for the text's own.
  std::optional<Color32> color;
  bool bold = false;
  bool italic = false;
  bool underlined = false;
  Handle<Sprite> sprite;
};

struct TextLink {
  std::string id;
  /// What it shows, without tags.
  std::string text;
  int firstCharacter = 0;
  int characterCount = 0;
};

/// A text with its tags worked in.
struct StyledText {
  struct Options {
    Markup markup = Markup::None;
    float size = 0;
    FontStyle style = FontStyle::Normal;
    const SpriteAsset* sprites = nullptr;
  };
  static constexpr float c_MaxSize = 2000;
  static float UsableSize(float size) { return size > 0 ? std::min(size, c_MaxSize) : 0; }

  /// Replaces what it holds, and keeps its memory.
  void Parse(std::string_view source, const Options& options);

  std::vector<StyledCharacter> characters;
  std::vector<TextLink> links;
};

}  // namespace waystone
