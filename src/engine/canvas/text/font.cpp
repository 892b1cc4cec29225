/*
 * Finds system fonts through fontconfig, and measures and draws glyphs through FreeType. A Font
 * owns a Face, which keeps the library, the bytes of the file and the FreeType face together.
 * Measures are read unscaled and divided by the units of an em, so they do not depend on the size
 * last set. Drawing does: LoadOutline sets the size and fills the face's single glyph slot, which
 * Render or RenderDistances must use up before the next glyph is loaded.
 */
#include "engine/canvas/text/font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/canvas/text/distance_field.h"

namespace waystone {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float c_Subpixels = 64;
/// Only a damaged font has a glyph that reaches farther than this many times its size.
constexpr float c_MaxGlyphReach = 4;
/// The client's own face, from its packages, with Chinese and Latin. Screens are laid out with its
/// measures, so it is asked for by name and not left to the machine's preference for Chinese.
constexpr const char* c_OwnFamily = "WenQuanYi Micro Hei";
constexpr const char* c_OwnLanguage = "zh-cn";

template <auto Free>
struct Deleter {
  void operator()(auto* pointer) const { Free(pointer); }
};
using Library = std::shared_ptr<FT_LibraryRec_>;
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>>;

// The library is shared by the faces that are alive and closed with the last of them; the weak
// pointer does not keep it open, and a later call starts it again.
Library SharedLibrary() {
  static std::weak_ptr<FT_LibraryRec_> open;
  if (Library library = open.lock()) return library;
  FT_Library made = nullptr;
  if (FT_Init_FreeType(&made) != 0) throw Error("the font library did not start");
  Library library(made, Deleter<FT_Done_FreeType>());
  open = library;
  return library;
}

const FcChar8* ToFontconfig(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

// A font can carry several family names, for instance one per language, so they are tried one by
// one until the index runs out.
bool HasFamily(const FcPattern& font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int index = 0; FcPatternGetString(&font, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
    if (FcStrCmpIgnoreCase(name, ToFontconfig(family.c_str())) == 0) return true;
  }
  return false;
}

enum class Matching { Closest, SameFamily };

// Fontconfig answers with the closest font even if the family is not installed. SameFamily
// therefore checks the answer against the name asked for, and gives nothing when they differ.
std::optional<FontFile> MatchSystemFont(const std::string& family, const char* language,
                                        Matching matching = Matching::Closest) {
  const std::unique_ptr<FcConfig, Deleter<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
  const Pattern wanted(FcPatternCreate());
  if (!config || !wanted) return std::nullopt;
  FcPatternAddString(wanted.get(), FC_FAMILY, ToFontconfig(family.c_str()));
  if (language) FcPatternAddString(wanted.get(), FC_LANG, ToFontconfig(language));
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  // Fontconfig requires both substitutions before a match.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  if (matching == Matching::SameFamily && !HasFamily(*match, family)) return std::nullopt;
  // The path belongs to the matched pattern, so it is copied before that is freed. The index picks
  // a face from a file that holds several, and stays 0 if the pattern has none.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
  return file;
}

Ref<Font> LoadFontFile(const FontFile& file, const std::string& name) {
  Ref<Font> font = MakeAsset<Font>(ReadFile(file.path), file.faceIndex);
  font->set_name(name);
  return font;
}

Ref<Font> LoadSystemFont(const std::string& family, const char* language) {
  const std::optional<FontFile> file = MatchSystemFont(family, language);
  if (!file) throw Error("the system has no font for \"{0}\"", family);
  return LoadFontFile(*file, family);
}

/// A machine without the client's packages still draws Chinese, with the face it prefers.
Ref<Font> LoadOwnFont() {
  if (const std::optional<FontFile> own = MatchSystemFont(c_OwnFamily, nullptr, Matching::SameFamily))
    return LoadFontFile(*own, c_OwnFamily);
  Log::Warning(
      Format("The font \"{0}\" is missing: text takes the system's Chinese font, and screens lay out "
             "differently",
             c_OwnFamily));
  return LoadSystemFont("sans-serif", c_OwnLanguage);
}

GlyphBitmap RenderOutline(FT_GlyphSlotRec& slot) {
  if (FT_Render_Glyph(&slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bitmap = slot.bitmap;
  const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  // bitmap_top is the height of the top edge above the baseline: with a top of 10 and 12 rows, the
  // bottom is at -2.
  GlyphBitmap copy{width, height, slot.bitmap_left, slot.bitmap_top - height};
  // FreeType's rows start at the top and lie `pitch` bytes apart, which may differ from the width.
  // Walking them backwards gives the bottom row first, as GlyphBitmap wants.
  for (ptrdiff_t row = height - 1; row >= 0; --row) {
    const uint8_t* pixels = bitmap.buffer + row * bitmap.pitch;
    copy.pixels.insert(copy.pixels.end(), pixels, pixels + width);
  }
  return copy;
}

}  // namespace

// Members are destroyed in reverse order, so the face goes before the bytes it reads and the
// library it came from. Keep them in this order.
struct Font::Face {
  Library library = SharedLibrary();
  /// FreeType reads from it for as long as the face lives.
  std::string file;
  std::unique_ptr<FT_FaceRec, Deleter<FT_Done_Face>> face;
  float pixelSize = 0;

  float ToEms(FT_Pos units) const {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
  }

  /// Whether the glyph slot now holds an outline worth drawing.
  bool LoadOutline(uint32_t glyph, float size, FT_Int32 flags) {
    // The size is set only when it differs from the last one. A width of 0 means the same as the
    // height, and a resolution of 0 means 72 dpi, where a point is a pixel.
    if (std::exchange(pixelSize, size) != size)
      FT_Set_Char_Size(face.get(), 0, RoundToInt(size * c_Subpixels), 0, 0);
    if (FT_Load_Glyph(face.get(), glyph, flags | FT_LOAD_NO_BITMAP) != 0) return false;
    const FT_GlyphSlotRec& slot = *face->glyph;
    if (slot.format != FT_GLYPH_FORMAT_OUTLINE || slot.outline.n_points == 0) return false;
    FT_BBox box{};
    FT_Outline_Get_CBox(&slot.outline, &box);
    // The box is in 64ths of a pixel: at size 32 the limit is 32 * 4 * 64 = 8192, or 128 pixels.
    // Checking before rendering keeps a broken outline from asking for a huge bitmap.
    return std::max(box.xMax - box.xMin, box.yMax - box.yMin) <=
           RoundToInt(size * c_MaxGlyphReach * c_Subpixels);
  }
};

Font::Font(std::string file, int faceIndex) : m_Face(std::make_unique<Face>()) {
  m_Face->file = std::move(file);
  // FreeType does not copy these bytes, so they are taken from where they will stay, after the
  // move into the Face.
  const std::span<const uint8_t> bytes = AsBytes(m_Face->file);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(m_Face->library.get(), bytes.data(), std::ssize(bytes), faceIndex, &face) != 0) {
    throw Error("not a font");
  }
  // Owned before the next check, so that the face is released if that throws.
  m_Face->face.reset(face);
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("the font is not scalable");
  m_Ascent = m_Face->ToEms(face->ascender);
  // FreeType's descender is negative below the baseline: -512 of 2048 units becomes a descent of
  // 0.25.
  m_Descent = -m_Face->ToEms(face->descender);
  m_HasKerning = FT_HAS_KERNING(face);
}

// Defined here, where Face is a complete type, as its unique_ptr needs.
Font::~Font() = default;

Ref<Font> Font::FromSystem(const std::string& family) { return LoadSystemFont(family, nullptr); }

Font& Font::defaultFont() {
  // If loading throws, this stays empty and the next call tries again.
  static Ref<Font> font;
  if (!font) font = LoadOwnFont();
  return *font;
}

Font::Glyph Font::LookUp(char32_t character) {
  const auto ask = [&] {
    const FT_UInt index = FT_Get_Char_Index(m_Face->face.get(), character);
    FT_Fixed advance = 0;
    // Unscaled, the advance is in font units: 1024 of 2048 gives 0.5 of the font size.
    FT_Get_Advance(m_Face->face.get(), index, FT_LOAD_NO_SCALE, &advance);
    return Glyph{index, m_Face->ToEms(advance)};
  };
  if (character >= c_PagedCharacters) {
    const auto [known, isNew] = m_Unpaged.try_emplace(character);
    if (isNew) known->second = ask();
    return known->second;
  }
  // The high bits pick the page and the low eight the place in it: U+4E2D is entry 0x2D of page
  // 0x4E. A page is made when the first of its 256 characters is asked for.
  const size_t page = character >> c_PageBits;
  if (page >= m_Pages.size()) m_Pages.resize(page + 1);
  if (!m_Pages[page]) m_Pages[page] = std::make_unique<Page>();
  Known& known = (*m_Pages[page])[character & ((1u << c_PageBits) - 1)];
  if (!known.isKnown) known = {ask(), true};
  return known.glyph;
}

float Font::Kerning(uint32_t leftGlyph, uint32_t rightGlyph) {
  FT_Vector kerning{};
  FT_Get_Kerning(m_Face->face.get(), leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
  return m_Face->ToEms(kerning.x);
}

GlyphBitmap Font::Render(uint32_t glyph, float pixelSize, float shift, float boldWidth) {
  if (!m_Face->LoadOutline(glyph, pixelSize, FT_LOAD_TARGET_LIGHT)) return {};
  FT_GlyphSlot slot = m_Face->face->glyph;
  if (boldWidth > 0) {
    // The vertical strength is half the horizontal one: a width of 1.5 pixels gives 96 and 48
    // units. The outline is loaded anew for each call, so neither this nor the shift adds up.
    const FT_Pos strength = RoundToInt(boldWidth * c_Subpixels);
    FT_Outline_EmboldenXY(&slot->outline, strength, strength / 2);
  }
  FT_Outline_Translate(&slot->outline, RoundToInt(shift * c_Subpixels), 0);
  return RenderOutline(*slot);
}

GlyphBitmap Font::RenderDistances(uint32_t glyph, int pixelSize, int spread) {
  // Loaded larger by the oversampling, so that a field pixel covers a square of coverage pixels; a
  // pixelSize of 32 loads at 64.
  if (!m_Face->LoadOutline(glyph, static_cast<float>(pixelSize * c_FieldOversampling), FT_LOAD_NO_HINTING))
    return {};
  return MakeDistanceField(RenderOutline(*m_Face->face->glyph), spread);
}

}  // namespace waystone
