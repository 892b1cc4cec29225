/*
 * Converts described values to and from JSON by switching on the Kind of their TypeInfo and
 * recursing into members, elements and entries through that type's own access functions. Reader
 * fills the target in place and tracks a path, which Locating puts in front of an Error. Writing
 * has two routes: free functions that build a Json tree, and TextWriter, which emits text directly
 * and remembers where the members of a class lie. Both routes have to agree on the form of each
 * Kind, and TextWriter hands maps with unusual keys to the tree. The public functions at the end
 * reach the Registry before they walk a type.
 */
#include "engine/reflect/record.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstddef>
#include <vector>

#include "engine/base/error.h"

namespace waystone {
namespace {

using detail::Cast;

/// Reads JSON into values, keeping track of where it is for the sake of errors.
class Reader {
 public:
  // Keeps a reference to the options, so they must outlive the Reader; the ReadRecord functions
  // hold it as a local for that reason.
  explicit Reader(const RecordOptions& options) : m_Options(options) { Registry::Instance(); }

  void Locating(auto read) {
    try {
      read();
    } catch (const Error& error) {
      // With no step taken the message has no place to name and passes unchanged. Otherwise the
      // path ".items[2].color" loses its first dot, since starts_with gives 1 as the start of the
      // substr; "[2].color", from a list at the top, gives 0 and stays whole.
      if (m_Place.empty()) throw;
      throw Error("{0}: {1}", std::string_view(m_Place).substr(m_Place.starts_with('.')), error.what());
    }
  }

  void Read(const Json& json, const TypeInfo& type, void* value) {
    // A Json value is the exception because null is a value it can hold itself; for other kinds
    // null means "empty" or "leave as it is".
    if (json.is_null() && type.kind != Kind::Json) return ReadNull(type, value);
    switch (type.kind) {
      case Kind::Bool:
        Cast<bool>(value) = Expect(json, json.is_boolean(), "true or false").get<bool>();
        return;
      case Kind::Signed:
      case Kind::Unsigned:
      case Kind::Enum:
        return ReadInteger(json, type, value);
      case Kind::Float:
        Cast<float>(value) = static_cast<float>(ReadReal(json));
        return;
      case Kind::Double:
        Cast<double>(value) = ReadReal(json);
        return;
      case Kind::Text:
        Cast<std::string>(value) = ReadText(json);
        return;
      case Kind::Json:
        Cast<Json>(value) = json;
        return;
      case Kind::Optional:
        type.list->resize(value, 1);
        return Read(json, *type.element, type.list->at(value, 0));
      case Kind::List:
        return ReadList(json, type, value);
      case Kind::Map:
        return ReadMap(json, type, value);
      case Kind::Record:
        return ReadMembers(json, {&type.classInfo(), value});
      case Kind::Shared:
        return ReadShared(json, type, value);
      case Kind::Handle:
      case Kind::Ref:
        return ReadReference(json, type, value);
      default:
        throw Error("a {0} cannot be stored", type.cppName);
    }
  }

  void ReadMembers(const Json& json, Instance instance) {
    const ClassInfo& info = *instance.type;
    // A text given to a class without a short form falls through to the object check below, and is
    // refused there.
    if (json.is_string() && info.parse) {
      Expect(json, info.parse(ReadText(json), instance.address), info.name);
    } else if (json.is_array() && info.isValue) {
      // Fewer values than members are allowed: [1, 2] for a value of three members sets the first
      // two and leaves the third alone.
      Expect(json, json.size() <= info.stored.size(), Format("at most {0} values", info.stored.size()));
      for (size_t i = 0; i < json.size(); ++i) ReadMember(json[i], *info.stored[i], instance);
    } else {
      Expect(json, json.is_object(), info.name);
      if (m_Options.refuseUnknownMembers) RefuseUnknownMembers(json, info);
      // Walks the class and not the JSON, so members are set in their stored order whatever order
      // the JSON has, and those it lacks are never touched.
      for (const Member* member : info.stored) {
        if (const auto found = json.find(member->name); found != json.end())
          ReadMember(*found, *member, instance);
      }
    }
  }

 private:
  // Hands the JSON back so that a check and the conversion relying on it can be chained. The
  // message shows a plain value itself but only the type name of a list or object, which could be
  // long.
  static const Json& Expect(const Json& json, bool holds, std::string_view expected) {
    if (holds) return json;
    throw Error("expected {0}, found {1}", expected,
                json.is_structured() ? json.type_name() : PrintJson(json));
  }

