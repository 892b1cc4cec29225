#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace waystone {

/// Objects keep their members in the order written. A source file that looks inside a value
/// includes <nlohmann/json.hpp>; most need only the records of engine/reflect/record.h.
using Json = nlohmann::ordered_json;

/// Throws an Error that names line and column. Refuses nesting deep enough to exhaust the stack.
Json ParseJson(std::string_view text);
/// Compact, or indented for people. Malformed UTF-8 is written as U+FFFD.
std::string PrintJson(const Json& json, bool indented = false);

}  // namespace waystone
