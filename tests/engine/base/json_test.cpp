/*
 * Tests the JSON helpers: parsing that refuses trailing text, printing that matches nlohmann::json
 * byte for byte, and list walks whose errors name the item. For printing, the library's dump is
 * the reference, and each value goes through PrintJson whole, through JsonWriter piece by piece,
 * and as an item in an open list. ErrorOf turns a thrown exception into its message, so the tests
 * can compare texts.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/base/error.h"

namespace waystone {
namespace {

// Empty text means that nothing was thrown, so a comparison with a message also fails when the
// error is missing.
std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

TEST(ParseJson, RefusesTextAfterTheValueAndNamesItsPlace) {
  using namespace std::string_literals;
  // The `s` suffix keeps the length of the literal; as plain C strings these texts would end at
  // their first \0. Lines and columns count from 1: the first value is 13 characters long, so what
  // follows stands in column 14.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"nodes\": []}\0garbage"s, "parse error at line 1, column 14: text after the value"},
      {"[1,\n 2]\n\0"s, "parse error at line 3, column 1: text after the value"},
      {"123\0"s, "parse error at line 1, column 4: text after the value"},
      {"[\"a\0b\"]"s, "parse error at line 1, column 4: syntax error"},
      {"{} x", "parse error at line 1, column 4: syntax error"},
  };
  for (const auto& [text, message] : cases)
    EXPECT_THAT(ErrorOf([&] { ParseJson(text); }), testing::HasSubstr(message));
  // Blanks, tabs and line ends round the value are no text and stay allowed.
  EXPECT_EQ(ParseJson(" {\"nodes\": []}\n\t "), Json::parse(R"({"nodes": []})"));
}

/// Gives the writer the value piece by piece, as a caller that walks its own data would.
void WriteByPieces(JsonWriter& out, const Json& json) {
  switch (json.type()) {
    case Json::value_t::object:
      out.BeginObject();
      for (const auto& [key, value] : json.items()) {
        // The key must be given just before its value, which may itself open an object or a list.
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
      // Signed and unsigned are kept apart because neither type holds the other's whole range: the
      // cases include the lowest int64_t and the highest uint64_t.
      return out.Integer(json.get<int64_t>());
    case Json::value_t::number_unsigned:
      return out.Unsigned(json.get<uint64_t>());
    case Json::value_t::number_float:
      return out.Real(json.get<double>());
    // Binary values would land here too and come out as null, so the bytes at the end of the test
    // go through PrintJson alone.
    default:
      return out.Null();
  }
}

/// The library's own printer, whose bytes ours prints for the same value.
std::string LibraryText(const Json& json, bool indented) {
  // An indent of -1 puts everything on one line. The `replace` handler prints U+FFFD for broken
  // UTF-8, where the default would throw.
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

TEST(PrintJson, PrintsWhatTheLibraryPrintsWholeOrByPieces) {
  using namespace std::string_literals;
  const double c_Infinity = std::numeric_limits<double>::infinity();
  // The awkward values are deliberate: empty containers, the limits of the number types,
  // infinities and NaN, which the library prints as null, control characters, and UTF-8 that is
  // broken, cut or overlong.
  const Json cases[] = {
      Json::object(),
      Json::array(),
      nullptr,
      "",
      Json::parse(R"({"a": {}, "b": [], "c": [[], {}, [{}]], "d": {"e": {"f": [1, [2, [3]]]}}})"),
      {1, -1, 0, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()},
      {0.0, -0.0, 1.0, 0.1, 1e15, 1e16, 1e-4, 1e-5, 123456.789, -2.5e-300, 1.7976931348623157e308, c_Infinity,
       -c_Infinity, std::nan("")},
      {"quote \" back \\ slash /", "\b\f\n\r\t\x01\x1f\x7f", "ünïcödé 文字 😀", "bad \xff\xfe end",
       "cut \xe6\x96", "over\xc0\xaflong", "surrogate \xed\xa0\x80", "nul \0 inside"s},
      Json::parse(R"({"ke\"y": true, "": false, "文": null, "list": [{"x": 1, "y": [true, "t"]}]})"),
      {{"bad key \xff", 1}},
  };
  for (const Json& json : cases) {
    for (const bool indented : {false, true}) {
      EXPECT_EQ(PrintJson(json, indented), LibraryText(json, indented)) << LibraryText(json, false);
      JsonWriter pieces(indented), whole(indented);
      WriteByPieces(pieces, json);
      EXPECT_EQ(pieces.text(), LibraryText(json, indented)) << LibraryText(json, false);
      // A whole value inside an open list takes that list's indent.
      whole.BeginList();
      whole.Value(json);
      // A further item shows that the writer still places the comma and indent rightly after a
      // whole value.
      whole.Integer(2);
      whole.EndList();
      EXPECT_EQ(whole.text(), LibraryText(Json::array({json, 2}), indented)) << LibraryText(json, false);
    }
  }
  // Bytes have no text of their own: they are printed as the library has them, where they stand.
  const Json bytes = {{"data", Json::binary({1, 2, 255}, 7)}, {"list", {Json::binary({})}}};
  for (const bool indented : {false, true})
    EXPECT_EQ(PrintJson(bytes, indented), LibraryText(bytes, indented));
}

TEST(ForEachIn, ReadsEveryItemAndNamesTheOneThatFails) {
  const auto sum = [](const char* text) {
    int total = 0;
    ForEachIn(ParseJson(text), "keys", [&](const Json& item) {
      // The message names no place; ForEachIn puts "keys[1]: " in front of it.
      if (!item.is_number_integer()) throw Error("{0} is no whole number", PrintJson(item));
      total += item.get<int>();
    });
    return total;
  };
  EXPECT_EQ(sum(R"({"keys": [1, 2, 3]})"), 6);
  // A missing member counts as an empty list, while one that is there but is no list is an error,
  // as the last check shows.
  EXPECT_EQ(sum(R"({"other": [1]})"), 0);
  EXPECT_EQ(ErrorOf([&] { sum(R"({"keys": [1, "two", 3]})"); }), "keys[1]: \"two\" is no whole number");
  EXPECT_EQ(ErrorOf([&] { sum(R"({"keys": {"a": 1}})"); }), "\"keys\" is no list");
}

TEST(ForEachAt, GivesEachItemItsPlaceAndLeavesErrorsAsThrown) {
  std::vector<std::string> places;
  // Here the visitor receives the place and words the error itself, so ForEachAt must not add the
  // place a second time.
  const auto visit = [&](const Json& item, const std::string& place) {
    places.push_back(place);
    if (item.is_string()) throw Error("{0}: a clip is an object", place);
  };
  ForEachAt(ParseJson("[{}, {}]"), "tracks[0].clips", visit);
  // Checked before the failing walks below, which add their own places to the same vector.
  EXPECT_THAT(places, testing::ElementsAre("tracks[0].clips[0]", "tracks[0].clips[1]"));
  EXPECT_EQ(ErrorOf([&] { ForEachAt(ParseJson(R"([{}, "x"])"), "tracks", visit); }),
            "tracks[1]: a clip is an object");
  // No item is reached, so the place is the list's own, without an index.
  EXPECT_EQ(ErrorOf([&] { ForEachAt(ParseJson("{}"), "tracks[0].clips", visit); }),
            "tracks[0].clips: expected a list");
}

}  // namespace
}  // namespace waystone
