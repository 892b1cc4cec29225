// Reads any text as JSON and writes what it read, whole and piece by piece, compact and indented:
// the text must be the JSON library's own for the value, and read back as the same value. The
// bytes themselves go in as a key and a text, malformed UTF-8 too, and must read back as text.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& text, const std::string& expected) {
  std::fprintf(stderr, "%s\n--- written\n%s\n--- expected\n%s\n", what, text.c_str(), expected.c_str());
  std::abort();
}

std::string LibraryText(const Json& json, bool indented) {
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

/// As a caller that walks its own data gives it to the writer.
void WriteByPieces(JsonWriter& out, const Json& json) {
  switch (json.type()) {
    case Json::value_t::object:
      out.BeginObject();
      for (const auto& [key, value] : json.items()) {
        out.Key(key);
        WriteByPieces(out, value);
      }
      return out.EndObject();
    case Json::value_t::array:
      out.BeginList();
      for (const Json& item : json) WriteByPieces(out, item);
      return out.EndList();
    case Json::value_t::string:
      return out.Text(json.get_ref<const std::string&>());
    case Json::value_t::boolean:
      return out.Bool(json.get<bool>());
    case Json::value_t::number_integer:
      return out.Integer(json.get<int64_t>());
    case Json::value_t::number_unsigned:
      return out.Unsigned(json.get<uint64_t>());
    case Json::value_t::number_float:
      return out.Real(json.get<double>());
    default:
      return out.Null();
  }
}

/// The value as text can hold it: a number too large for a double reads as an infinity, which is
/// written as null.
Json AsText(const Json& json) {
  if (json.is_number_float() && !std::isfinite(json.get<double>())) return nullptr;
  if (!json.is_structured()) return json;
  Json copy = json;
  for (auto& item : copy) item = AsText(item);
  return copy;
}

void WriteRead(const Json& json) {
  const Json expected = AsText(json);
  for (const bool indented : {false, true}) {
    const std::string library = LibraryText(json, indented);
    const std::string whole = PrintJson(json, indented);
    if (whole != library) Fail("the whole value differs from the library's text", whole, library);
    JsonWriter pieces(indented);
    WriteByPieces(pieces, json);
    if (pieces.text() != library)
      Fail("the value by pieces differs from the library's text", pieces.text(), library);
    if (ParseJson(whole) != expected)
      Fail("the text reads back as another value", whole, PrintJson(expected));
  }
}

/// Any bytes as a key and as a text: valid UTF-8 reads back as it was, and other bytes as the
/// library repairs them.
void WriteBytes(const std::string& bytes) {
  JsonWriter out(false);
  out.BeginObject();
  out.Key(bytes);
  out.Text(bytes);
  out.EndObject();
  const std::string expected =
      IsValidUtf8(bytes) ? bytes : Json::parse(LibraryText(bytes, false)).get<std::string>();
  const Json back = ParseJson(out.text());
  if (back.size() != 1 || back.begin().key() != expected || back.front() != expected)
    Fail("bytes do not read back as their text", out.text(), expected);
}

}  // namespace
}  // namespace waystone

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace waystone;
  const std::string text(reinterpret_cast<const char*>(data), size);
  WriteBytes(text);
  Json json;
  try {
    json = ParseJson(text);
  } catch (const std::exception&) {
    return 0;
  }
  WriteRead(json);
  return 0;
}
