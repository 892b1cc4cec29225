#pragma once

#include <string>
#include <string_view>

#include "engine/graph/node_graph.h"

namespace waystone {

/// How the behaviour-graph export writes values into Lua source. A text is Lua string content: escapes
/// that are already valid (a backslash before a line break included) stay as they are, so a text that
/// was fine before is written byte for byte as before, while a bare delimiter, a raw line break or a
/// backslash that starts no escape is escaped, so the file always loads. A record's `lauStr` is a Lua
/// expression and is written unchanged.
class NodeDataFormat {
 public:
  /// A pair of texts.
  struct StringToString {
    std::string str1;
    std::string str2;
  };
  /// A Lua expression, written as it is, and a text beside it.
  struct LuaObjectToString {
    std::string lauStr;
    std::string str2;
  };

  /// `tf` tabs, the text, a line feed.
  static void StringAppend(std::string& builder, std::string_view text, int tf);

  /// "''" for an empty text, otherwise the text in double quotes.
  static std::string stringFormat(std::string_view text);
  static std::string stringFormat(int number);
  static std::string stringFormat(bool flag);
  /// 7 significant digits at most, exponent form below 0.0001 and from ten million on.
  static std::string stringFormat(float number);
  static std::string stringFormat(Vector3 vector);
  static std::string stringFormat(Vector2 vector);
  /// {'str1','str2'}.
  static std::string stringFormat(const StringToString& pair);
  /// {lauStr,'str2'}, with nil for an empty expression.
  static std::string stringFormat(const LuaObjectToString& pair);
  /// {'str1','str2'} for a pair of texts, {lauStr,'str2'} for a Lua expression and its label; a
  /// record of neither kind adds nothing between its commas.
  static std::string stringFormat(const std::vector<NodeRecord>& records);
  /// By the value's kind, as the overloads above.
  static std::string stringFormat(const NodeValue& value);

  /// The body of a Lua text between `delimiter`s.
  static std::string Escaped(std::string_view text, char delimiter);

 private:
  static std::string RecordText(const NodeRecord& record);
};

}  // namespace waystone
