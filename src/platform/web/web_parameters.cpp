/*
 * Turns Lua tables into request parameters held as text, in a map whose order is the order of
 * sending and signing. FromTable takes plain strings and numbers; FromDictionary also takes
 * booleans and nested tables and marks where each value came from, which the signing code uses to
 * choose what to escape or leave out.
 */
#include "platform/web/web_parameters.h"

#include <algorithm>

#include "platform/web/web_sc_request.h"

namespace waystone {
namespace {

int Rank(char c) {
  const auto byte = static_cast<uint8_t>(c);
  if (c == '_') return 0;
  // Folds to lower case, so letters rank from 97 up, after the digits at 48 to 57.
  return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

bool IsText(const LuaValue& value) { return value.isString() || value.isNumber(); }

std::string NumberText(const LuaValue& number) {
  const auto text = number.As<std::string>();
  // An integer's text is kept because a double is exact only up to 2^53; 3.0 is no integer text
  // and goes through the double.
  return ParseInt64(text) ? text : ToText(number.As<double>());
}

}  // namespace

bool WebParameters::KeyOrder::operator()(const std::string& a, const std::string& b) const {
  // Lower-case letters have the higher codes.
  if (EqualsIgnoreCase(a, b)) return a > b;
  // Only keys that differ beyond case get here. Since the tie above is broken by code, "a" and "A"
  // are separate entries.
  return std::ranges::lexicographical_compare(a, b, {}, Rank, Rank);
}

WebParameters WebParameters::FromTable(const LuaValue& table) {
  WebParameters parameters;
  if (!table) return parameters;
  for (const auto& [key, value] : table.entries()) {
    // The number 1 and the string "1" give the same key, and emplace keeps whichever came first.
    if (IsText(key) && IsText(value))
      parameters.entries.emplace(key.As<std::string>(), value.As<std::string>());
  }
  return parameters;
}

WebParameters WebParameters::FromDictionary(const LuaValue& table) {
  WebParameters parameters;
  if (!table) return parameters;
  for (const auto& [key, value] : table.entries()) {
    if (!IsText(key)) continue;
    const auto add = [&](Value entry) {
      parameters.entries.emplace(key.As<std::string>(), std::move(entry));
    };
    if (value.isString()) add(value.As<std::string>());
    if (value.isNumber()) add({NumberText(value), Origin::Scalar});
    if (value.isBoolean()) add({ToText(value.As<bool>()), Origin::Scalar});
    // {b=2, a=1} becomes "a=1&b=2". Going through FromTable drops booleans and deeper tables
    // inside it.
    if (value.isTable()) add({WebSCRequest::GenUrlParam(FromTable(value)), Origin::Table});
  }
  return parameters;
}

}  // namespace waystone
