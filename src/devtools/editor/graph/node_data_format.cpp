/*
 * Turns the values of graph nodes into Lua source text. The overload for NodeValue visits the held
 * type and passes it to the matching overload; vectors build on the float form, and record lists
 * go through RecordText to one of the two pair forms. Quoted texts pass through Escaped, which
 * asks EscapeLength whether a backslash already starts a valid escape.
 */
#include "devtools/editor/graph/node_data_format.h"

#include <algorithm>

#include "engine/base/format.h"

namespace waystone {
namespace {

const std::string* FindText(const NodeRecord& record, std::string_view key) {
  const auto found = std::ranges::find(record, key, &NodeRecord::value_type::first);
  return found == record.end() ? nullptr : &found->second;
}

// Exactly these two keys, in either order; a record with a third key does not match.
bool IsRecordOf(const NodeRecord& record, std::string_view first, std::string_view second) {
  return record.size() == 2 && FindText(record, first) && FindText(record, second);
}

// The cast matters: std::isxdigit is undefined for the negative values that a signed char gives
// for bytes above 127.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The length of the valid escape that starts at the backslash at `at`, or 0.
size_t EscapeLength(std::string_view text, size_t at) {
  // A backslash at the very end starts no escape, so Escaped doubles it; left alone it would
  // swallow the closing quote.
  if (at + 1 >= text.size()) return 0;
  const char next = text[at + 1];
  // A backslash before a line break, in either order of CR and LF, is one escaped line break.
  if (next == '\n' || next == '\r') {
    const bool pair =
        at + 2 < text.size() && (text[at + 2] == '\n' || text[at + 2] == '\r') && text[at + 2] != next;
    return pair ? 3 : 2;
  }
  if (std::string_view("abfnrtv\\\"'z").find(next) != std::string_view::npos) return 2;
  if (next == 'x') return at + 3 < text.size() && IsHex(text[at + 2]) && IsHex(text[at + 3]) ? 4 : 0;
  if (IsDigit(next)) {
    // The length counts the backslash, so the loop takes up to three digits. "\065" gives 4, while
    // "\300" exceeds 255 and gives 0.
    size_t length = 1;
    int value = 0;
    while (length <= 3 && at + length < text.size() && IsDigit(text[at + length])) {
      value = value * 10 + (text[at + length] - '0');
      ++length;
    }
    return value <= 255 ? length : 0;
  }
  if (next == 'u' && at + 2 < text.size() && text[at + 2] == '{') {
    const size_t close = text.find('}', at + 3);
    if (close == std::string_view::npos || close == at + 3 || close - at - 3 > 8) return 0;
    const std::string_view digits = text.substr(at + 3, close - at - 3);
    return std::ranges::all_of(digits, IsHex) ? close - at + 1 : 0;
  }
  return 0;
}

}  // namespace

void NodeDataFormat::StringAppend(std::string& builder, std::string_view text, int tf) {
  // A negative count is raised to 0 first, as the cast to size_t would turn it into a huge one.
  builder.append(static_cast<size_t>(std::max(tf, 0)), '\t');
  builder.append(text);
  builder += '\n';
}

std::string NodeDataFormat::Escaped(std::string_view text, char delimiter) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      const size_t length = EscapeLength(text, i);
      if (length == 0) {
        out += "\\\\";
      } else {
        // A valid escape is copied whole, so the quote in an existing \" is not escaped a second
        // time. The loop's own increment accounts for the missing one in length - 1.
        out.append(text.substr(i, length));
        i += length - 1;
      }
    } else if (c == delimiter) {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

// Pass a string_view, not a literal: a const char* converts to bool by a standard conversion,
// which would choose the bool overload.
std::string NodeDataFormat::stringFormat(std::string_view text) {
  return text.empty() ? "''" : '"' + Escaped(text, '"') + '"';
}

std::string NodeDataFormat::stringFormat(int number) { return std::to_string(number); }

std::string NodeDataFormat::stringFormat(bool flag) { return flag ? "true" : "false"; }

std::string NodeDataFormat::stringFormat(float number) { return ToText(number); }

std::string NodeDataFormat::stringFormat(Vector3 vector) {
  return "{" + stringFormat(vector.x) + "," + stringFormat(vector.y) + "," + stringFormat(vector.z) + "}";
}

std::string NodeDataFormat::stringFormat(Vector2 vector) {
  return "{" + stringFormat(vector.x) + "," + stringFormat(vector.y) + "}";
}

std::string NodeDataFormat::stringFormat(const StringToString& pair) {
  return "{'" + Escaped(pair.str1, '\'') + "','" + Escaped(pair.str2, '\'') + "'}";
}

std::string NodeDataFormat::stringFormat(const LuaObjectToString& pair) {
  // The nil keeps the label in second place, where a bare leading comma would be a Lua syntax
  // error.
  return "{" + (pair.lauStr.empty() ? std::string("nil") : pair.lauStr) + ",'" + Escaped(pair.str2, '\'') +
         "'}";
}

std::string NodeDataFormat::RecordText(const NodeRecord& record) {
  // The two tests exclude each other, and each proves that both keys exist before FindText's
  // results are dereferenced. An empty result tells the list overload that the record is of
  // neither kind.
  if (IsRecordOf(record, "str1", "str2"))
    return stringFormat(StringToString{*FindText(record, "str1"), *FindText(record, "str2")});
  if (IsRecordOf(record, "lauStr", "str2"))
    return stringFormat(LuaObjectToString{*FindText(record, "lauStr"), *FindText(record, "str2")});
  return {};
}

std::string NodeDataFormat::stringFormat(const std::vector<NodeRecord>& records) {
  std::string text = "{";
  // With an unrecognised record in the middle of three the list reads {a,nil,b}; with it at the
  // end, {a,b,}.
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0) text += ',';
    const std::string item = RecordText(records[i]);
    // Lua takes a bare separator only at the end: an empty item before another holds its place as nil.
    text += item.empty() && i + 1 < records.size() ? "nil" : item;
  }
  return text + "}";
}

std::string NodeDataFormat::stringFormat(const NodeValue& value) {
  return std::visit(
      [](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // A std::string converts to string_view and to NodeValue alike, so the explicit view
        // settles which overload is meant.
        if constexpr (std::is_same_v<Held, std::string>)
          return stringFormat(std::string_view(held));
        else
          return stringFormat(held);
      },
      value);
}

}  // namespace waystone
