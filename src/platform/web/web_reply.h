#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace waystone {

/// A reply of the publisher's web API: {"code": 0, "data": {...}}.
struct WebReply {
  /// Never throws: a text that is not such a reply is a failure.
  static WebReply Parse(std::string_view text);

  /// -1 without a "code" that is an integer or spells one.
  int code = -1;
  /// Set only on success: the code is 0 and "data" is an object.
  std::shared_ptr<const Json> data;
};

/// A member of a JSON object as text; empty when it is missing or null.
std::string MemberText(const Json& object, const std::string& key);

}  // namespace waystone
