/*
 * Times laying out 2,000 mixed Chinese and Latin characters and putting their glyphs in an atlas,
 * with TextLayout and GlyphAtlas on one side and HandLayout on the other. Both sides get the same
 * paragraph, font bytes and width, and round glyph positions by the same rule, so their counts of
 * lines and glyphs can be checked against each other before the timing. HandLayout works as a
 * chain in which each step fills vectors that later steps read. One comparison starts from a fresh
 * font, the other with everything already measured and rasterised.
 */
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <linebreak.h>

#include <unordered_map>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/canvas/text/text_layout.h"

namespace waystone {
namespace {

constexpr int c_Characters = 2'000;
constexpr float c_Size = 16;
constexpr float c_Width = 480;
/// Below this, characters are placed at whole pixels, as by the text component.
constexpr char32_t c_FirstWideCharacter = 0x2E80;
constexpr float c_PlacesInPixel = 4;

/// A paragraph of common characters, with the punctuation, numbers and Latin words of a game's help text.
std::string MakeParagraph() {
  const std::u32string common =
      U"的一是不了人我在有他这为之大来以个中上们到说国和地也子时道出而要于就下得可你年生自会那后能对着事其"
      U"里所去行过家十用发天如然作方成者多日都三小军二无同么经法当起与好看学进种将还分此心前面又定见只主没公"
      U"从知样长开几已全向外山高体手城力身回名门战场剑刀马角色任务金币经验队伍技能装备商店背包地图副本怪物首"
      U"领等级属性攻击防御生命魔法速度时间奖励完成领取帮助设置确定取消返回开始继续退出服务器连接失败成功";
  const std::string_view latin[] = {"HP",  "MP",  "Lv.35",    "NPC", "BOSS",
                                    "PvP", "3v3", "Waystone", "x2",  "VIP"};
  std::u32string text;
  // A fixed seed gives the same paragraph in each run, so timings of different runs measure the
  // same work.
  uint32_t seed = 12345;
  const auto next = [&](uint32_t below) {
    // The product wraps at 32 bits, which is the generator's modulus. The lowest bits of such a
    // generator repeat after a few steps, so the shift drops eight of them before the remainder is
    // taken.
    seed = seed * 1664525 + 1013904223;
    return (seed >> 8) % below;
  };
  int sinceStop = 0;
  while (text.size() < c_Characters) {
    if (next(23) == 0) {
      text += U' ';
      for (const char letter : latin[next(std::size(latin))]) text += static_cast<char32_t>(letter);
      text += U' ';
    } else {
      text += common[next(static_cast<uint32_t>(common.size()))];
    }
    // Counts pieces, a Latin word being one, not characters. The limit is drawn anew for each
    // piece and lies between 8 and 21, so a stop comes after the 9th piece at the earliest and the
    // 22nd at the latest.
    if (++sinceStop > 8 + static_cast<int>(next(14))) {
      constexpr std::u32string_view c_Stops = U"，，，。；：！？、";
      text += c_Stops[next(c_Stops.size())];
      sinceStop = 0;
    }
  }
  // The last piece can run past the end, as a Latin word with its two spaces adds several
  // characters at once.
  text.resize(c_Characters);
  return FromCodePoints(text);
}

std::pair<std::string, int> ChineseFontFile() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn:scalable=true"));
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result{};
  FcPattern* match = FcFontMatch(config, wanted, &result);
  FcChar8* path = nullptr;
  int index = 0;
  if (!match || FcPatternGetString(match, FC_FILE, 0, &path) != FcResultMatch)
    throw Error("the system has no Chinese font");
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  // The path points into the match pattern, so it is copied into a string before the pattern is
  // destroyed.
  std::pair<std::string, int> file{reinterpret_cast<const char*>(path), index};
  FcPatternDestroy(match);
  FcPatternDestroy(wanted);
  FcConfigDestroy(config);
  return file;
}

/// What the text component does with a layout: each shown glyph gets its picture in the atlas.
int PlaceInAtlas(const TextLayout& layout) {
  int pictures = 0;
  layout.ForEachShown([&](const StyledCharacter& character, const TextLayout::Glyph& glyph, Vector2 pen) {
    if (!glyph.font) return;
    // A pen at 10.3 goes to 10.25 for a Latin letter, which asks for a picture shifted by 0.25,
    // and to 10 for a Chinese character, which needs just the unshifted picture.
    const float places = character.code < c_FirstWideCharacter ? c_PlacesInPixel : 1;
    const float x = std::round(pen.x * places) / places;
    const GlyphAtlas::Entry entry =
        GlyphAtlas::bitmaps().Bitmap(*glyph.font, glyph.index, c_Size, x - std::floor(x), false);
    pictures += entry.rect.width > 0;
  });
  return pictures;
}

/// The same work done straight with FreeType and libunibreak: measures with a cache of advances,
/// greedy lines at the allowed breaks, and each glyph rasterised once for each quarter pixel of shift,
/// into a texture kept in memory.
class HandLayout {
 public:
  struct Placed {
    char32_t code;
    uint32_t glyph;
    float x, baseline;
  };

