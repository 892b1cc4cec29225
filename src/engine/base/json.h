#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace waystone {

/// Objects keep their members in the order written. A source file that looks inside a value
/// includes <nlohmann/json.hpp>; most need only the records of engine/reflect/record.h.
using Json = nlohmann::ordered_json;

/// Throws an Error that names line and column, also for anything but white space after the value, a
/// NUL byte too. Refuses nesting deep enough to exhaust the stack.
Json ParseJson(std::string_view text);
/// Compact, or indented for people. Malformed UTF-8 is written as U+FFFD.
std::string PrintJson(const Json& json, bool indented = false);

/// Reads the list under `name` in the object `json` item by item, and names the item in what
/// `each` throws: "events[2]: ...". Nothing is read when there is no such key; "\"events\" is no
/// list" when it holds anything else.
void ForEachIn(const Json& json, std::string_view name, const std::function<void(const Json& item)>& each);
/// For a reader that names the places of nested items itself: `each` gets every item of `list`
/// with its place, "tracks[0].clips[2]", and what it throws passes unchanged; "tracks[0].clips:
/// expected a list" when `list` is no list.
void ForEachAt(const Json& list, const std::string& place,
               const std::function<void(const Json& item, const std::string& place)>& each);

}  // namespace waystone