  static const std::string& ReadText(const Json& json) {
    return Expect(json, json.is_string(), "a text").get_ref<const std::string&>();
  }

  static double ReadReal(const Json& json) {
    // The counterpart of WriteReal, which writes infinities as these two texts because JSON
    // numbers have none.
    if (json == "Infinity") return std::numeric_limits<double>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<double>::infinity();
    return Expect(json, json.is_number(), "a number").get<double>();
  }

  static void ReadInteger(const Json& json, const TypeInfo& type, void* value) {
    if (type.kind == Kind::Enum && json.is_string()) {
      const auto& enumerators = type.classInfo().enumerators;
      const auto found =
          std::ranges::find(enumerators, ReadText(json), [](const auto& each) { return each.first; });
      // Throws for an unknown name, so `found` is a real entry when it is used below.
      Expect(json, found != enumerators.end(), "a value of " + type.classInfo().name);
      type.StoreInteger(value, found->second);
      return;
    }
    // An unsigned JSON number above the int64_t maximum turns negative here: 18446744073709551615
    // becomes -1. `wrapped` tells it from a true -1, so that an unsigned target can take the first
    // and refuses the second, and a signed target does the reverse. StoreInteger has the last word
    // on whether the number fits.
    const auto number = Expect(json, json.is_number_integer(), "an integer").get<int64_t>();
    const bool wrapped = json.is_number_unsigned() && number < 0;
    const bool signFits = type.kind == Kind::Unsigned ? wrapped || number >= 0 : !wrapped;
    if (signFits && type.StoreInteger(value, number)) return;
    Expect(json, false, Format("an integer that fits {0}", type.cppName));
  }

  // Empties the kinds that have an empty state. For the rest, such as numbers, texts, lists and
  // records, nothing happens and the old value stays.
  static void ReadNull(const TypeInfo& type, void* value) {
    if (type.kind == Kind::Optional) type.list->resize(value, 0);
    if (type.kind == Kind::Shared) type.shared->set(value, nullptr);
    if (type.kind == Kind::Handle || type.kind == Kind::Ref) type.StoreObject(value, nullptr);
  }

  static void RefuseUnknownMembers(const Json& json, const ClassInfo& info) {
    for (const auto& item : json.items()) {
      const bool known =
          std::ranges::any_of(info.stored, [&](const Member* each) { return each->name == item.key(); });
      if (!known) throw Error("{0} stores no member \"{1}\"", info, item.key());
    }
  }

  // The step stays in the place when an error passes through.
  void Inside(std::string_view step, auto read) {
    // Cutting back to the old length, rather than removing the step, also works when the step was
    // built from a temporary text.
    const size_t length = m_Place.size();
    m_Place += step;
    read();
    m_Place.resize(length);
  }

  void ReadMember(const Json& json, const Member& member, Instance instance) {
    Inside("." + member.name,
           [&] { member.Edit(instance, [&](void* value) { Read(json, member.type(), value); }); });
  }

  void ReadList(const Json& json, const TypeInfo& type, void* list) {
    Expect(json, json.is_array(), "a list");
    // A list that can grow is emptied first, so that no old element shows through where the JSON
    // omits a member. One without `resize` has a fixed length: the JSON must match it exactly, and
    // its elements are read over what they held.
    if (type.list->resize) {
      type.list->resize(list, 0);
      type.list->resize(list, json.size());
    }
    Expect(json, json.size() == type.list->size(list), Format("a list of {0}", type.list->size(list)));
    for (size_t i = 0; i < json.size(); ++i) {
      Inside(Format("[{0}]", i), [&] { Read(json[i], *type.element, type.list->at(list, i)); });
    }
  }

  void ReadMap(const Json& json, const TypeInfo& type, void* map) {
    Expect(json, json.is_object(), "an object");
    type.map->clear(map);
    // One key object serves for every entry; Read overwrites it before findOrAdd looks it up.
    const std::shared_ptr<void> key = type.key->New();
    for (const auto& item : json.items()) {
      Inside("." + item.key(), [&] {
        // JSON names are always text, so "7" is turned back into a number unless the map's keys
        // are texts themselves. What is no number stays text, which lets an enum key be given by
        // name. An enumerator's name and its number lead to the same entry, and the one met later
        // is read over the earlier.
        const auto number = type.key->kind == Kind::Text ? std::nullopt : ParseInt64(item.key());
        Read(number ? Json(*number) : Json(item.key()), *type.key, key.get());
        Read(item.value(), *type.element, type.map->findOrAdd(map, key.get()));
      });
    }
  }