  HandLayout(const std::string& file, int index) : m_Pixels(size_t{c_Side} * c_Side) {
    if (FT_Init_FreeType(&m_Library) != 0) throw Error("FreeType did not start");
    init_linebreak();
    // FreeType reads a memory face from the caller's bytes for as long as the face lives, so the
    // object keeps its own copy and sets it before the first Restart.
    m_File = file;
    Restart(index);
  }
  ~HandLayout() {
    // The face belongs to the library, so it goes first.
    FT_Done_Face(m_Face);
    FT_Done_FreeType(m_Library);
  }
  HandLayout(const HandLayout&) = delete;
  HandLayout& operator=(const HandLayout&) = delete;

  /// A fresh face, with nothing measured or rasterised.
  void Restart(int index) {
    if (m_Face) FT_Done_Face(m_Face);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_File.data());
    if (FT_New_Memory_Face(m_Library, bytes, std::ssize(m_File), index, &m_Face) != 0)
      throw Error("not a font");
    // The new face has no size yet, so the next Render must set one.
    m_Sized = false;
    m_Measures.clear();
    m_Cells.clear();
    m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
  }

  // The order is fixed: the breaks need the decoded codes, Wrap needs both the advances and the
  // breaks, and Rasterise needs the places that Wrap gives. The vectors keep their capacity
  // between calls, so a repeated text needs no new memory for them.
  int LayOut(std::string_view text, float width) {
    Decode(text);
    Measure();
    m_Breaks.resize(m_Codes.size());
    set_linebreaks_utf32(m_Codes.data(), m_Codes.size(), "zh", m_Breaks.data());
    Wrap(width);
    return Rasterise();
  }

  int lines() const { return m_Lines; }

 private:
  struct Measures {
    uint32_t glyph;
    float advance;
  };
  struct Cell {
    int x, y, width, height, left, top;
  };
  static constexpr int c_Side = 1024;

