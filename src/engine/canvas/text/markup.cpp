/*
 * Turns tagged UTF-8 into a flat list of styled characters and the links among them, reading the
 * source from front to back. At each '<' the parser tries a tag: one it accepts changes the list
 * of open tags, from which the current style is worked out anew, and one it refuses is read on as
 * text. Plain markup may need a second pass, in which the tags that the first found unclosed are
 * literal. The parser writes into the caller's text and only borrows the options, so both must
 * outlive it.
 */
#include "engine/canvas/text/markup.h"

#include <utf8cpp/utf8.h>

#include "engine/canvas/text/font_asset.h"

namespace waystone {
namespace {

// Counted from behind the '<', the closing bracket included. Without a bound, each stray '<' would
// have the rest of a long text searched.
constexpr size_t c_MaxTagLength = 512;

enum class Kind { Bold, Italic, Underline, Color, Size, Link };

/// Reads the code point at `at` and moves past it; false, leaving `at` where it is, for bytes that
/// are not UTF-8: a bad lead or continuation byte, a sequence cut short, an overlong form, a surrogate
/// or a value past U+10FFFF.
bool DecodeNext(const char*& at, const char* end, char32_t& code) {
  // There must be a byte to read: `at` may not be `end`.
  const auto lead = static_cast<uint8_t>(*at);
  if (lead < 0x80) {
    code = lead;
    ++at;
    return true;
  }
  // Chinese takes three bytes; that form is read straight.
  if ((lead & 0xF0u) == 0xE0 && end - at >= 3) {
    // For E4 B8 AD: 0x4000 | 0xE00 | 0x2D = 0x4E2D.
    const auto second = static_cast<uint8_t>(at[1]), third = static_cast<uint8_t>(at[2]);
    const char32_t value = (lead & 0x0Fu) << 12 | (second & 0x3Fu) << 6 | (third & 0x3Fu);
    const bool isContinued = (second & 0xC0) == 0x80 && (third & 0xC0) == 0x80;
    if (!isContinued || value < 0x800 || (value >= 0xD800 && value < 0xE000)) return false;
    code = value;
    at += 3;
    return true;
  }
  // C0 and C1 could only begin overlong forms, and F5 and up only values past U+10FFFF, so they
  // get no length. A lead of three bytes comes here only when fewer than three are left, and fails
  // below.
  const int length = lead >= 0xC2 && lead < 0xE0   ? 2
                     : lead >= 0xE0 && lead < 0xF0 ? 3
                     : lead >= 0xF0 && lead < 0xF5 ? 4
                                                   : 0;
  if (length == 0 || end - at < length) return false;
  // Keeps the payload of the lead: 0x1F for two bytes, 0x07 for four.
  char32_t value = lead & (0x7Fu >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<uint8_t>(at[k]);
    if ((next & 0xC0) != 0x80) return false;
    value = value << 6 | (next & 0x3Fu);
  }
  // The least value that needs each length, by length; anything smaller is an overlong form.
  constexpr char32_t c_Least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < c_Least[length] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) return false;
  code = value;
  at += length;
  return true;
}

// Read skips a tag whole, past DecodeNext, so its bytes are checked here. Pure ASCII, the usual
// case, needs no decoding.
bool IsValidTag(std::string_view tag) {
  return std::ranges::none_of(tag, [](char c) { return static_cast<uint8_t>(c) >= 0x80; }) ||
         utf8::is_valid(tag.begin(), tag.end());
}

// Takes off one pair of equal quotes. A lone quote and an unequal pair stay as they are.
std::string_view Unquoted(std::string_view value) {
  const bool isQuoted =
      value.size() >= 2 && value.front() == value.back() && Contains("\"'", value.substr(0, 1));
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// "name" or "name=value".
struct Tag {
  // Splits at the first '=', so "link=a=b" has the value "a=b". "b=" has a value, though an empty
  // one, and "b" has none. Both parts are views into the source.
  explicit Tag(std::string_view body) : name(body.substr(0, body.find('='))) {
    if (name.size() < body.size()) value = Unquoted(body.substr(name.size() + 1));
  }
  bool Is(std::string_view wanted) const { return EqualsIgnoreCase(name, wanted); }

  std::string_view name;
  std::optional<std::string_view> value;
};

class Parser {
 public:
  /// The tags at the offsets in `literal`, which is sorted, are taken as text.
  Parser(StyledText& text, const StyledText::Options& options, std::span<const size_t> literal)
      : m_Text(text), m_Options(options), m_Literal(literal) {
    m_Text.characters.clear();
    m_Text.links.clear();
    Restyle();
  }

  /// False, with what was read so far, at the first bytes that are not UTF-8.
  bool Read(std::string_view source);
  std::vector<size_t> unclosedTags() const;

 private:
  // An open tag, with the place of its '<' in the source. The colour and the size count only for
  // their own kinds.
  struct Open {
    Kind kind;
    size_t offset;
    Color32 color;
    float size = 0;
  };

  bool isRich() const { return m_Options.markup == Markup::Rich; }
  size_t ReadTag(std::string_view source, size_t offset);
  std::optional<Kind> KindOf(const Tag& tag) const;
  bool OpenTag(const Tag& tag, size_t offset);
  bool CloseTag(const Tag& tag);
  bool AddSprite(const Tag& tag);
  std::optional<float> SizeOf(std::string_view value) const;
  void Add(char32_t code);
  void Restyle();

  StyledText& m_Text;
  const StyledText::Options& m_Options;
  std::span<const size_t> m_Literal;
  /// Of each kind only the last counts, so tags may close in any order.
  std::vector<Open> m_Open;
  // What Add copies into each character. It follows from the options and m_Open, so each change of
  // m_Open must be followed by Restyle.
  StyledCharacter m_Style;
  // While this is true, the last of m_Text.links is the open one.
  bool m_IsInLink = false;
};

bool Parser::Read(std::string_view source) {
  for (const char* next = source.begin(); next != source.end();) {
    // ReadTag has already acted on the tag when it returns a length. With 0 the '<' is decoded
    // below like any character, and so is what follows it.
    if (const size_t length = *next == '<' ? ReadTag(source, next - source.begin()) : 0; length > 0) {
      if (!IsValidTag({next, length})) return false;
      next += length;
      continue;
    }
    char32_t code = 0;
    if (!DecodeNext(next, source.end(), code)) return false;
    Add(code);
  }
  return true;
}

std::vector<size_t> Parser::unclosedTags() const {
  std::vector<size_t> offsets;
  // Tags are appended as they open and erasing keeps their order, so the offsets ascend, as the
  // binary search in ReadTag needs.
  for (const Open& open : m_Open) offsets.push_back(open.offset);
  return offsets;
}

/// The length of the tag, or 0 when it is none.
size_t Parser::ReadTag(std::string_view source, size_t offset) {
  if (m_Options.markup == Markup::None || std::ranges::binary_search(m_Literal, offset)) return 0;
  const std::string_view rest = source.substr(offset + 1, c_MaxTagLength);
  const size_t end = rest.find_first_of("<>");
  // A second '<' before any '>' makes the first one text, so in "1 < 2 <b>" the bold tag still
  // counts.
  if (end == rest.npos || rest[end] == '<') return 0;
  const std::string_view body = rest.substr(0, end);
  const bool isTag = body.starts_with('/') ? CloseTag(Tag(body.substr(1))) : OpenTag(Tag(body), offset);
  return isTag ? body.size() + 2 : 0;
}

// The kinds that stay open until closed. Sprites, line breaks and bare colours are dealt with in
// OpenTag before it asks here.
std::optional<Kind> Parser::KindOf(const Tag& tag) const {
  if (tag.Is("b")) return Kind::Bold;
  if (tag.Is("i")) return Kind::Italic;
  if (tag.Is("color")) return Kind::Color;
  if (tag.Is("size")) return Kind::Size;
  if (!isRich()) return std::nullopt;
  if (tag.Is("u")) return Kind::Underline;
  if (tag.Is("link")) return Kind::Link;
  return std::nullopt;
}

// Changes nothing when it returns false, so that the tag can be shown as text.
bool Parser::OpenTag(const Tag& tag, size_t offset) {
  constexpr size_t c_MaxOpenTags = 64;
  // A name runs up to the first '=', so <sprite name=coin> is a tag called "sprite name". A sprite
  // is a character and is never left open.
  if (isRich() && (tag.Is("sprite") || tag.Is("sprite name") || tag.Is("sprite index")))
    return AddSprite(tag);
  if (isRich() && tag.Is("br") && !tag.value) {
    Add('\n');
    return true;
  }
  // In <#ff0000> the name is itself the value. It opens an ordinary colour, which </color> closes.
  const bool isBareColor = isRich() && tag.name.starts_with('#') && !tag.value;
  const std::optional<Kind> kind = isBareColor ? Kind::Color : KindOf(tag);
  if (!kind) return false;
  const std::optional<std::string_view> value = isBareColor ? tag.name : tag.value;
  // Refuses both a value too many, as in <b=1>, and one too few, as in <color>.
  if (value.has_value() != (kind == Kind::Color || kind == Kind::Size || kind == Kind::Link)) return false;

  Open open{*kind, offset};
  if (kind == Kind::Color) {
    const std::optional<Color> color = Color::FromHtml(*value);
    if (!color) return false;
    open.color = *color;
  } else if (kind == Kind::Size) {
    const std::optional<float> size = SizeOf(*value);
    if (!size) return false;
    open.size = *size;
  } else if (kind == Kind::Link) {
    // Links do not nest: Add knows only the last one.
    if (m_IsInLink) return false;
    m_Text.links.push_back({.id = std::string(*value), .firstCharacter = Count(m_Text.characters)});
  }
  // A long log that never closes its colours forgets the oldest.
  if (m_Open.size() == c_MaxOpenTags) m_Open.erase(m_Open.begin());
  m_Open.push_back(open);
  Restyle();
  return true;
}

bool Parser::CloseTag(const Tag& tag) {
  const std::optional<Kind> kind = KindOf(tag);
  // Searches from the newest, so closing an inner colour brings back the outer one. An unknown
  // name gives no kind, which equals none of the open ones.
  const auto open =
      std::find_if(m_Open.rbegin(), m_Open.rend(), [&](const Open& o) { return o.kind == kind; });
  if (tag.value || open == m_Open.rend()) return false;
  // The base of a reverse iterator lies one past its element; the step makes it point at the
  // element itself.
  m_Open.erase(std::next(open).base());
  Restyle();
  return true;
}

bool Parser::AddSprite(const Tag& tag) {
  const SpriteAsset* asset = m_Options.sprites;
  if (!asset || !tag.value) return false;
  const Handle<Sprite> sprite =
      tag.Is("sprite name") ? asset->Find(*tag.value) : asset->Find(ParseInt(*tag.value).value_or(-1));
  if (!sprite) return false;
  // Add comes first: it gives the character the current style and counts it in an open link. The
  // sprite and its scaled size are then written over that.
  Add(StyledCharacter::c_Sprite);
  m_Text.characters.back().sprite = sprite;
  m_Text.characters.back().size = StyledText::UsableSize(m_Style.size * asset->scale);
  return true;
}

// Steps and shares go by the size in the options, not by that of an enclosing tag. With 20 there,
// "+2" gives 22, "150%" gives 30 and "+50%" gives 30; "-30" would come to -10 and is refused. The
// '+' is cut off, while a '-' stays to make the number negative.
std::optional<float> Parser::SizeOf(std::string_view value) const {
  const bool isShare = value.ends_with('%');
  const bool isStep = value.starts_with('+') || value.starts_with('-');
  value.remove_suffix(isShare);
  value.remove_prefix(value.starts_with('+'));
  const std::optional<float> number = ParseFloat(value);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  const float size = (isStep ? m_Options.size : 0) + (isShare ? m_Options.size * *number / 100 : *number);
  return size > 0 ? std::optional(StyledText::UsableSize(size)) : std::nullopt;
}

void Parser::Add(char32_t code) {
  m_Text.characters.emplace_back(m_Style).code = code;
  if (!m_IsInLink) return;
  // The link's text grows in UTF-8 bytes, its count in characters. The unchecked append relies on
  // codes from DecodeNext or constants.
  utf8::unchecked::append(code, std::back_inserter(m_Text.links.back().text));
  ++m_Text.links.back().characterCount;
}

// Starts from the options and applies the open tags from oldest to newest, so the last colour and
// size win while the flags add up. Bold from the options therefore outlasts any </b>.
void Parser::Restyle() {
  const bool isBoth = m_Options.style == FontStyle::BoldAndItalic;
  m_Style = {.size = StyledText::UsableSize(m_Options.size),
             .bold = isBoth || m_Options.style == FontStyle::Bold,
             .italic = isBoth || m_Options.style == FontStyle::Italic};
  m_IsInLink = false;
  for (const Open& open : m_Open) {
    m_Style.bold |= open.kind == Kind::Bold;
    m_Style.italic |= open.kind == Kind::Italic;
    m_Style.underlined |= open.kind == Kind::Underline;
    m_IsInLink |= open.kind == Kind::Link;
    if (open.kind == Kind::Color) m_Style.color = open.color;
    if (open.kind == Kind::Size) m_Style.size = open.size;
  }
}

/// False, leaving `text` half read, when the source is not UTF-8.
bool ParseUtf8(StyledText& text, std::string_view source, const StyledText::Options& options) {
  Parser parser(text, options, {});
  if (!parser.Read(source)) return false;
  if (options.markup != Markup::Plain) return true;
  if (const std::vector<size_t> unclosed = parser.unclosedTags(); !unclosed.empty()) {
    // In "a <b> c" the first pass leaves the tag at offset 2 open, and this one shows it as text.
    // The new parser empties `text` first. The source is known to be UTF-8 by now, so the result
    // is not looked at.
    Parser(text, options, unclosed).Read(source);
  }
  return true;
}

}  // namespace

void StyledText::Parse(std::string_view source, const Options& options) {
  // The text is checked as it is decoded: one that is not UTF-8 is read again, mended.
  if (!ParseUtf8(*this, source, options)) ParseUtf8(*this, ValidUtf8(source), options);
}

}  // namespace waystone