  void ReadShared(const Json& json, const TypeInfo& type, void* value) {
    // Reads into a new record and swaps it in at the end. Other holders of the old record see no
    // change, a failed read leaves the old pointer in place, and omitted members get the new
    // record's values, not the old ones.
    const std::shared_ptr<void> record = type.classInfo().recordType->New();
    ReadMembers(json, {&type.classInfo(), record.get()});
    type.shared->set(value, record);
  }

  void ReadReference(const Json& json, const TypeInfo& type, void* value) const {
    if (!m_Options.resolve) throw Error("a reference cannot be stored here");
    // Held as a Ref until StoreObject is done, so an asset with no other Ref does not end in
    // between. A null result is accepted and stored as an empty reference.
    const Ref<Object> object = m_Options.resolve(ReadText(json), type.classInfo());
    Expect(json, !object || object->type().IsA(type.classInfo()), "a " + type.classInfo().name);
    type.StoreObject(value, object.Get());
  }

  const RecordOptions& m_Options;
  std::string m_Place;
};

// Declared early because the functions for members, lists and maps call back into it. It takes a
// plain pointer for reading too, hence the const_casts at its callers.
Json Write(const TypeInfo& type, void* value);

/// With the digits that the number's own type needs: 0.1f is 0.1, not 0.10000000149. A double's
/// shortest digits read back as itself.
double Widened(std::floating_point auto number) {
  if constexpr (std::is_same_v<decltype(number), double>) {
    return number;
  } else {
    // Ample room: the shortest digits of a float take at most 15 characters, as in
    // "-1.17549435e-38".
    std::array<char, 32> digits{};
    double widened = 0;
    std::from_chars(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr, widened);
    return widened;
  }
}

Json WriteReal(std::floating_point auto number) {
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return Widened(number);
}

Json WriteMembers(Instance instance) {
  Json json = Json::object();
  for (const Member* member : instance.type->stored) {
    member->Read(instance, [&](const void* value) {
      const TypeInfo& type = member->type();
      // Only a member can be left out. An empty optional inside a list or map is written as null,
      // since its position or key must remain.
      const bool absent = type.kind == Kind::Optional && type.list->size(value) == 0;
      if (!absent) json[member->name] = Write(type, const_cast<void*>(value));
    });
  }
  return json;
}

Json WriteList(const TypeInfo& type, void* list) {
  Json json = Json::array();
  for (size_t i = 0; i < type.list->size(list); ++i)
    json.push_back(Write(*type.element, type.list->at(list, i)));
  return json;
}

Json WriteMap(const TypeInfo& type, void* map) {
  Json json = Json::object();
  type.map->forEach(map, [&](const void* key, void* value) {
    const Json name = Write(*type.key, const_cast<void*>(key));
    // A key that is not text is named by its printed JSON: 7 becomes "7" and true becomes "true".
    // If two keys print alike, the later one replaces the earlier.
    json[name.is_string() ? name.get<std::string>() : name.dump()] = Write(*type.element, value);
  });
  return json;
}

Json Write(const TypeInfo& type, void* value) {
  switch (type.kind) {
    case Kind::Bool:
      return Cast<bool>(value);
    case Kind::Signed:
    case Kind::Enum:
      return type.LoadInteger(value);
    case Kind::Unsigned:
      // LoadInteger gives signed 64 bits; the cast brings back large values, so that -1 is written
      // as 18446744073709551615.
      return static_cast<uint64_t>(type.LoadInteger(value));
    case Kind::Float:
      return WriteReal(Cast<float>(value));
    case Kind::Double:
      return WriteReal(Cast<double>(value));
    case Kind::Text:
      return Cast<std::string>(value);
    case Kind::Json:
      return Cast<Json>(value);
    case Kind::Optional:
      return type.list->size(value) > 0 ? Write(*type.element, type.list->at(value, 0)) : Json();
    case Kind::List:
      return WriteList(type, value);
    case Kind::Map:
      return WriteMap(type, value);
    case Kind::Record:
      return WriteMembers({&type.classInfo(), value});
    case Kind::Shared: {
      // The local shared_ptr keeps the record alive while its members are written.
      const std::shared_ptr<void> record = type.shared->get(value).pointer;
      return record ? WriteMembers({&type.classInfo(), record.get()}) : Json();
    }
    case Kind::Handle:
    case Kind::Ref:
      return nullptr;
    default:
      throw Error("a {0} cannot be stored", type.cppName);
  }
}

/// Writes the text as it walks the values: what printing the tree that Write builds gives, byte for
/// byte, with no tree in between.
class TextWriter {
 public:
  explicit TextWriter(bool indented) : m_Out(indented) {}