  void Decode(std::string_view text) {
    m_Codes.clear();
    for (size_t i = 0; i < text.size();) {
      const auto byte = static_cast<uint8_t>(text[i]);
      const size_t length = byte < 0x80                   ? 1
                            : byte >= 0xC2 && byte < 0xE0 ? 2
                            : byte >= 0xE0 && byte < 0xF0 ? 3
                            : byte >= 0xF0 && byte < 0xF5 ? 4
                                                          : 0;
      if (length == 0 || i + length > text.size()) throw Error("the text is not UTF-8");
      // The mask keeps the payload bits of the first byte, and each following byte adds six. For
      // E7 9A 84 the length is 3 and the mask 0x0F, so the code grows from 7 to 0x1DA to 0x7684.
      utf32_t code = length == 1 ? byte : byte & (0x7F >> length);
      for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) throw Error("the text is not UTF-8");
        code = code << 6 | (next & 0x3F);
      }
      // The least code that needs each length, indexed by the length. It turns away overlong forms
      // such as E0 80 80, which decodes to 0 though three bytes start at 0x800.
      constexpr utf32_t c_Least[] = {0, 0, 0x80, 0x800, 0x10000};
      if (code < c_Least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        throw Error("the text is not UTF-8");
      m_Codes.push_back(code);
      i += length;
    }
  }

  void Measure() {
    // Advances and kerning are read in font units and scaled here, so measuring does not depend on
    // the pixel size that Render sets. In a font of 1,000 units per em, an advance of 500 becomes
    // 8 pixels.
    const float scale = c_Size / static_cast<float>(m_Face->units_per_EM);
    const bool kerns = FT_HAS_KERNING(m_Face);
    m_Glyphs.clear();
    m_Advances.clear();
    for (const utf32_t code : m_Codes) {
      auto [known, isNew] = m_Measures.try_emplace(code);
      if (isNew) {
        const FT_UInt glyph = FT_Get_Char_Index(m_Face, code);
        FT_Fixed advance = 0;
        FT_Get_Advance(m_Face, glyph, FT_LOAD_NO_SCALE, &advance);
        known->second = {glyph, static_cast<float>(advance) * scale};
      }
      // Kerning depends on the pair, so it goes into the previous character's entry in this text
      // and not into the cached advance, which other pairs share.
      if (kerns && !m_Glyphs.empty()) {
        FT_Vector kerning{};
        FT_Get_Kerning(m_Face, m_Glyphs.back(), known->second.glyph, FT_KERNING_UNSCALED, &kerning);
        m_Advances.back() += static_cast<float>(kerning.x) * scale;
      }
      m_Glyphs.push_back(known->second.glyph);
      m_Advances.push_back(known->second.advance);
    }
  }

  void Wrap(float width) {
    const float lineHeight = static_cast<float>(m_Face->ascender - m_Face->descender) * c_Size /
                             static_cast<float>(m_Face->units_per_EM);
    m_Placed.clear();
    m_Lines = 0;
    // `first` is where the current line starts and `lastBreak` the index just after its latest
    // allowed break. When the two are equal, the line has no break to use yet.
    size_t first = 0, lastBreak = 0;
    float pen = 0, baseline = -lineHeight;
    const auto endLine = [&](size_t end) {
      float x = 0;
      for (size_t i = first; i < end; ++i) {
        if (m_Codes[i] > ' ') m_Placed.push_back({m_Codes[i], m_Glyphs[i], x, baseline});
        x += m_Advances[i];
      }
      first = lastBreak = end;
      baseline -= lineHeight;
      ++m_Lines;
    };
    for (size_t i = 0; i < m_Codes.size(); ++i) {
      // A space neither starts a new line nor is placed, though it moves the pen. A stretch with
      // no allowed break stays whole and runs past the width. With 16 pixel characters and a width
      // of 480, the 31st would reach 496, so the line ends at its last break.
      if (i > first && lastBreak > first && m_Codes[i] > ' ' && pen + m_Advances[i] > width) {
        // Leaves in the pen just the width of the characters carried over to the next line. This
        // must come before endLine, which moves `first`.
        for (size_t k = first; k < lastBreak; ++k) pen -= m_Advances[k];
        endLine(lastBreak);
      }
      pen += m_Advances[i];
      if (m_Breaks[i] == LINEBREAK_MUSTBREAK) {
        endLine(i + 1);
        pen = 0;
      } else if (m_Breaks[i] == LINEBREAK_ALLOWBREAK) {
        lastBreak = i + 1;
      }
    }
    // Text that ends in a forced break has nothing left here, so it gets no empty last line; empty
    // text gets no line at all.
    if (first < m_Codes.size()) endLine(m_Codes.size());
  }

  int Rasterise() {
    int pictures = 0;
    for (size_t i = 0; i < m_Placed.size(); ++i) {
      const float places = m_Placed[i].code < c_FirstWideCharacter ? c_PlacesInPixel : 1;
      const float x = std::round(m_Placed[i].x * places) / places;
      const int quarters = static_cast<int>((x - std::floor(x)) * c_PlacesInPixel);
      // The shift is 0 to 3 quarters and fits in two bits under the glyph index. Glyph 37 at 10.3
      // rounds to 10.25, has one quarter and gets the key 149.
      const uint64_t key = uint64_t{m_Placed[i].glyph} << 2 | static_cast<uint64_t>(quarters);
      auto [cell, isNew] = m_Cells.try_emplace(key);
      // An empty cell is kept too, so a glyph without a picture, such as a blank one, is not
      // loaded again.
      if (isNew) cell->second = Render(m_Placed[i].glyph, quarters);
      pictures += cell->second.width > 0;
    }
    return pictures;
  }

  Cell Render(uint32_t glyph, int quarters) {
    // The size is set once for each face. It is given in 64ths of a point, and a resolution of 0
    // means 72 dots per inch, so a point is a pixel.
    if (!std::exchange(m_Sized, true))
      FT_Set_Char_Size(m_Face, 0, static_cast<FT_F26Dot6>(c_Size * 64), 0, 0);
    if (FT_Load_Glyph(m_Face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = m_Face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return {};
    // Outline coordinates are in 64ths of a pixel, so a quarter is 16. The shift has to come
    // between loading and rendering to change the coverage of the edge pixels.
    FT_Outline_Translate(&slot->outline, quarters * 16, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    // One pixel more each way keeps a gap between neighbours; the cell below records the size
    // without it.
    const int width = static_cast<int>(bitmap.width) + 1, height = static_cast<int>(bitmap.rows) + 1;
    if (m_ShelfX + width > c_Side) {
      m_ShelfX = 0;
      // The next shelf starts under the tallest glyph of the full one: after a shelf at 0 with
      // height 20 it starts at 20, and the height counts from 0 again.
      m_ShelfY += std::exchange(m_ShelfHeight, 0);
    }
    if (m_ShelfY + height > c_Side) m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
    const Cell cell{m_ShelfX, m_ShelfY, width - 1, height - 1, slot->bitmap_left, slot->bitmap_top};
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, bitmap.width,
                  &m_Pixels[(size_t{static_cast<unsigned>(cell.y)} + row) * c_Side + cell.x]);
    }
    m_ShelfX += width;
    m_ShelfHeight = std::max(m_ShelfHeight, height);
    return cell;
  }

  FT_Library m_Library = nullptr;
  FT_Face m_Face = nullptr;
  std::string m_File;
  bool m_Sized = false;
  std::unordered_map<char32_t, Measures> m_Measures;
  std::unordered_map<uint64_t, Cell> m_Cells;
  std::vector<uint8_t> m_Pixels;
  int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;
  std::vector<utf32_t> m_Codes;
  std::vector<uint32_t> m_Glyphs;
  std::vector<float> m_Advances;
  std::vector<char> m_Breaks;
  std::vector<Placed> m_Placed;
  int m_Lines = 0;
};

}  // namespace

