#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Malformed bytes read as U+FFFD. Nothing here depends on the locale.
namespace waystone {

/// Raw data. Scripts see it as a Lua string.
using Bytes = std::vector<uint8_t>;

inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// A text that is held empty where it is null: what the scripts read as nil.
inline std::optional<std::string> NullWhenEmpty(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

/// Whether two texts hold the same bytes. Compared here, eight bytes at a time and the rest in one
/// load that overlaps them: the names that the engine looks up are a few bytes long, and a call out
/// to compare them costs more than comparing.
inline bool SameText(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  const size_t size = a.size();
  const auto same = [&]<class Word>(size_t at, Word /*width*/) {
    Word p, q;
    std::memcpy(&p, x + at, sizeof p);
    std::memcpy(&q, y + at, sizeof q);
    return p == q;
  };
  if (size >= 8) {
    for (size_t at = 0; at + 8 < size; at += 8) {
      if (!same(at, uint64_t())) return false;
    }
    // The last eight bytes, which overlap those before when the size is no multiple of eight.
    return same(size - 8, uint64_t());
  }
  if (size >= 4) return same(0, uint32_t()) && same(size - 4, uint32_t());
  // One to three bytes: the first, the middle and the last cover them all.
  return size == 0 || (x[0] == y[0] && x[size / 2] == y[size / 2] && x[size - 1] == y[size - 1]);
}

/// The order of `std::string`'s compare (bytes as unsigned, then the shorter first), compared here
/// as `SameText` compares.
inline int CompareText(std::string_view a, std::string_view b) noexcept {
  const size_t common = a.size() < b.size() ? a.size() : b.size();
  size_t at = 0;
  for (; at + 8 <= common; at += 8) {
    uint64_t p, q;
    std::memcpy(&p, a.data() + at, 8);
    std::memcpy(&q, b.data() + at, 8);
    if (p == q) continue;
    // The first byte in memory is the most significant in the order.
    if constexpr (std::endian::native == std::endian::little)
      p = __builtin_bswap64(p), q = __builtin_bswap64(q);
    return p < q ? -1 : 1;
  }
  for (; at < common; ++at) {
    const auto p = static_cast<unsigned char>(a[at]);
    const auto q = static_cast<unsigned char>(b[at]);
    if (p != q) return p < q ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

/// `std::less<>` and `std::equal_to<>` for maps keyed by names, with `CompareText` and `SameText`.
struct TextOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return CompareText(a, b) < 0; }
};
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameText(a, b); }
};

/// Case is changed and ignored for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

bool IsValidUtf8(std::string_view text);
std::string ValidUtf8(std::string_view text);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

/// Lengths and cuts count UTF-16 units, as the game's data does.
int Utf16Length(std::string_view text);
/// The characters that lie wholly in the range, which is clamped: a surrogate pair is never split.
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);

}  // namespace waystone