  std::string Take() { return m_Out.Take(); }

  // Follows the tree-building Write case by case. A change to the form of a kind there has to be
  // made here as well.
  void Write(const TypeInfo& type, void* value) {
    switch (type.kind) {
      case Kind::Bool:
        return m_Out.Bool(Cast<bool>(value));
      case Kind::Signed:
      case Kind::Enum:
        return m_Out.Integer(type.LoadInteger(value));
      case Kind::Unsigned:
        return m_Out.Unsigned(static_cast<uint64_t>(type.LoadInteger(value)));
      case Kind::Float:
        return WriteNumber(Cast<float>(value));
      case Kind::Double:
        return WriteNumber(Cast<double>(value));
      case Kind::Text:
        return m_Out.Text(Cast<std::string>(value));
      case Kind::Json:
        return m_Out.Value(Cast<Json>(value));
      case Kind::Optional:
        return type.list->size(value) > 0 ? Write(*type.element, type.list->at(value, 0)) : m_Out.Null();
      case Kind::List:
        return WriteList(type, value);
      case Kind::Map:
        return WriteMap(type, value);
      case Kind::Record:
        return WriteMembers({&type.classInfo(), value});
      case Kind::Shared: {
        const std::shared_ptr<void> record = type.shared->get(value).pointer;
        return record ? WriteMembers({&type.classInfo(), record.get()}) : m_Out.Null();
      }
      case Kind::Handle:
      case Kind::Ref:
        return m_Out.Null();
      default:
        throw Error("a {0} cannot be stored", type.cppName);
    }
  }

 private:
  void WriteNumber(std::floating_point auto number) {
    if (std::isinf(number)) return m_Out.Text(number > 0 ? "Infinity" : "-Infinity");
    m_Out.Real(Widened(number));
  }

  /// A stored member as the writer reaches it: a field at its distance from the start of the
  /// instance, which is the same in every instance of the class as no described record inherits
  /// virtually, or a property through its getter.
  struct StoredField {
    const Member* member;
    const TypeInfo* type;
    ptrdiff_t offset;
  };

  /// The stored members of one class, at `first` in m_Fields.
  struct StoredLayout {
    const ClassInfo* type;
    // An index and not a pointer, because m_Fields may move its storage as further classes are
    // added.
    size_t first;
    size_t count;
  };

  void WriteMembers(Instance instance) { WriteFields(LayoutOf(instance), instance); }

  void WriteFields(const StoredLayout& layout, Instance instance) {
    m_Out.BeginObject();
    // By index: a nested record that is met first adds its own fields, which may move these.
    for (size_t i = layout.first; i < layout.first + layout.count; ++i) {
      // A copy, which stays valid when writing a nested record makes m_Fields grow.
      const StoredField field = m_Fields[i];
      if (field.member->isField) {
        WriteMember(field, static_cast<char*>(instance.address) + field.offset);
      } else {
        field.member->Read(instance,
                           [&](const void* value) { WriteMember(field, const_cast<void*>(value)); });
      }
    }
    m_Out.EndObject();
  }

  void WriteMember(const StoredField& field, void* value) {
    const TypeInfo& type = *field.type;
    if (type.kind == Kind::Optional && type.list->size(value) == 0) return;
    m_Out.Key(field.member->name);
    Write(type, value);
  }

