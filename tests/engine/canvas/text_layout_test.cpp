/*
 * Checks how text with markup is split into lines, cut, aligned and measured. Most tests lay out a
 * string in a frame and compare it with the shown characters, with the line breaks made visible;
 * others read the characters, glyphs, links or caret places of the layout. SetText reads the
 * source first and Arrange then places the result in a frame, so one text can be arranged again.
 */
#include "engine/canvas/text/text_layout.h"

#include <gtest/gtest.h>

namespace waystone {
namespace {

// A Chinese character is as wide as the size.
constexpr float c_Size = 20;

TextLayout LayOut(std::string_view source, const TextLayout::Frame& frame, Markup markup = Markup::Rich) {
  TextLayout layout;
  layout.SetText(source, {markup, c_Size}, {Font::defaultFont(), {}});
  layout.Arrange(frame);
  return layout;
}

/// With "|" between the lines.
std::string Shown(const TextLayout& layout) {
  std::u32string shown;
  std::optional<float> baseline;
  layout.ForEachShown([&](const StyledCharacter& character, const TextLayout::Glyph&, Vector2 pen) {
    // exchange stores the new baseline and returns the one before, so a bar is added when the two
    // differ. The first character has none before it and is compared with itself.
    if (std::exchange(baseline, pen.y).value_or(pen.y) != pen.y) shown += '|';
    // A line break is visited on its own line, so an empty line still adds its bar although the
    // break itself is left out.
    if (character.code != '\n') shown += character.code;
  });
  return FromCodePoints(shown);
}

TEST(TextLayout, BreaksLinesByTheRulesOfBothScripts) {
  // The width holds four Chinese characters. A comma may not start a line and an opening bracket
  // may not end one, so the character before the comma moves down too. A no-break space ties its
  // neighbours together, and the space at a break is not shown.
  const std::pair<std::string, std::string> cases[] = {
      {"一二三四五六", "一二三四|五六"},
      {"一二三四，五", "一二三|四，五"},
      {"一二三（四）", "一二三|（四）"},
      {"一二三word", "一二三|word"},
      {"one two three", "one two|three"},
      {"一二三 四\u00A0五", "一二三|四\u00A0五"},
      {"一二三四\u00A0五", "一二三|四\u00A0五"},
      {"MMMM\u00A0MM", "MMM|M\u00A0MM"},
      {"MMMMMM", "MMMM|MM"},
      {"一\n\n二<br>三", "一||二|三"},
  };
  for (const auto& [source, lines] : cases)
    EXPECT_EQ(Shown(LayOut(source, {{0, 0, 4 * c_Size, 500}})), lines);
}

// Each character beside a letter and itself, as players paste them into chat.
TEST(TextLayout, LaysOutEveryCharacter) {
  constexpr char32_t c_Block = 0x1000;
  for (char32_t first = 0; first <= 0x10FFFF; first += c_Block) {
    std::u32string codes;
    for (char32_t code = first; code < first + c_Block && code <= 0x10FFFF; ++code) {
      // Surrogates are halves of UTF-16 pairs and no characters, so they have no valid UTF-8 form.
      if (code >= 0xD800 && code <= 0xDFFF) continue;
      codes += {U'a', code, code};
    }
    const TextLayout layout = LayOut(FromCodePoints(codes), {{0, 0, 4 * c_Size, 1e9f}}, Markup::Plain);
    // The last line must end at the last character, so none is lost; the frame is high enough not
    // to cut anything.
    EXPECT_EQ(layout.lines().back().end, Count(layout.characters()))
        << std::hex << static_cast<uint32_t>(first);
  }
}

TEST(TextLayout, BreaksBetweenFlagsNeverInsideOne) {
  const std::string flags = "\U0001F1E8\U0001F1F3\U0001F1EF\U0001F1F5\U0001F1F0\U0001F1F7";
  const float indicator = LayOut("\U0001F1E8", {}).Measure(c_Infinity, 1).x;
  ASSERT_GT(indicator, 0);
  // Three indicators would fit the width, but a flag takes two, so the line must end after the
  // first flag and not halfway through the second.
  EXPECT_EQ(Shown(LayOut(flags, {{0, 0, 3 * indicator + 0.5f, 500}})),
            "\U0001F1E8\U0001F1F3|\U0001F1EF\U0001F1F5|\U0001F1F0\U0001F1F7");
  EXPECT_EQ(Shown(LayOut("a\U0001F1E8\U0001F1F3b\uFFFF", {{0, 0, 2000, 500}})),
            "a\U0001F1E8\U0001F1F3b\uFFFF");
}

TEST(TextLayout, CutsOffWhatDoesNotFit) {
  using enum VerticalWrapMode;
  const auto shown = [](float height, HorizontalWrapMode horizontal, VerticalWrapMode vertical) {
    return Shown(
        LayOut("一二三四五六七", {{0, 0, 3 * c_Size, height}, TextAnchor::UpperLeft, horizontal, vertical}));
  };
  // The width holds three characters and a height of 50 holds two lines, so the third line shows
  // just when vertical overflow is allowed.
  EXPECT_EQ(shown(50, HorizontalWrapMode::Wrap, Overflow), "一二三|四五六|七");
  EXPECT_EQ(shown(50, HorizontalWrapMode::Wrap, Truncate), "一二三|四五六");
  // The first line stays even when the height is too small for it.
  EXPECT_EQ(shown(1, HorizontalWrapMode::Wrap, Truncate), "一二三");
  // The ellipsis needs room in the last line that fits, so it takes the place of its third
  // character.
  EXPECT_EQ(shown(50, HorizontalWrapMode::Wrap, Ellipsis), "一二三|四五…");
  EXPECT_EQ(shown(50, HorizontalWrapMode::Overflow, Truncate), "一二三四五六七");
  // Without wrapping there is a single line, and the ellipsis cuts it at the frame's width.
  EXPECT_EQ(shown(50, HorizontalWrapMode::Overflow, Ellipsis), "一二…");
}

TEST(TextLayout, ShowsBrokenMarkupAsText) {
  const TextLayout::Frame wide{{0, 0, 2000, 100}};
  for (const Markup markup : {Markup::Plain, Markup::Rich}) {
    for (const char* broken : {"a < b > c", "<color=#12>a</color>", "a</b>", "<size=big>a", "<size=-99>a",
                               "<b=1>a", "<color=red", "<sprite=0>", "<>", "<blink>a</blink>"}) {
      EXPECT_EQ(Shown(LayOut(broken, wide, markup)), broken);
    }
    // The first bracket starts no tag and stays. The tag after it is read, its closing tag matches
    // in the other letter case, and the bad byte becomes a replacement character.
    EXPECT_EQ(Shown(LayOut("<<b>a</B>\xff", wide, markup)), "<a\uFFFD");
  }
  // Plain keeps an opening tag without a closing one as text, while the closed pair inside it is
  // still read. Rich lets the open tag run to the end.
  EXPECT_EQ(Shown(LayOut("<b>a<i>b</i>", wide, Markup::Plain)), "<b>ab");
  EXPECT_EQ(Shown(LayOut("<b>a<i>b</i>", wide, Markup::Rich)), "ab");
  EXPECT_EQ(Shown(LayOut("<b>a</b>", wide, Markup::None)), "<b>a</b>");
}

// Each kind of bad UTF-8, also inside a tag, shows as the mended text would.
TEST(TextLayout, MendsTextThatIsNotUtf8) {
  const TextLayout::Frame wide{{0, 0, 1e6f, 100}};
  for (const std::string_view bytes :
       {"q\x80q", "q\xC0\xAFq", "q\xC1\xBF", "q\xE0\x9F\xBFq", "q\xED\xA0\x80q", "q\xF4\x90\x80\x80q",
        "q\xF5\x80\x80\x80", "q\xE4\xB8", "\xE4\xB8q", "q\xF0\x9F\x98", "\xFF", "<b>\xFE</b>",
        "<link=\xC3(>q</link>", "<color=\xE4\xB8>q</color>",
        "\xE4\xB8\x80\xE4\xBA\x8C\xC3\xA9\xF0\x9F\x98\x80"}) {
    for (const Markup markup : {Markup::None, Markup::Plain, Markup::Rich}) {
      // One layout gets the text mended beforehand, the other the raw bytes. Shown text and link
      // ids must agree, so a bad byte inside a tag is mended before the tag is judged.
      const TextLayout mended = LayOut(ValidUtf8(bytes), wide, markup);
      const TextLayout read = LayOut(bytes, wide, markup);
      EXPECT_EQ(Shown(read), Shown(mended)) << testing::PrintToString(bytes);
      ASSERT_EQ(read.links().size(), mended.links().size());
      for (size_t link = 0; link < read.links().size(); ++link)
        EXPECT_EQ(read.links()[link].id, mended.links()[link].id);
    }
  }
}

TEST(TextLayout, NestsTags) {
  // The inner closing tag ends blue and brings red back for c. From the base size 20, 150% gives
  // 30, and +2 gives 22 for d, which stands after the outer tags closed and has no colour of its
  // own.
  const TextLayout layout = LayOut("<color=red>a<size=150%><#00f>b</color>c</size></color><size=+2>d", {});
  const auto characters = layout.characters();
  ASSERT_EQ(characters.size(), 4);
  EXPECT_EQ(characters[1].color, Color32(Color::blue));
  EXPECT_EQ(characters[2].color, Color32(Color::red));
  EXPECT_EQ(characters[3].color, std::nullopt);
  EXPECT_EQ(characters[2].size, 30);
  EXPECT_EQ(characters[3].size, 22);
}

TEST(TextLayout, FitsItsOwnMeasure) {
  TextLayout layout = LayOut("AVATAR To be, 或者不 <size=31>be</size>", {});
  const Vector2 size = layout.Measure(c_Infinity, 1);
  // The frame is exactly as large as measured and starts at fractions, so rounding in the sums
  // must not push the last word to a new line. One unit less does need a second line, which shows
  // that the measure is not too generous.
  layout.Arrange({{{0.3f, 0.7f}, size}});
  EXPECT_EQ(layout.lines().size(), 1);
  EXPECT_GT(layout.Measure(size.x - 1, 1).y, size.y);
}

TEST(TextLayout, AlignsLinesAndFindsCarets) {
  // The right edge is at 40 and three characters fit in 70, so the first line starts at 40 - 60 =
  // -20. The fourth character ends at 40 on a line of its own, and the final break adds an empty
  // third line at the bottom, -50.
  const TextLayout layout = LayOut("一二三四\n", {{-30, -50, 70, 100}, TextAnchor::LowerRight});
  ASSERT_EQ(layout.lines().size(), 3);
  EXPECT_FLOAT_EQ(layout.CaretRect(0).x, -20);
  EXPECT_FLOAT_EQ(layout.CaretRect(4).x, 40);
  EXPECT_NEAR(layout.CaretRect(5).y, -50, 1e-3f);
  // Five characters, the break included, give six caret places, and the middle of each must lead
  // back to its index. Points far outside go to the first or the last place.
  for (int index = 0; index <= 5; ++index)
    EXPECT_EQ(layout.CaretIndexAt(layout.CaretRect(index).center()), index);
  EXPECT_EQ(layout.CaretIndexAt({-500, 500}), 0);
  EXPECT_EQ(layout.CaretIndexAt({500, -500}), 5);
  EXPECT_GT(LayOut("", {}).CaretRect(0).height, c_Size / 2);
}

// Kerning is a property of the font that draws both neighbours: the client's own font has none, and a
// Latin face with a kerning table pulls "AV" together, in a text of that face alone and in each run of
// it beside another font.
TEST(TextLayout, KernsNeighboursInAFontThatKerns) {
  const Ref<Font> latin = Font::FromSystem("DejaVu Sans");
  ASSERT_TRUE(latin->hasKerning());
  ASSERT_FALSE(Font::defaultFont().hasKerning());
  TextLayout layout;
  const auto kerningsOf = [&](std::string_view source, Font& font) {
    layout.SetText(source, {Markup::None, c_Size}, {font, {}});
    layout.Arrange({{0, 0, 500, 100}});
    std::vector<float> kernings;
    for (const TextLayout::Glyph& glyph : layout.glyphs()) kernings.push_back(glyph.kerning);
    return kernings;
  };
  const std::vector<float> alone = kerningsOf("AV", *latin);
  // Views the glyphs of the shared layout, so it has to be read before kerningsOf sets another
  // text.
  const std::span<const TextLayout::Glyph> glyphs = layout.glyphs();
  // Kerning is given relative to the font size, hence the factor. It is negative for this pair and
  // is kept on the left glyph; the last glyph has 0.
  const float kerning = latin->Kerning(glyphs[0].index, glyphs[1].index) * c_Size;
  EXPECT_LT(kerning, 0);
  EXPECT_EQ(alone, std::vector<float>({kerning, 0}));
  EXPECT_FLOAT_EQ(glyphs[1].x, glyphs[0].x + glyphs[0].advance + kerning);

  // Both pairs of the Latin font are kerned, but not the neighbours on either side of the Chinese
  // character, where the font changes.
  EXPECT_EQ(kerningsOf("AV一AV", *latin), std::vector<float>({kerning, 0, 0, kerning, 0}));
  EXPECT_EQ(kerningsOf("AV", Font::defaultFont()), std::vector<float>({0, 0}));
}

}  // namespace
}  // namespace waystone