BENCHMARK(text) {
  const std::string paragraph = MakeParagraph();
  const auto [file, faceIndex] = ChineseFontFile();
  const std::string bytes = ReadFile(file);
  Ref<Font> font = MakeAsset<Font>(bytes, faceIndex);
  HandLayout byHand(bytes, faceIndex);
  TextLayout layout;
  const TextLayout::Frame frame{.rect = {0, -10'000, c_Width, 10'000},
                                .vertical = VerticalWrapMode::Overflow};

  const auto ours = [&] {
    layout.SetText(paragraph, {Markup::None, c_Size}, {*font, {}});
    layout.Arrange(frame);
    bench::Keep(PlaceInAtlas(layout));
  };
  const auto reference = [&] { bench::Keep(byHand.LayOut(paragraph, c_Width)); };

  ours();
  const int pictures = PlaceInAtlas(layout);
  const int drawn = byHand.LayOut(paragraph, c_Width);
  // Small differences in rounding may move a break, so one line and 40 of the 2,000 glyphs may
  // differ before the comparison counts as unequal work.
  if (std::abs(Count(layout.lines()) - byHand.lines()) > 1 ||
      std::abs(pictures - drawn) > c_Characters / 50) {
    throw Error("the two layouts differ: {0} lines and {1} glyphs against {2} and {3}", Count(layout.lines()),
                pictures, byHand.lines(), drawn);
  }

  // Both sides are reset together: `ours` refers to the variable `font`, so it picks up the new
  // asset, and Restart drops the measures and cells of the other side.
  const auto fresh = [&] {
    font = MakeAsset<Font>(bytes, faceIndex);
    byHand.Restart(faceIndex);
  };
  bench::Compare("text: lay out 2,000 Chinese characters, first use", c_Characters, ours, reference, 1.5,
                 {.clock = bench::Clock::Thread, .prepare = fresh});
  // One untimed run each fills the caches that the last fresh start emptied.
  ours();
  reference();
  bench::Compare("text: lay out 2,000 Chinese characters, warm", c_Characters, ours, reference, 1.5,
                 bench::Clock::Thread);
  bench::ExpectNoAllocation("text: lay out 2,000 Chinese characters, warm", ours);
}

}  // namespace waystone
