#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/reflect/type_of.h"

// The stored members of described classes: to and from JSON, and from one instance to another.
//
// A member that the JSON lacks, or holds as null, keeps its value; an optional one tells absent
// from empty. Enums are read by name or number and written by number. A small value may be a list
// of its members in order ([1, 2, 3] for a vector), or its short form ("#ff8000" for a colour).
namespace waystone {

struct RecordOptions {
  /// Whether a member that the class does not store is an error. Authored content wants that;
  /// what servers send does not.
  bool refuseUnknownMembers = false;
  /// Finds the object that a text names where a Handle or Ref to `wanted` is stored, or throws.
  std::function<Ref<Object>(std::string_view reference, const ClassInfo& wanted)> resolve;
};

// An Error names the place: "items[2].color: expected ...".
void ReadRecord(const Json& json, TypedValue value, const RecordOptions& options = {});
void ReadRecord(const Json& json, Object& object, const RecordOptions& options = {});
void ReadRecordText(std::string_view text, TypedValue value);

/// References to objects are written as null.
Json WriteRecord(TypedValue value);
std::string WriteRecordText(TypedValue value, bool indented);

template <class T>
  requires(!std::is_base_of_v<Object, T> && !std::is_same_v<T, TypedValue>)
void ReadRecord(const Json& json, T& record, const RecordOptions& options = {}) {
  ReadRecord(json, detail::Typed(record), options);
}

/// For a described class, or a list or map of them. Throws on malformed text.
template <class T>
T FromJson(std::string_view text) {
  T record{};
  ReadRecordText(text, detail::Typed(record));
  return record;
}

template <class T>
std::string ToJson(const T& record, bool indented = false) {
  return WriteRecordText(detail::Typed(record), indented);
}

/// Copies every stored member to another object of the class; shared records are copied too, not shared.
/// Each reference to an object, at any depth, is replaced by what `remap` gives for it.
void CopyStored(Object& from, Object& to, const std::function<Object*(Object*)>& remap);

}  // namespace waystone
