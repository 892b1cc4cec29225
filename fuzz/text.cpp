// Any bytes as the markup of both kinds of text, laid out in a narrow rectangle.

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
  waystone::LayOut(waystone::AsText({data, size}));
  return 0;
}
