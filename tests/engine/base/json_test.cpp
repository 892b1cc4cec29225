#include "engine/base/json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace waystone {
namespace {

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
  const std::pair<std::string, const char*> cases[] = {
      {"{\"nodes\": []}\0garbage"s, "parse error at line 1, column 14: text after the value"},
      {"[1,\n 2]\n\0"s, "parse error at line 3, column 1: text after the value"},
      {"123\0"s, "parse error at line 1, column 4: text after the value"},
      {"[\"a\0b\"]"s, "parse error at line 1, column 4: syntax error"},
      {"{} x", "parse error at line 1, column 4: syntax error"},
  };
  for (const auto& [text, message] : cases)
    EXPECT_THAT(ErrorOf([&] { ParseJson(text); }), testing::HasSubstr(message));
  EXPECT_EQ(ParseJson(" {\"nodes\": []}\n\t "), Json::parse(R"({"nodes": []})"));
}

TEST(ForEachIn, ReadsEveryItemAndNamesTheOneThatFails) {
  const auto sum = [](const char* text) {
    int total = 0;
    ForEachIn(ParseJson(text), "keys", [&](const Json& item) {
      if (!item.is_number_integer()) throw Error("{0} is no whole number", PrintJson(item));
      total += item.get<int>();
    });
    return total;
  };
  EXPECT_EQ(sum(R"({"keys": [1, 2, 3]})"), 6);
  EXPECT_EQ(sum(R"({"other": [1]})"), 0);
  EXPECT_EQ(ErrorOf([&] { sum(R"({"keys": [1, "two", 3]})"); }), "keys[1]: \"two\" is no whole number");
  EXPECT_EQ(ErrorOf([&] { sum(R"({"keys": {"a": 1}})"); }), "\"keys\" is no list");
}

TEST(ForEachAt, GivesEachItemItsPlaceAndLeavesErrorsAsThrown) {
  std::vector<std::string> places;
  const auto visit = [&](const Json& item, const std::string& place) {
    places.push_back(place);
    if (item.is_string()) throw Error("{0}: a clip is an object", place);
  };
  ForEachAt(ParseJson("[{}, {}]"), "tracks[0].clips", visit);
  EXPECT_THAT(places, testing::ElementsAre("tracks[0].clips[0]", "tracks[0].clips[1]"));
  EXPECT_EQ(ErrorOf([&] { ForEachAt(ParseJson(R"([{}, "x"])"), "tracks", visit); }),
            "tracks[1]: a clip is an object");
  EXPECT_EQ(ErrorOf([&] { ForEachAt(ParseJson("{}"), "tracks[0].clips", visit); }),
            "tracks[0].clips: expected a list");
}

}  // namespace
}  // namespace waystone
