#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace waystone {
namespace {

// Ahead of the parser: with a callback that could check this, it takes quadratic time over a list.
void RefuseDeepNesting(std::string_view text) {
  static constexpr int c_MaxDepth = 200;
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inText = !inText;
    if (inText) {
      i += c == '\\';
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > c_MaxDepth) {
      throw Error("JSON nested deeper than {0} levels", c_MaxDepth);
    }
  }
}

// The parser takes a NUL byte for the end of the text. JSON has none outside escapes, and one inside a
// string is refused there, so after a value that parsed, the first NUL begins text after it.
void RefuseTextAfterNul(std::string_view text) {
  const size_t end = text.find('\0');
  if (end == std::string_view::npos) return;
  const std::string_view before = text.substr(0, end);
  const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
  throw Error("parse error at line {0}, column {1}: text after the value",
              std::count(before.begin(), before.end(), '\n') + 1, end - lineStart + 1);
}

}  // namespace

Json ParseJson(std::string_view text) {
  RefuseDeepNesting(text);
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& exception) {
    const std::string message = exception.what();
    throw Error(message.substr(message.find("] ") + 2));  // drops the library's error number
  }
  RefuseTextAfterNul(text);
  return json;
}

std::string PrintJson(const Json& json, bool indented) {
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void ForEachIn(const Json& json, std::string_view name, const std::function<void(const Json& item)>& each) {
  if (!json.contains(name)) return;
  const Json& list = json[name];
  if (!list.is_array()) throw Error("\"{0}\" is no list", name);
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      each(list[i]);
    } catch (const std::exception& error) {
      throw Error("{0}[{1}]: {2}", name, i, error.what());
    }
  }
}

void ForEachAt(const Json& list, const std::string& place,
               const std::function<void(const Json& item, const std::string& place)>& each) {
  if (!list.is_array()) throw Error("{0}: expected a list", place);
  for (size_t i = 0; i < list.size(); ++i) each(list[i], Format("{0}[{1}]", place, i));
}

}  // namespace waystone