  // Worked out from the first instance of each class that the write meets. A record rarely holds
  // more than a few classes, so a plain search finds them soonest.
  StoredLayout LayoutOf(Instance instance) {
    // Returned by value for a like reason: a nested class may make m_Layouts grow while the caller
    // still uses its layout.
    for (const StoredLayout& layout : m_Layouts) {
      if (layout.type == instance.type) return layout;
    }
    // The loop below adds this class's fields without writing any value, so they lie side by side.
    // If the first class met has 3 stored members and a nested one has 2, their layouts are {0, 3}
    // and {3, 2}.
    const StoredLayout layout{instance.type, m_Fields.size(), instance.type->stored.size()};
    for (const Member* member : instance.type->stored) {
      const ptrdiff_t offset = member->isField ? static_cast<char*>(member->AddressIn(instance)) -
                                                     static_cast<char*>(instance.address)
                                               : 0;
      m_Fields.push_back({member, &member->type(), offset});
    }
    m_Layouts.push_back(layout);
    return layout;
  }

  void WriteList(const TypeInfo& type, void* list) {
    m_Out.BeginList();
    const size_t count = type.list->size(list);
    // The elements share one class, so its layout is looked up once for the whole list. Working it
    // out needs a real instance, the first element, which is why an empty list takes the other
    // branch.
    if (type.element->kind == Kind::Record && count > 0) {
      const ClassInfo& info = type.element->classInfo();
      const StoredLayout layout = LayoutOf({&info, type.list->at(list, 0)});
      for (size_t i = 0; i < count; ++i) WriteFields(layout, {&info, type.list->at(list, i)});
    } else {
      for (size_t i = 0; i < count; ++i) Write(*type.element, type.list->at(list, i));
    }
    m_Out.EndList();
  }

  // Keys other than texts, whole numbers and truth values are rare, and could name two entries
  // alike: they take the tree, which keeps one of each name.
  void WriteMap(const TypeInfo& type, void* map) {
    const Kind key = type.key->kind;
    // Two Handle keys, for instance, would both be written as null and so both be named "null".
    // The call is qualified because a bare WriteMap would mean this member and not the free
    // function.
    if (key != Kind::Text && key != Kind::Signed && key != Kind::Unsigned && key != Kind::Enum &&
        key != Kind::Bool)
      return m_Out.Value(waystone::WriteMap(type, map));
    m_Out.BeginObject();
    type.map->forEach(map, [&](const void* name, void* value) {
      WriteKey(*type.key, name);
      Write(*type.element, value);
    });
    m_Out.EndObject();
  }

  void WriteKey(const TypeInfo& type, const void* name) {
    if (type.kind == Kind::Text) return m_Out.Key(Cast<std::string>(name));
    if (type.kind == Kind::Bool) return m_Out.Key(Cast<bool>(name) ? "true" : "false");
    const int64_t number = type.LoadInteger(name);
    // The longest numbers, -9223372036854775808 and 18446744073709551615, take 20 characters each.
    std::array<char, 24> digits{};
    const char* end = type.kind == Kind::Unsigned
                          ? std::to_chars(digits.begin(), digits.end(), static_cast<uint64_t>(number)).ptr
                          : std::to_chars(digits.begin(), digits.end(), number).ptr;
    m_Out.Key({digits.data(), end});
  }

  JsonWriter m_Out;
  std::vector<StoredLayout> m_Layouts;
  std::vector<StoredField> m_Fields;
};

}  // namespace

// The target is filled as the JSON is walked: after an Error, what was read before it stays
// changed.
void ReadRecord(const Json& json, TypedValue value, const RecordOptions& options) {
  Reader reader(options);
  reader.Locating([&] { reader.Read(json, *value.type, value.address); });
}

// Goes by the object's run-time class, so members of a derived class are read through a base
// reference too. It skips Read and its handling of null: a null here is an Error and does not
// leave the object as it is.
void ReadRecord(const Json& json, Object& object, const RecordOptions& options) {
  Reader reader(options);
  reader.Locating([&] { reader.ReadMembers(json, {&object.type(), &object}); });
}

// Uses the default options: unknown members are passed over, and a reference given as text is an
// Error, as there is no `resolve`; a null one is still accepted. Parsing happens before Locating,
// so an error in the text itself gets no member path.
void ReadRecordText(std::string_view text, TypedValue value) { ReadRecord(ParseJson(text), value); }

Json WriteRecord(TypedValue value) {
  Registry::Instance();
  return Write(*value.type, value.address);
}

// The writer, and with it the layouts it has worked out, lasts for this one call.
std::string WriteRecordText(TypedValue value, bool indented) {
  Registry::Instance();
  TextWriter writer(indented);
  writer.Write(*value.type, value.address);
  return writer.Take();
}

}  // namespace waystone
