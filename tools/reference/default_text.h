#pragma once

#include <string>

#include "engine/reflect/class_info.h"

namespace waystone {

/// A value, most often the default of a parameter, as a script would write it: `true`, `0.5`,
/// `"idle"`, `QualityLevel.High`, `{x = 0, y = 1, z = 0}`, `nil`. Reads stored members only.
std::string DefaultText(const TypeInfo& type, const void* value);

}  // namespace waystone
