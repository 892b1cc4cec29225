#pragma once

#include <functional>
#include <string>

#include "engine/reflect/class_info.h"

namespace waystone {

/// How a class is named where a type mentions it.
using ClassNamer = std::function<std::string(const ClassInfo& info)>;

/// A type as scripts see it: "integer", "list of string", "Vector3 or nil". Classes and enums
/// go by their bare name unless `nameClass` says otherwise. Any thread; allocates.
std::string ScriptTypeName(const TypeInfo& type, const ClassNamer& nameClass = {});

}  // namespace waystone
