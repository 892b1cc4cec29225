#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace waystone {

/// Objects keep their members in the order written. A source file that looks inside a value
/// includes <nlohmann/json.hpp>; most need only the records of engine/reflect/record.h.
using Json = nlohmann::ordered_json;

/// Throws an Error that names line and column, also for anything but white space after the value, a
/// NUL byte too. Refuses nesting deep enough to exhaust the stack.
Json ParseJson(std::string_view text);
/// Compact, or indented for people, through a JsonWriter. Malformed UTF-8 is written as U+FFFD.
std::string PrintJson(const Json& json, bool indented = false);

/// Writes JSON text as it goes, with no tree behind it: the very text that PrintJson prints for the same
/// value, compact or indented, and that the JSON library prints. Open and close lists and objects in
/// order, and give each member of an object its Key before its value. One thread at a time.
///
///     JsonWriter out(false);
///     out.BeginObject();
///     out.Key("tags"), out.BeginList(), out.Integer(3), out.EndList();
///     out.EndObject();  // out.text() == R"({"tags":[3]})"
class JsonWriter {
 public:
  explicit JsonWriter(bool indented);
  JsonWriter(const JsonWriter&) = delete;
  ~JsonWriter();

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginList() { Open('['); }
  void EndList() { Close(']'); }
  void Key(std::string_view name);

  void Null() { Word("null"); }
  void Bool(bool value) { Word(value ? "true" : "false"); }
  void Integer(int64_t value);
  void Unsigned(uint64_t value);
  /// Null when it is not finite, as PrintJson has it.
  void Real(double value);
  void Text(std::string_view text);
  /// A whole value, where it stands, walked member by member.
  void Value(const Json& json);

  const std::string& text() const { return m_Text; }
  std::string Take() { return std::move(m_Text); }

 private:
  class Library;

  void Open(char bracket);
  void Close(char bracket);
  void Word(std::string_view word) {
    Separate();
    m_Text += word;
  }
  /// What goes before a value or key: a comma after an earlier one, and the line and indent.
  void Separate() {
    if (std::exchange(m_AfterKey, false)) return;
    if (m_Depth > 0 && !std::exchange(m_Empty, false)) m_Text += ',';
    if (m_Indented && m_Depth > 0) NewLine();
  }
  void NewLine();
  void Quote(std::string_view text);
  /// Valid UTF-8, without its quotes.
  void Escape(std::string_view text);
  Library& library();

  std::string m_Text;
  std::unique_ptr<Library> m_Library;
  int m_Depth = 0;
  const bool m_Indented;
  /// Whether the list or object open last holds nothing yet.
  bool m_Empty = true;
  bool m_AfterKey = false;
};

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
