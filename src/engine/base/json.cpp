#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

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

}  // namespace

Json ParseJson(std::string_view text) {
  RefuseDeepNesting(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& exception) {
    const std::string message = exception.what();
    throw Error(message.substr(message.find("] ") + 2));  // drops the library's error number
  }
}

std::string PrintJson(const Json& json, bool indented) {
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace waystone
