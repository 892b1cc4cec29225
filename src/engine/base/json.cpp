#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace waystone {

Json ParseJson(std::string_view text) {
  static constexpr int c_MaxDepth = 200;
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > c_MaxDepth) throw Error("JSON nested deeper than {0} levels", c_MaxDepth);
      return true;
    });
  } catch (const Json::exception& exception) {
    const std::string message = exception.what();
    throw Error(message.substr(message.find("] ") + 2));  // drops the library's error number
  }
}

std::string PrintJson(const Json& json, bool indented) {
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace waystone
