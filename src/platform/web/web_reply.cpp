/*
 * Reads the web API's JSON replies into a code and an optional data object, with MemberText
 * turning members of differing types into text.
 */
#include "platform/web/web_reply.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {

WebReply WebReply::Parse(std::string_view text) {
  Json json;
  try {
    json = ParseJson(text);
  } catch (const Error&) {
    return {};
  }
  // Through MemberText both 0 and "0" count as success. Anything but an object has no members and
  // ends as -1.
  WebReply reply{ParseInt(MemberText(json, "code")).value_or(-1)};
  // The code is tested first because indexing an array or a plain value by key would throw; on an
  // object a missing "data" becomes null and fails the test.
  if (reply.code == 0 && json["data"].is_object())
    reply.data = std::make_shared<Json>(std::move(json["data"]));
  return reply;
}

std::string MemberText(const Json& object, const std::string& key) {
  const auto member = object.find(key);
  if (member == object.end() || member->is_null()) return "";
  if (member->is_boolean()) return ToText(member->get<bool>());
  if (member->is_number_float()) return ToText(member->get<double>());
  return member->is_string() ? member->get<std::string>() : PrintJson(*member);
}

}  // namespace waystone
