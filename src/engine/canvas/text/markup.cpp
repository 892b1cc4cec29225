#include "engine/canvas/text/markup.h"

#include <utf8cpp/utf8.h>

#include "engine/canvas/text/font_asset.h"

namespace waystone {
namespace {

constexpr size_t c_MaxTagLength = 512;

enum class Kind { Bold, Italic, Underline, Color, Size, Link };

std::string_view Unquoted(std::string_view value) {
  const bool isQuoted =
      value.size() >= 2 && value.front() == value.back() && Contains("\"'", value.substr(0, 1));
  return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// "name" or "name=value".
struct Tag {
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

  void Read(std::string_view source);
  std::vector<size_t> unclosedTags() const;

 private:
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
  StyledCharacter m_Style;
  bool m_IsInLink = false;
};

void Parser::Read(std::string_view source) {
  for (const char* next = source.begin(); next != source.end();) {
    const size_t length = *next == '<' ? ReadTag(source, next - source.begin()) : 0;
    next += length;
    if (length == 0) Add(utf8::unchecked::next(next));
  }
}

std::vector<size_t> Parser::unclosedTags() const {
  std::vector<size_t> offsets;
  for (const Open& open : m_Open) offsets.push_back(open.offset);
  return offsets;
}

/// The length of the tag, or 0 when it is none.
size_t Parser::ReadTag(std::string_view source, size_t offset) {
  if (m_Options.markup == Markup::None || std::ranges::binary_search(m_Literal, offset)) return 0;
  const std::string_view rest = source.substr(offset + 1, c_MaxTagLength);
  const size_t end = rest.find_first_of("<>");
  if (end == rest.npos || rest[end] == '<') return 0;
  const std::string_view body = rest.substr(0, end);
  const bool isTag = body.starts_with('/') ? CloseTag(Tag(body.substr(1))) : OpenTag(Tag(body), offset);
  return isTag ? body.size() + 2 : 0;
}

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

bool Parser::OpenTag(const Tag& tag, size_t offset) {
  constexpr size_t c_MaxOpenTags = 64;
  if (isRich() && (tag.Is("sprite") || tag.Is("sprite name") || tag.Is("sprite index")))
    return AddSprite(tag);
  if (isRich() && tag.Is("br") && !tag.value) {
    Add('\n');
    return true;
  }
  const bool isBareColor = isRich() && tag.name.starts_with('#') && !tag.value;
  const std::optional<Kind> kind = isBareColor ? Kind::Color : KindOf(tag);
  if (!kind) return false;
  const std::optional<std::string_view> value = isBareColor ? tag.name : tag.value;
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
  const auto open =
      std::find_if(m_Open.rbegin(), m_Open.rend(), [&](const Open& o) { return o.kind == kind; });
  if (tag.value || open == m_Open.rend()) return false;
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
  Add(StyledCharacter::c_Sprite);
  m_Text.characters.back().sprite = sprite;
  m_Text.characters.back().size = StyledText::UsableSize(m_Style.size * asset->scale);
  return true;
}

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
  utf8::unchecked::append(code, std::back_inserter(m_Text.links.back().text));
  ++m_Text.links.back().characterCount;
}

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

}  // namespace

void StyledText::Parse(std::string_view source, const Options& options) {
  if (!utf8::is_valid(source.begin(), source.end())) return Parse(ValidUtf8(source), options);
  Parser parser(*this, options, {});
  parser.Read(source);
  if (options.markup != Markup::Plain) return;
  if (const std::vector<size_t> unclosed = parser.unclosedTags(); !unclosed.empty()) {
    Parser(*this, options, unclosed).Read(source);
  }
}

}  // namespace waystone
