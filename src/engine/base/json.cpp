#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

// Ahead of the parser: with a callback that could check this, it takes quadratic time over a list.
void RefuseDeepNesting(std::string_view text) {
  static constexpr int c_MaxDepth = 200;
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inText = !inText;
    if (inText) {
      i += c == '\\';
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > c_MaxDepth) {
      throw Error("JSON nested deeper than {0} levels", c_MaxDepth);
    }
  }
}

// The parser takes a NUL byte for the end of the text. JSON has none outside escapes, and one inside a
// string is refused there, so after a value that parsed, the first NUL begins text after it.
void RefuseTextAfterNul(std::string_view text) {
  const size_t end = text.find('\0');
  if (end == std::string_view::npos) return;
  const std::string_view before = text.substr(0, end);
  const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
  throw Error("parse error at line {0}, column {1}: text after the value",
              std::count(before.begin(), before.end(), '\n') + 1, end - lineStart + 1);
}

}  // namespace

Json ParseJson(std::string_view text) {
  RefuseDeepNesting(text);
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& exception) {
    const std::string message = exception.what();
    throw Error(message.substr(message.find("] ") + 2));  // drops the library's error number
  }
  RefuseTextAfterNul(text);
  return json;
}

std::string PrintJson(const Json& json, bool indented) {
  JsonWriter out(indented);
  out.Value(json);
  return out.Take();
}

/// The library's own printer, for what it prints in its own way: text that is not valid UTF-8, and
/// the kinds that no JSON text holds. It writes straight into the writer's text.
class JsonWriter::Library {
 public:
  explicit Library(std::string& text)
      : m_Printer(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
                  Json::error_handler_t::replace) {}

  void Print(const Json& json, bool indented, int indent) {
    m_Printer.dump(json, indented, false, c_IndentStep, static_cast<unsigned>(indent));
  }

  static constexpr int c_IndentStep = 2;

 private:
  nlohmann::detail::serializer<Json> m_Printer;
};

JsonWriter::JsonWriter(bool indented) : m_Indented(indented) {}

JsonWriter::~JsonWriter() = default;

JsonWriter::Library& JsonWriter::library() {
  if (!m_Library) m_Library = std::make_unique<Library>(m_Text);
  return *m_Library;
}

void JsonWriter::Open(char bracket) {
  Separate();
  m_Text += bracket;
  ++m_Depth;
  m_Empty = true;
}

void JsonWriter::Close(char bracket) {
  if (m_Depth == 0) throw Error("JSON closed with nothing open");
  --m_Depth;
  if (m_Indented && !m_Empty) NewLine();
  m_Text += bracket;
  m_Empty = false;
}

void JsonWriter::NewLine() {
  m_Text += '\n';
  m_Text.append(static_cast<size_t>(m_Depth) * Library::c_IndentStep, ' ');
}

void JsonWriter::Key(std::string_view name) {
  Separate();
  Quote(name);
  m_Text += m_Indented ? ": " : ":";
  m_AfterKey = true;
}

void JsonWriter::Integer(int64_t value) {
  Separate();
  std::array<char, 24> digits;
  m_Text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
}

void JsonWriter::Unsigned(uint64_t value) {
  Separate();
  std::array<char, 24> digits;
  m_Text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
}

// The library's shortest digits that read back as the same number, "1.0" for a whole one.
void JsonWriter::Real(double value) {
  if (!std::isfinite(value)) return Null();
  Separate();
  std::array<char, 64> digits;
  m_Text.append(digits.data(),
                nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value));
}

void JsonWriter::Text(std::string_view text) {
  Separate();
  Quote(text);
}

void JsonWriter::Value(const Json& json) {
  switch (json.type()) {
    case Json::value_t::object:
      BeginObject();
      for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        Key(key);
        Value(value);
      }
      return EndObject();
    case Json::value_t::array:
      BeginList();
      for (const Json& item : json.get_ref<const Json::array_t&>()) Value(item);
      return EndList();
    case Json::value_t::string:
      return Text(json.get_ref<const std::string&>());
    case Json::value_t::boolean:
      return Bool(json.get<bool>());
    case Json::value_t::number_integer:
      return Integer(json.get<int64_t>());
    case Json::value_t::number_unsigned:
      return Unsigned(json.get<uint64_t>());
    case Json::value_t::number_float:
      return Real(json.get<double>());
    case Json::value_t::null:
      return Null();
    case Json::value_t::binary:
    case Json::value_t::discarded:
      // Bytes, and what a parse callback threw away: never read from text, and printed as the
      // library has them.
      Separate();
      return library().Print(json, m_Indented, m_Depth * Library::c_IndentStep);
  }
}

// Valid text goes as it is but for quotes, backslashes and control characters; the library
// replaces malformed bytes. Most text is plain ASCII, and takes one pass.
void JsonWriter::Quote(std::string_view text) {
  const auto plain = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
  };
  const size_t end = static_cast<size_t>(std::ranges::find_if_not(text, plain) - text.begin());
  if (end == text.size()) {
    m_Text += '"';
    m_Text += text;
    m_Text += '"';
    return;
  }
  if (!IsValidUtf8(text.substr(end))) return library().Print(Json(std::string(text)), false, 0);
  m_Text += '"';
  m_Text += text.substr(0, end);
  Escape(text.substr(end));
  m_Text += '"';
}

void JsonWriter::Escape(std::string_view text) {
  static constexpr std::string_view c_Hex = "0123456789abcdef";
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    m_Text += text.substr(plain, i - plain);
    plain = i + 1;
    m_Text += '\\';
    switch (c) {
      case '"':
      case '\\':
        m_Text += static_cast<char>(c);
        break;
      case '\b':
        m_Text += 'b';
        break;
      case '\t':
        m_Text += 't';
        break;
      case '\n':
        m_Text += 'n';
        break;
      case '\f':
        m_Text += 'f';
        break;
      case '\r':
        m_Text += 'r';
        break;
      default:
        m_Text += "u00";
        m_Text += c_Hex[c >> 4];
        m_Text += c_Hex[c & 0xF];
    }
  }
  m_Text += text.substr(plain);
}

void ForEachIn(const Json& json, std::string_view name, const std::function<void(const Json& item)>& each) {
  if (!json.contains(name)) return;
  const Json& list = json[name];
  if (!list.is_array()) throw Error("\"{0}\" is no list", name);
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      each(list[i]);
    } catch (const std::exception& error) {
      throw Error("{0}[{1}]: {2}", name, i, error.what());
    }
  }
}

void ForEachAt(const Json& list, const std::string& place,
               const std::function<void(const Json& item, const std::string& place)>& each) {
  if (!list.is_array()) throw Error("{0}: expected a list", place);
  for (size_t i = 0; i < list.size(); ++i) each(list[i], Format("{0}[{1}]", place, i));
}

}  // namespace waystone
