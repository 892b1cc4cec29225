#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace waystone {

/// A compiled Perl-style pattern over UTF-8 text, with Unicode character classes. Malformed bytes
/// in a text read as U+FFFD. Any thread may use one.
class Regex {
 public:
  /// The whole match, then each group; a group that took no part is empty.
  using Match = std::vector<std::string>;

  /// Throws for a malformed pattern.
  explicit Regex(std::string_view pattern);
  ~Regex();

  // Both throw when a text is too much work for the pattern.
  std::vector<Match> Matches(std::string_view text) const;
  /// Replaces every match; "$1" in `replacement` stands for a group.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  struct Code;
  std::unique_ptr<Code> m_Code;
};

}  // namespace waystone
