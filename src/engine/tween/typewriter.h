#pragma once

#include <string>
#include <vector>

namespace waystone {

enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

/// The texts on the way from one to another: the new one replaces the old character by character.
class Typewriter {
 public:
  struct Options {
    /// Tags take no time, and those that are open are closed.
    bool richText = true;
    /// Characters that are yet to come show as random ones of this kind.
    ScrambleMode scramble = ScrambleMode::None;
    /// For Custom.
    std::string scrambleCharacters;
  };

  Typewriter(std::string from, std::string to, const Options& options);

  std::string TextAt(float progress) const;

 private:
  /// The characters of a text, each with the tags that stand before it.
  struct Character {
    std::string tags;
    char32_t code;
  };

  static std::vector<Character> Parse(std::string_view text, bool richText);
  std::string Revealed(int count) const;
  std::u32string Rest(int revealed, float progress) const;

  std::string m_FromText, m_ToText;
  std::vector<Character> m_From, m_To;
  std::u32string m_Scramble;
};

}  // namespace waystone
