/*
 * Builds the text between an old and a new one for a given progress. The constructor parses both
 * once into visible characters, each carrying the tags before it, so that progress counts
 * characters and not markup. TextAt then joins two pieces: the start of the new text with its open
 * tags closed, and a rest of random characters or of what remains of the old text.
 */
#include "engine/tween/typewriter.h"

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

// An empty result means no scrambling, and TextAt and Rest test for just that.
std::u32string ScrambleCharacters(const Typewriter::Options& options) {
  const std::u32string upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", lower = U"abcdefghijklmnopqrstuvwxyz";
  const std::u32string numerals = U"0123456789";
  switch (options.scramble) {
    case ScrambleMode::All:
      return upper + lower + numerals;
    case ScrambleMode::Uppercase:
      return upper;
    case ScrambleMode::Lowercase:
      return lower;
    case ScrambleMode::Numerals:
      return numerals;
    case ScrambleMode::Custom:
      return ToCodePoints(options.scrambleCharacters);
    default:
      return {};
  }
}

/// 0 unless the text begins with a tag.
size_t TagLength(std::u32string_view text) {
  if (text.size() < 3 || text[0] != '<') return 0;
  const char32_t first = text[1];
  const bool isName = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
  // Stops at either bracket, so in "<b <i>" the first one counts as plain text, and only "<i>" is
  // a tag.
  const size_t end = text.find_first_of(U"<>", 1);
  return (isName || first == '/' || first == '#') && end != text.npos && text[end] == '>' ? end + 1 : 0;
}

/// The end tags that a text lacks, innermost first.
std::string MissingEndTags(std::string_view tags) {
  std::vector<std::string> open;
  for (const std::string& tag : Split(tags, '<')) {
    // Each piece has lost its "<": "size=20>" gives "size", "/b>" gives "/b", and the short colour
    // form "#f00>" is closed as "color".
    const std::string name = tag.starts_with('#') ? "color" : tag.substr(0, tag.find_first_of("= >"));
    if (name.starts_with('/')) {
      const auto found = std::find(open.rbegin(), open.rend(), name.substr(1));
      // An end tag closes the innermost open one of its name; without a match it is ignored. The
      // base of a reverse iterator lies one past its element, hence the - 1.
      if (found != open.rend()) open.erase(found.base() - 1);
    } else if (!name.empty() && name != "br" && name != "sprite") {
      open.push_back(name);
    }
  }
  std::string endTags;
  for (; !open.empty(); open.pop_back()) endTags += "</" + open.back() + ">";
  return endTags;
}

}  // namespace

// Parses the members, as the parameters have been moved from. The texts must therefore stay
// declared before the character lists.
Typewriter::Typewriter(std::string from, std::string to, const Options& options)
    : m_FromText(std::move(from)),
      m_ToText(std::move(to)),
      m_From(Parse(m_FromText, options.richText)),
      m_To(Parse(m_ToText, options.richText)),
      m_Scramble(ScrambleCharacters(options)) {}

std::vector<Typewriter::Character> Typewriter::Parse(std::string_view text, bool richText) {
  const std::u32string codes = ToCodePoints(text);
  std::vector<Character> characters;
  std::string tags;
  for (std::u32string_view rest = codes; !rest.empty();) {
    const size_t tagLength = richText ? TagLength(rest) : 0;
    if (tagLength > 0) {
      tags += FromCodePoints(rest.substr(0, tagLength));
    } else {
      // "<b>Hi</b>!" becomes H with "<b>", i with none and ! with "</b>". Tags after the last
      // character are dropped here; the finished text still has them, as TextAt returns it whole.
      characters.push_back({std::exchange(tags, {}), rest.front()});
    }
    rest.remove_prefix(std::max<size_t>(tagLength, 1));
  }
  return characters;
}

std::string Typewriter::TextAt(float progress) const {
  if (progress >= 1) return m_ToText;
  if (progress <= 0 && m_Scramble.empty()) return m_FromText;
  // An ease can overshoot below 0, and Revealed needs a count within the new text. Of 10
  // characters, 0.3 reveals 3.
  const int revealed = RoundToInt(Clamp01(progress) * static_cast<float>(m_To.size()));
  return Revealed(revealed) + FromCodePoints(Rest(revealed, progress));
}

std::string Typewriter::Revealed(int count) const {
  std::string text, tags;
  for (const Character& character : std::span(m_To).first(count)) {
    text += character.tags + FromCodePoints({&character.code, 1});
    tags += character.tags;
  }
  return text + MissingEndTags(tags);
}

std::u32string Typewriter::Rest(int revealed, float progress) const {
  std::u32string rest;
  if (!m_Scramble.empty()) {
    for (int i = revealed; i < Count(m_To); ++i) rest += m_Scramble[Random::Range(0, Count(m_Scramble))];
    return rest;
  }
  // An old text that is longer shrinks to the length of the new one meanwhile.
  const int length =
      RoundToInt(Lerp(static_cast<float>(m_From.size()), static_cast<float>(m_To.size()), progress));
  // From 10 characters to 4, halfway: the length is 7 and 2 are revealed, so old characters 2 to 6
  // follow. They come without their tags.
  for (int i = revealed; i < std::min(length, Count(m_From)); ++i) rest += m_From[i].code;
  return rest;
}

}  // namespace waystone
