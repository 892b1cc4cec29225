/*
 * Spells a TypeInfo in the words of scripts, recursing through element and key types: an optional
 * list of strings becomes "list of string or nil".
 */
#include "engine/reflect/type_name.h"

#include "engine/base/format.h"

namespace waystone {

std::string ScriptTypeName(const TypeInfo& type, const ClassNamer& nameClass) {
  const auto element = [&](const TypeInfo* part) { return ScriptTypeName(*part, nameClass); };
  switch (type.kind) {
    case Kind::Bool:
      return "boolean";
    case Kind::Signed:
    case Kind::Unsigned:
      return "integer";
    case Kind::Float:
    case Kind::Double:
      return "number";
    case Kind::Text:
    case Kind::TextView:
    case Kind::Path:
    case Kind::Bytes:
      return "string";
    case Kind::Optional:
      return element(type.element) + " or nil";
    case Kind::List:
      return "list of " + element(type.element);
    case Kind::Map:
      return Format("map from {0} to {1}", element(type.key), element(type.element));
    case Kind::Class:
      return "class";
    case Kind::Callback:
      return "function";
    case Kind::Event:
      return "event";
    case Kind::Json:
    case Kind::Script:
      return "value";
    default:
      // The kinds left here refer to a class or enum through their slot. While that is null there
      // is no ClassInfo to ask, so the C++ name stands in. An empty `nameClass` tests false and
      // gives the bare name.
      if (!*type.classSlot) return std::string(type.cppName);
      return nameClass ? nameClass(type.classInfo()) : type.classInfo().name;
  }
}

}  // namespace waystone
