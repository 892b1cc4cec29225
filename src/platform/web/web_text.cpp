/*
 * Decodes the encodings of web replies, and also writes Base64. The two unescapers walk a view
 * from front to back: a helper cuts off what it has recognised and leaves the view alone when
 * nothing matches, so that the next helper can try the same spot. The other functions hand buffers
 * to zlib, iconv and OpenSSL. Bad input makes Inflate throw and makes ConvertCharset and
 * FromBase64 return nothing, while the unescapers keep an escape that they don't know as plain
 * text.
 */
#include "platform/web/web_text.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/checked.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

constexpr size_t c_MaxInflated = 64 << 20;

/// The number that the `count` hexadecimal digits behind `prefix` spell; they leave `text`.
std::optional<char32_t> TakeHex(std::string_view& text, std::string_view prefix, size_t count) {
  if (!text.starts_with(prefix) || text.size() < prefix.size() + count) return std::nullopt;
  const std::string_view digits = text.substr(prefix.size(), count);
  // Checked before anything is cut off, so that a failed match leaves `text` whole. The unchecked
  // dereference of the parsed number rests on this test too.
  if (digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) return std::nullopt;
  text.remove_prefix(prefix.size() + count);
  return *ParseInt(digits, 16);
}

std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const std::optional<char32_t> unit = TakeHex(text, "\\u", 4);
  if (!unit) return TakeHex(text, "\\x", 2);
  std::string_view rest = text;
  // The second half is tried on a copy: an escape that is no low surrogate must stay in `text` as
  // a character of its own. Without a second escape `low` is 0 and fails the test.
  const char32_t low = TakeHex(rest, "\\u", 4).value_or(0);
  if (*unit >> 10 != 0xD800 >> 10 || low >> 10 != 0xDC00 >> 10) return unit;
  text = rest;
  return 0x10000 + ((*unit & 0x3FF) << 10) + (low & 0x3FF);
}

// Needs a view that is not empty, since substr(1) throws on an empty one.
char Take(std::string_view& text) { return std::exchange(text, text.substr(1)).front(); }

/// The character at the front of `text`, or the one that its two-character escape stands for.
char TakeCharacter(std::string_view& text) {
  constexpr std::string_view c_Letters = "nrtfvaeb", c_Controls = "\n\r\t\f\v\a\x1B\b";
  const char first = Take(text);
  if (first != '\\' || text.empty()) return first;
  if (Contains(c_Letters, text.substr(0, 1))) return c_Controls[c_Letters.find(Take(text))];
  // For "\d" the backslash alone is returned and the "d" waits for the next call, so both survive.
  // The cast keeps bytes above 0x7F from reaching isalnum as negative numbers.
  const bool isWordCharacter = std::isalnum(static_cast<uint8_t>(text.front())) || text.front() == '_';
  return isWordCharacter ? first : Take(text);
}

}  // namespace

std::string UrlUnescape(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    if (const auto byte = TakeHex(text, "%", 2)) {
      // Added directly, so that the plus from "%2B" does not become a space.
      bytes += static_cast<char>(*byte);
    } else {
      const char c = Take(text);
      bytes += c == '+' ? ' ' : c;
    }
  }
  // Runs on the whole result, because one character can span several escapes, as in "%C3%A9".
  return ValidUtf8(bytes);
}

std::string BackslashUnescape(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    if (const auto codePoint = TakeCodePoint(text)) {
      result += FromCodePoints({&*codePoint, 1});
    } else {
      result += TakeCharacter(text);
    }
  }
  return result;
}

std::string Inflate(std::string_view stream) {
  z_stream state{.next_in = const_cast<Bytef*>(AsBytes(stream).data()),
                 .avail_in = Saturate<uInt>(stream.size())};
  inflateInit(&state);
  // Releases zlib's state on the throws below as well as on the return.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&state, &inflateEnd);
  std::string text;
  std::array<uint8_t, 1024> block;
  for (int result = Z_OK; result != Z_STREAM_END;) {
    state.next_out = block.data();
    state.avail_out = block.size();
    result = inflate(&state, Z_NO_FLUSH);
    // Input that runs out before the end of the stream gives Z_BUF_ERROR, which is caught here and
    // so can't keep the loop running.
    if (result != Z_OK && result != Z_STREAM_END) {
      throw Error("the reply is no zlib stream: {0}", state.msg ? state.msg : "it ends too soon");
    }
    text += AsText(std::span(block).first(block.size() - state.avail_out));
    // Tested after each block, so the text passes the limit by at most 1024 bytes before this
    // throws.
    if (text.size() > c_MaxInflated) throw Error("the reply inflates to more than {0} bytes", c_MaxInflated);
  }
  return text;
}

std::optional<std::string> ConvertCharset(std::string_view text, const std::string& from,
                                          const std::string& to) {
  if (from.empty() || to.empty()) return std::nullopt;
  const iconv_t converter = iconv_open(to.c_str(), from.c_str());
  // iconv_open reports failure as -1, not as null.
  if (reinterpret_cast<intptr_t>(converter) == -1) return std::nullopt;
  // No character set takes more than four bytes for one, besides a byte-order mark.
  std::string source(text), result(4 * text.size() + 4, 0);
  char* in = source.data();
  char* out = result.data();
  size_t inLeft = source.size(), outLeft = result.size();
  // An invalid sequence, a character cut off at the end and a full output buffer all give -1.
  // iconv lowers `outLeft` as it writes, which yields the length of the result below.
  const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
  iconv_close(converter);
  return converted ? std::optional(result.substr(0, result.size() - outLeft)) : std::nullopt;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each three bytes begun, plus the NUL that EVP_EncodeBlock appends: 4 bytes
  // need 8 + 1. The resize then drops the NUL.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), AsBytes(bytes).data(), Count(bytes)));
  return std::string(AsText(text));
}

std::optional<std::string> FromBase64(std::string_view text) {
  text = Trim(text);
  // EVP_DecodeBlock counts each "=" as a zero byte of output: "TWE=" gives a size of 3 and a
  // padding of 1, hence the two bytes "Ma". Without "=" the min turns npos into a padding of 0.
  const size_t padding = text.size() - std::min(text.find('='), text.size());
  Bytes bytes(text.size() + 1);
  const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), Count(text));
  if (size < 0 || padding > 2 || std::cmp_less(size, padding)) return std::nullopt;
  return std::string(AsText(std::span(bytes).first(size - padding)));
}

}  // namespace waystone
