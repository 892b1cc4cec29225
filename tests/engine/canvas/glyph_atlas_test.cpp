/*
 * Checks that the glyph atlas gives the same place for a picture each time it is asked, also after
 * many others were added, and that a shifted or bold picture gets a place of its own. It also
 * checks that a font repeats its answers for characters it has and for codes it lacks.
 */
#include "engine/canvas/text/glyph_atlas.h"

#include <gtest/gtest.h>

namespace waystone {
namespace {

constexpr float c_Size = 12;
/// Enough that the atlas's table grows more than once, few enough that its texture holds them all.
constexpr int c_Glyphs = 300;

TEST(GlyphAtlas, FindsEveryPictureItHoldsAndKeepsVariantsApart) {
  Font& font = Font::defaultFont();
  GlyphAtlas& atlas = GlyphAtlas::bitmaps();
  std::vector<GlyphAtlas::Entry> first;
  for (int i = 0; i < c_Glyphs; ++i) {
    const uint32_t glyph = font.GlyphOf(U'一' + i).index;
    // Index 0 stands for a missing glyph; characters sharing it would share one picture and prove
    // nothing.
    ASSERT_NE(glyph, 0U);
    first.push_back(atlas.Bitmap(font, glyph, c_Size, 0, false));
    ASSERT_GT(first.back().rect.width, 0);
  }
  // Same glyph and size as first[0], with just the shift changed here and just the bold flag
  // below. Both belong to the key of an entry.
  const GlyphAtlas::Entry shifted = atlas.Bitmap(font, font.GlyphOf(U'一').index, c_Size, 0.5f, false);
  const GlyphAtlas::Entry bold = atlas.Bitmap(font, font.GlyphOf(U'一').index, c_Size, 0, true);
  // Asked again after all the additions, so an entry lost or moved while the table grew would show
  // up here.
  for (int i = 0; i < c_Glyphs; ++i) {
    const GlyphAtlas::Entry again = atlas.Bitmap(font, font.GlyphOf(U'一' + i).index, c_Size, 0, false);
    EXPECT_TRUE(again.rect == first[i].rect && again.uv == first[i].uv) << i;
  }
  EXPECT_FALSE(shifted.uv == first[0].uv);
  EXPECT_FALSE(bold.uv == first[0].uv);
  EXPECT_FALSE(shifted.uv == bold.uv);
}

TEST(Font, AnswersEveryCharacterAlikeEachTimeItIsAsked) {
  Font& font = Font::defaultFont();
  // Latin, Chinese, one past the common planes, the last code point and a value past it.
  for (const char32_t code : {U'A', U'中', char32_t{0x30001}, char32_t{0x10FFFF}, char32_t{0x7FFFFFFF}}) {
    const Font::Glyph first = font.GlyphOf(code);
    const Font::Glyph again = font.GlyphOf(code);
    EXPECT_EQ(first.index, again.index) << static_cast<uint32_t>(code);
    EXPECT_EQ(first.advance, again.advance) << static_cast<uint32_t>(code);
  }
  EXPECT_TRUE(font.HasCharacter(U'A'));
  EXPECT_TRUE(font.HasCharacter(U'中'));
  // A narrow letter and a full-width character must differ, so one fixed advance for all would
  // fail.
  EXPECT_GT(font.GlyphOf(U'中').advance, font.GlyphOf(U'i').advance);
  EXPECT_FALSE(font.HasCharacter(0x10FFFF));
  EXPECT_FALSE(font.HasCharacter(0x7FFFFFFF));
}

}  // namespace
}  // namespace waystone
