/*
 * Registers a few plain structs and checks how their members are written as JSON text and read
 * back. One test reads incomplete and loosely written input, one compares the directly written
 * text with the text printed from a record tree, and one checks that errors name the member at
 * fault. The initial values of `Everything` are the test data, so a further kind of member needs
 * both a value there and a line in the bindings before the comparison covers it.
 */
#include "engine/reflect/record.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <map>

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

// The initial values are part of the tests: a key that is null or left out must leave them
// standing, and 0.1 must be printed as written and not as the longer decimal of the nearest float.
struct Settings {
  int volume = 7;
  float ratio = 0.1f;
  std::optional<std::string> server;
  std::map<int, Color> palette;
  std::vector<Vector3> path;
  AnimationCurve curve;
};

// `Rare` is 5, so its value differs from its position in the list.
enum class Rarity { Common, Rare = 5 };

struct Labelled {
  std::string label;
};

// It is not registered, so nothing of it is written. Its one purpose is to take up room ahead of
// `Labelled` in `Marked`, which means that a pointer to a `Marked` must be adjusted to reach the
// label.
struct Padding {
  double unstored = 0;
};

/// Its described base lies after another one, away from the start of the instance.
struct Marked : Padding, Labelled {
  int mark = 0;
};

/// A member of every kind that a record stores.
struct Everything {
  bool flag = true;
  int8_t small = -8;
  // This and the next value lie at the ends of the 64-bit ranges, where a detour through a double
  // would lose digits.
  uint64_t large = std::numeric_limits<uint64_t>::max();
  int64_t least = std::numeric_limits<int64_t>::min();
  Rarity rarity = Rarity::Rare;
  // JSON has no infinities and no NaN: the infinities are written as strings and NaN as null. The
  // negative zero must keep its sign.
  std::vector<float> floats{0.1f,
                            -0.0f,
                            1e20f,
                            16777216.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::nanf("")};
  std::vector<double> doubles{1e15, 1e16, 1e-5, 123456.789, 2.0 / 3.0, std::nan("")};
  // These cover characters that need escapes, characters of several bytes, and the bytes ff and
  // c0, which valid UTF-8 never contains. Each of those two is written as the replacement
  // character.
  std::vector<std::string> texts{"", "\"quoted\" \\ \n\t\x01", "ünïcödé 文字", "bad \xff\xc0 bytes"};
  Json json = Json::parse(R"({"nested": {"list": [1, {"deep": []}], "empty": {}}})");
  std::optional<int> absent;
  std::optional<std::string> present = "here";
  // An unset optional that is a member can be left out, but one within a list has to keep its
  // place, or the 3 would move up.
  std::vector<std::optional<int>> gaps{1, std::nullopt, 3};
  std::map<int, Color> colours{{-3, Color::red}, {12, Color::white}};
  // A quote in a key needs escaping just as it does in a value.
  std::map<std::string, std::vector<int>> lists{{"b", {}}, {"a\"", {1, 2}}};
  // The keys of a JSON object are strings, so each of these key types has to be turned into text:
  // a bool becomes "false" or "true".
  std::map<Rarity, bool> byRarity{{Rarity::Common, false}, {Rarity::Rare, true}};
  std::map<uint64_t, int> byLarge{{std::numeric_limits<uint64_t>::max(), 1}};
  std::map<bool, int> byTruth{{false, 0}, {true, 1}};
  std::map<float, int> byReal{{0.5f, 1}, {-2.0f, 2}};
  std::map<int, int> none;
  std::vector<Settings> settings{Settings(), Settings()};
  std::vector<Vector3> path{{1, 2, 3}};
  // The braces follow the order of the bases: the empty ones are `Padding`, the next hold the
  // label, and the number is `mark`.
  std::vector<Marked> marked{Marked{{}, {"first"}, 1}, Marked{{}, {"second"}, 2}};
  std::shared_ptr<Settings> shared = std::make_shared<Settings>();
  std::shared_ptr<Settings> unshared;
  // A value without a member behind it, reached through its getter.
  double Computed() const { return 0.25; }
  void set_Computed(double) {}
};

}  // namespace

