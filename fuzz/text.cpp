// Any bytes as the markup of every kind of text: read as their mended text reads, and laid out in a
// narrow rectangle.

#include "engine/canvas/text/font_asset.h"
#include "engine/canvas/text/text_layout.h"
#include "tests/support/fuzzing.h"

namespace waystone {
namespace {

void CheckCarets(const TextLayout& layout) {
  const int count = Count(layout.characters());
  if (layout.lines().back().end != count) std::abort();
  for (const int index : {-1, 0, count / 2, count, count + 1}) {
    const int found = layout.CaretIndexAt(layout.CaretRect(index).center());
    if (found < 0 || found > count) std::abort();
  }
}

/// Bytes that are not UTF-8 read as the mended text does, whatever the markup makes of them.
void CheckMending(std::string_view source) {
  const std::string mended = ValidUtf8(source);
  for (const Markup markup : {Markup::None, Markup::Plain, Markup::Rich}) {
    StyledText read, fromMended;
    read.Parse(source, {markup, 14});
    fromMended.Parse(mended, {markup, 14});
    if (read.characters.size() != fromMended.characters.size() ||
        read.links.size() != fromMended.links.size())
      std::abort();
    for (size_t i = 0; i < read.characters.size(); ++i) {
      if (read.characters[i].code != fromMended.characters[i].code) std::abort();
    }
    for (size_t i = 0; i < read.links.size(); ++i) {
      if (read.links[i].id != fromMended.links[i].id || read.links[i].text != fromMended.links[i].text)
        std::abort();
    }
  }
}

void LayOut(std::string_view source) {
  static const Ref<SpriteAsset> c_Sprites = MakeAsset<SpriteAsset>();
  if (c_Sprites->sprites.empty()) c_Sprites->sprites = {MakeAsset<Sprite>(Texture2D::white())};
  TextLayout layout;
  for (const Markup markup : {Markup::Plain, Markup::Rich}) {
    layout.SetText(source, {markup, 14, FontStyle::Normal, c_Sprites.Get()}, {Font::defaultFont(), {}});
    for (const VerticalWrapMode mode : {VerticalWrapMode::Overflow, VerticalWrapMode::Ellipsis}) {
      layout.Arrange({.rect = {0, 0, static_cast<float>(source.size() % 64), 40}, .vertical = mode});
      CheckCarets(layout);
    }
  }
}

}  // namespace
}  // namespace waystone

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  waystone::test::BeginFuzzInput();
  waystone::CheckMending(waystone::AsText({data, size}));
  waystone::LayOut(waystone::AsText({data, size}));
  return 0;
}
