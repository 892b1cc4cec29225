#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "engine/base/error.h"
#include "engine/reflect/record.h"

namespace waystone {

/// Reads one member of a JSON object into `value`; false when it is absent. An error names the key.
template <class T>
bool ReadKey(const Json& json, std::string_view key, T& value, const RecordOptions& options = {true}) {
  const auto found = json.find(key);
  if (found == json.end()) return false;
  try {
    ReadRecord(*found, value, options);
  } catch (const Error& error) {
    throw Error("{0}: {1}", key, error.what());
  }
  return true;
}

}  // namespace waystone