// The order of the calls shows in the text: the first test expects "volume", "ratio" and "palette"
// in the order registered here.
BINDINGS(RecordTest) {
  registry.Class<Settings>("Fixture.Settings")
      .Field("volume", &Settings::volume, Stored)
      .Field("ratio", &Settings::ratio, Stored)
      .Field("server", &Settings::server, Stored)
      .Field("palette", &Settings::palette, Stored)
      .Field("path", &Settings::path, Stored)
      .Field("curve", &Settings::curve, Stored);
  registry.Class<Labelled>("Fixture.Labelled").Field("label", &Labelled::label, Stored);
  // Naming `Labelled` as the base brings its label into the record, ahead of `mark`. `Padding` is
  // not named.
  registry.Class<Marked, Labelled>("Fixture.Marked").Field("mark", &Marked::mark, Stored);
  registry.Enum<Rarity>("Fixture.Rarity").Value("Common", Rarity::Common).Value("Rare", Rarity::Rare);
  registry.Class<Everything>("Fixture.Everything")
      .Field("flag", &Everything::flag, Stored)
      .Field("small", &Everything::small, Stored)
      .Field("large", &Everything::large, Stored)
      .Field("least", &Everything::least, Stored)
      .Field("rarity", &Everything::rarity, Stored)
      .Field("floats", &Everything::floats, Stored)
      .Field("doubles", &Everything::doubles, Stored)
      .Field("texts", &Everything::texts, Stored)
      .Field("json", &Everything::json, Stored)
      .Field("absent", &Everything::absent, Stored)
      .Field("present", &Everything::present, Stored)
      .Field("gaps", &Everything::gaps, Stored)
      .Field("colours", &Everything::colours, Stored)
      .Field("lists", &Everything::lists, Stored)
      .Field("byRarity", &Everything::byRarity, Stored)
      .Field("byLarge", &Everything::byLarge, Stored)
      .Field("byTruth", &Everything::byTruth, Stored)
      .Field("byReal", &Everything::byReal, Stored)
      .Field("none", &Everything::none, Stored)
      .Field("settings", &Everything::settings, Stored)
      .Field("path", &Everything::path, Stored)
      .Field("marked", &Everything::marked, Stored)
      .Field("shared", &Everything::shared, Stored)
      .Field("unshared", &Everything::unshared, Stored)
      .Property("Computed", &Everything::Computed, &Everything::set_Computed, Stored);
}

namespace {

TEST(Record, KeepsDefaultsAndTellsAbsentFromEmpty) {
  // An unknown key is skipped and a null keeps the default, while the empty string counts as a
  // value for `server`. A vector may be a list or an object, whose missing components are 0. The
  // curve's keys are given out of order on purpose.
  const auto settings =
      FromJson<Settings>(R"({"server": "", "unknown": 1, "volume": null, "palette": {"3": "#f00"},
      "path": [[1, 2, 3], {"y": 5}], "curve": {"keys": [[1, 4], [0, 2]], "postWrapMode": "Loop"}})");
  // The second round checks the same values after they were written and read again.
  for (const Settings& each : {settings, FromJson<Settings>(ToJson(settings))}) {
    EXPECT_EQ(each.volume, 7);
    EXPECT_EQ(each.server, "");
    EXPECT_EQ(each.palette.at(3), Color::red);
    EXPECT_THAT(each.path, testing::ElementsAre(Vector3(1, 2, 3), Vector3(0, 5, 0)));
    // With looping, 1.5 falls on 0.5, halfway between the value 2 at time 0 and 4 at time 1.
    EXPECT_FLOAT_EQ(each.curve.Evaluate(1.5f), 3);
  }
  // Nothing stands between "ratio" and "palette": the unset `server` is left out, whereas an empty
  // map is written.
  EXPECT_THAT(ToJson(Settings()), testing::StartsWith(R"({"volume":7,"ratio":0.1,"palette":{})"));
}

// The text is written as the members are walked; it must stay the text that the tree prints, which
// saved files, caches and the update's launch files already hold.
TEST(Record, WritesTheTextThatItsTreePrints) {
  const Everything everything;
  for (const bool indented : {false, true}) {
    const std::string text = ToJson(everything, indented);
    // `ToJson` writes the text directly, while `WriteRecord` builds a tree that `PrintJson`
    // prints; the two must agree to the byte.
    EXPECT_EQ(text, PrintJson(WriteRecord(detail::Typed(everything)), indented));
    EXPECT_EQ(ToJson(std::vector<Everything>(2), indented),
              PrintJson(WriteRecord(detail::Typed(std::vector<Everything>(2))), indented));
  }
  // Agreement would also hold if both ways made the same mistake, so some pieces are compared with
  // fixed text.
  EXPECT_THAT(ToJson(everything),
              testing::AllOf(
                  testing::HasSubstr(R"("floats":[0.1,-0.0,1e+20,16777216.0,"Infinity","-Infinity",null])"),
                  testing::HasSubstr(R"("byTruth":{"false":0,"true":1})"),
                  testing::HasSubstr(R"("marked":[{"label":"first","mark":1},{"label":"second","mark":2}])"),
                  testing::HasSubstr("\"bad \xEF\xBF\xBD\xEF\xBF\xBD bytes\"")));
}

TEST(Record, ErrorsNameThePlace) {
  // Each row is an input and a part of its message. The empty list is accepted as a vector, so the
  // first error falls on the second element and names its component y. The last input must end in
  // an error about its depth, not exhaust the stack.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {R"({"path": [[], [0, "x"]]})", "path[1].y: expected a number, found \"x\""},
           {R"({"volume": 3000000000})", "volume: expected an integer that fits int"},
           {R"({"curve": {"preWrapMode": "Bounce"}})", "curve.preWrapMode: expected a value of WrapMode"},
           {"{\n\"volume\" 1}", "line 2"},
           {std::string(100'000, '['), "nested deeper"}}) {
    EXPECT_THAT([&] { FromJson<Settings>(text); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace waystone
