/*
 * Compiles a pattern once with PCRE2 and runs it over texts. Both operations first copy the text
 * through ValidUtf8, then work on that copy, so offsets refer to it and not to the caller's bytes.
 * The compiled code is only read after construction, and each call keeps its own match state.
 * PCRE2 error codes end up in Fail, which throws their message.
 */
#include "engine/base/regex.h"

// Must come before the include, which picks the 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

PCRE2_SPTR Units(std::string_view text) {
  // An empty view may hold a null pointer; PCRE2 gets a real one.
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

[[noreturn]] void Fail(int code) {
  std::array<char, 256> message{};
  pcre2_get_error_message(code, reinterpret_cast<PCRE2_UCHAR*>(message.data()), message.size());
  throw Error("regular expression: {0}", message.data());
}

}  // namespace

struct Regex::Code {
  ~Code() { pcre2_code_free(compiled); }
  pcre2_code* compiled = nullptr;
};

Regex::Regex(std::string_view pattern) : m_Code(std::make_unique<Code>()) {
  int error = 0;
  size_t offset = 0;
  m_Code->compiled =
      pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
  if (!m_Code->compiled) Fail(error);
}

// Defined here because unique_ptr needs the complete Code to delete it.
Regex::~Regex() = default;

std::vector<Regex::Match> Regex::Matches(std::string_view text) const {
  const std::string subject = ValidUtf8(text);
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(m_Code->compiled, nullptr), &pcre2_match_data_free);
  // Start and end offsets in pairs, the whole match first. Each pcre2_match overwrites them, so
  // the loop reads its next start from here.
  const size_t* ends = pcre2_get_ovector_pointer(data.get());
  std::vector<Match> matches;
  uint32_t notEmptyAgain = 0;
  for (size_t from = 0;; from = ends[1]) {
    const int result = pcre2_match(m_Code->compiled, Units(subject), subject.size(), from,
                                   PCRE2_NO_UTF_CHECK | notEmptyAgain, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) return matches;
    if (result < 0) Fail(result);
    Match& match = matches.emplace_back(pcre2_get_ovector_count(data.get()));
    for (size_t group = 0; group < match.size(); ++group) {
      const size_t start = ends[2 * group];
      if (start != PCRE2_UNSET) match[group] = subject.substr(start, ends[2 * group + 1] - start);
    }
    // After an empty match the search resumes at the same place, where another empty one would
    // repeat forever. The flag forbids just that: "a*" over "ba" gives an empty match, "a", and an
    // empty match at the end.
    notEmptyAgain = ends[0] == ends[1] ? PCRE2_NOTEMPTY_ATSTART : 0;
  }
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  const std::string subject = ValidUtf8(text);
  std::string output;
  // When the output does not fit, the first round tells how much room it needs.
  for (size_t size = subject.size() + 1;;) {
    output.resize(size);
    const int result = pcre2_substitute(m_Code->compiled, Units(subject), subject.size(), 0,
                                        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr,
                                        nullptr, Units(replacement), replacement.size(),
                                        reinterpret_cast<PCRE2_UCHAR*>(output.data()), &size);
    // `size` goes in as the room and comes back as the length without the closing zero. Replacing
    // "a" by "xyz" in "aa" starts with 3, is told 7, and returns 6 characters.
    if (result >= 0) return output.substr(0, size);
    // Another round needs more room than the last had, so the loop cannot spin on one size.
    if (result != PCRE2_ERROR_NOMEMORY || size <= output.size()) Fail(result);
  }
}

}  // namespace waystone
