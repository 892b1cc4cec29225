#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encodings that the web API's texts come in.
namespace waystone {

/// Decodes "%XX", and turns "+" into a space.
std::string UrlUnescape(std::string_view text);
/// Resolves "\uXXXX", "\xXX", "\n" and its like, and a backslash before punctuation. One before
/// any other letter, a digit or "_" stays as it is.
std::string BackslashUnescape(std::string_view text);

/// Throws unless `stream` is a whole zlib stream.
std::string Inflate(std::string_view stream);
/// Nothing for a character set that is not known, or text that does not fit it.
std::optional<std::string> ConvertCharset(std::string_view text, const std::string& from,
                                          const std::string& to);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace waystone
