/*
 * Escapes and joins parameters and signs the result. GenUrlParam, GenSCParameters and
 * GenImageParameters walk the entries in the map's own order, skip empty values and differ in
 * their separators and in what they leave out. The signed form is "a=1&b=2" throughout, after
 * escaping, so any change to escaping or order changes the signatures too.
 */
#include <algorithm>

#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "engine/base/digest.h"
#include "platform/web/web_sc_request.h"

namespace waystone {
namespace {

bool IsFiltered(std::string_view portType, std::string_view portName) {
  return portType == "order" || portName == "feed_back" || portName == "report" ||
         portName == "get_my_question";
}

bool IsRemoved(char32_t c) {
  constexpr std::u32string_view c_Removed = U"<>=*/ \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return c_Removed.find(c) != c_Removed.npos || (c >= U'\u2000' && c <= U'\u200A');
}

/// In one pass: what a removal brings together stays.
std::string RemoveSpecials(std::string_view text) {
  // Works on code points because a space such as U+3000 takes several bytes in UTF-8 and would not
  // be found byte by byte.
  const std::u32string all = ToCodePoints(text);
  std::u32string kept;
  for (std::u32string_view rest = all; !rest.empty();) {
    // Matches capital hex digits alone. From "%3%3DD" the inner "%3D" goes and the outer
    // characters close up to "%3D", which is kept.
    const bool isRemovedEscape =
        rest.starts_with(U"%3D") || rest.starts_with(U"%3A") || rest.starts_with(U"%2F");
    if (!isRemovedEscape && !IsRemoved(rest.front())) kept += rest.front();
    rest.remove_prefix(isRemovedEscape ? 3 : 1);
  }
  return FromCodePoints(kept);
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string JoinPairs(const Pairs& pairs, char inside, char between) {
  std::vector<std::string> texts;
  for (const auto& [key, value] : pairs) texts.push_back(key + inside + value);
  return Join(texts, {&between, 1});
}

}  // namespace

std::string WebSCRequest::UrlEncode(char byte) {
  const bool isPlain = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= 'A' && byte <= 'Z') || byte == '.' || byte == '-' || byte == '_';
  // The cast keeps a byte above 127 from being printed as a negative number. A space gives "%20",
  // not a plus, and a two-byte letter gives two escapes, such as "%C3%A9".
  return isPlain ? std::string(1, byte) : Format("%{0:X2}", static_cast<uint8_t>(byte));
}

std::string WebSCRequest::EscapeURL(Text text, Text portType, Text portName) {
  std::string escaped;
  for (const char byte : IsFiltered(portType, portName) ? RemoveSpecials(text) : ValidUtf8(text))
    escaped += UrlEncode(byte);
  return escaped;
}

std::string WebSCRequest::GenUrlParam(const WebParameters& parameters) {
  Pairs pairs;
  for (const auto& [key, value] : parameters.entries) {
    if (value.text.empty()) continue;
    // A table's text was escaped when it was built; a second pass would turn its "%20" into
    // "%2520" and escape its "=" and "&".
    pairs.emplace_back(key,
                       value.origin == WebParameters::Origin::Table ? value.text : EscapeURL(value.text));
  }
  return JoinPairs(pairs, '=', '&');
}

// A key stays even when the removal leaves nothing of its value.
std::string WebSCRequest::GenSCParameters(const WebParameters& parameters, Text portType, Text portName) {
  Pairs pairs;
  for (const auto& [key, value] : parameters.entries) {
    // Emptiness is tested before filtering: on an order port a=" * " is sent as "/a/" and signed
    // as "a=".
    if (!value.text.empty()) pairs.emplace_back(key, EscapeURL(value.text, portType, portName));
  }
  // Path and signature come from the same pairs, once as "a/1/b/2" and once as "a=1&b=2".
  return Logged(Format("/{0}/{1}/{2}/sign/{3}", portType, portName, JoinPairs(pairs, '/', '/'),
                       Signature(JoinPairs(pairs, '=', '&'))));
}

std::string WebSCRequest::GenImageParameters(const WebParameters& parameters) {
  // Works on a copy, so the caller's parameters keep their numbers, booleans and tables. Numbers
  // that came through FromTable count as text and stay.
  WebParameters texts = parameters;
  std::erase_if(texts.entries,
                [](const auto& entry) { return entry.second.origin != WebParameters::Origin::Text; });
  const std::string query = GenUrlParam(texts);
  return Logged(query + "&sign=" + Signature(query));
}

std::string WebSCRequest::Signature(Text signedText) {
  // The key follows the text directly, without a separator.
  return Md5::Of(std::string(signedText) + XConfig::Required().m_RequestSigningKey);
}

// Hands the address back so that a call can be wrapped around an expression. The label in the log
// is the same for each caller.
std::string WebSCRequest::Logged(std::string address) {
  XLogger::DEBUG_Format("WebSCRequest::GenSCParameters. {0}", address);
  return address;
}

}  // namespace waystone
