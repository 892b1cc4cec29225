/*
 * Prints a reflected value, given as a type description and an untyped address, in script syntax.
 * DefaultText picks the form by the kind of the type; optionals, lists, maps and the members of
 * records come back to it for each value they hold, so nested values follow the same rules.
 * Nothing is kept between calls.
 */
#include "tools/reference/default_text.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/reflect/handle.h"

namespace waystone {
namespace {

// The cast is unchecked: T must be the very type that the kind in DefaultText stands for.
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

/// The shortest text that reads back as the same number.
template <class T>
std::string NumberText(T number) {
  // std::to_chars would give "nan" and "inf", which are no number literals, so both are written as
  // expressions.
  if (std::isnan(number)) return "0/0";
  if (std::isinf(number)) return number > 0 ? "math.huge" : "-math.huge";
  // The shortest form of a double needs at most 24 characters, so the result's error code is not
  // looked at.
  std::array<char, 40> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  return {text.data(), end};
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char each : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(each);
    if (each == '"' || each == '\\') {
      quoted += {'\\', each};
    } else if (each == '\n') {
      quoted += "\\n";
    } else if (each == '\t') {
      quoted += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      quoted += Format("\\{0}", int{byte});
    } else {
      quoted += each;
    }
  }
  return quoted + '"';
}

std::string EnumeratorText(const TypeInfo& type, const void* value) {
  const int64_t number = type.LoadInteger(value);
  const ClassInfo& info = type.classInfo();
  for (const auto& [name, each] : info.enumerators) {
    if (each == number) return info.name + "." + name;
  }
  // A number that no enumerator has, such as a combination of flags, stays a number.
  return std::to_string(number);
}

std::string UnsignedText(const TypeInfo& type, const void* value) {
  const int64_t bits = type.LoadInteger(value);
  // LoadInteger gives a signed number, so the largest 64-bit value arrives as -1 and needs the
  // cast to print as 18446744073709551615.
  return type.size == sizeof(uint64_t) ? std::to_string(static_cast<uint64_t>(bits)) : std::to_string(bits);
}

/// Reads every element through the list's own operations, which take a mutable list.
std::string ListText(const TypeInfo& type, const void* value) {
  auto* list = const_cast<void*>(value);
  std::vector<std::string> elements;
  for (size_t i = 0; i < type.list->size(list); ++i)
    elements.push_back(DefaultText(*type.element, type.list->at(list, i)));
  return "{" + Join(elements, ", ") + "}";
}

// Keys stand in brackets because they may be of other kinds than names: {["a"] = 1}.
std::string MapText(const TypeInfo& type, const void* value) {
  std::vector<std::string> entries;
  type.map->forEach(const_cast<void*>(value), [&](const void* key, void* element) {
    entries.push_back(
        Format("[{0}] = {1}", DefaultText(*type.key, key), DefaultText(*type.element, element)));
  });
  return "{" + Join(entries, ", ") + "}";
}

/// A record as the table that scripts may pass for it.
std::string RecordText(const ClassInfo& info, const void* record) {
  // An object goes by its name alone, which also ends the descent into its members.
  if (info.isObject) return info.name;
  std::vector<std::string> members;
  const Instance instance{&info, const_cast<void*>(record)};
  for (const Member* member : info.stored) {
    member->Read(instance, [&](const void* field) {
      members.push_back(member->name + " = " + DefaultText(member->type(), field));
    });
  }
  // Without stored members the braces would read as an empty table, so the name is written as a
  // call.
  return members.empty() ? info.name + "()" : "{" + Join(members, ", ") + "}";
}

std::string InstanceText(const TypeInfo& type, const void* instance) {
  return instance ? RecordText(type.classInfo(), instance) : "nil";
}

}  // namespace

std::string DefaultText(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool:
      return As<bool>(value) ? "true" : "false";
    case Kind::Signed:
      return std::to_string(type.LoadInteger(value));
    case Kind::Unsigned:
      return UnsignedText(type, value);
    case Kind::Enum:
      return EnumeratorText(type, value);
    case Kind::Float:
      // The float overload keeps 0.1f as 0.1; widened to double it would print as
      // 0.10000000149011612.
      return NumberText(As<float>(value));
    case Kind::Double:
      return NumberText(As<double>(value));
    case Kind::Text:
      return Quoted(As<std::string>(value));
    case Kind::TextView:
      return Quoted(As<std::string_view>(value));
    case Kind::Path:
      return Quoted(As<std::filesystem::path>(value).generic_string());
    case Kind::Bytes:
      return Quoted(AsText(As<Bytes>(value)));
    case Kind::Optional:
      // An optional is read as a list of no or one element.
      return type.list->size(value) ? DefaultText(*type.element, type.list->at(const_cast<void*>(value), 0))
                                    : "nil";
    case Kind::List:
      return ListText(type, value);
    case Kind::Map:
      return MapText(type, value);
    case Kind::Record:
      return RecordText(type.classInfo(), value);
    case Kind::Shared:
      // What get returns lives until the statement ends, thus while the text is made.
      return InstanceText(type, type.shared->get(value).pointer.get());
    case Kind::Borrowed:
      // The value is itself a pointer, so it is loaded first and may be null.
      return InstanceText(type, As<void*>(value));
    case Kind::Handle:
    case Kind::Ref:
      return As<HandleBase>(value) ? "an object" : "nil";
    case Kind::Class:
      return As<const ClassInfo*>(value) ? As<const ClassInfo*>(value)->name : "nil";
    case Kind::Callback:
      return As<CallbackBase>(value) ? "a function" : "nil";
    case Kind::Event:
      return "an event";
    case Kind::Json:
      return PrintJson(As<Json>(value));
    case Kind::Script:
      return "a value";
  }
  // Every case above returns, so only a kind without a case gets here.
  throw Error("{0} has no text", type.cppName);
}

}  // namespace waystone
