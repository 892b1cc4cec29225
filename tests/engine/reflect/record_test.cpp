#include "engine/reflect/record.h"

#include <gmock/gmock.h>

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

struct Settings {
  int volume = 7;
  float ratio = 0.1f;
  std::optional<std::string> server;
  std::map<int, Color> palette;
  std::vector<Vector3> path;
  AnimationCurve curve;
};

}  // namespace

BINDINGS(RecordTest) {
  registry.Class<Settings>("Fixture.Settings")
      .Field("volume", &Settings::volume, Stored)
      .Field("ratio", &Settings::ratio, Stored)
      .Field("server", &Settings::server, Stored)
      .Field("palette", &Settings::palette, Stored)
      .Field("path", &Settings::path, Stored)
      .Field("curve", &Settings::curve, Stored);
}

namespace {

TEST(Record, KeepsDefaultsAndTellsAbsentFromEmpty) {
  const auto settings =
      FromJson<Settings>(R"({"server": "", "unknown": 1, "volume": null, "palette": {"3": "#f00"},
      "path": [[1, 2, 3], {"y": 5}], "curve": {"keys": [[1, 4], [0, 2]], "postWrapMode": "Loop"}})");
  for (const Settings& each : {settings, FromJson<Settings>(ToJson(settings))}) {
    EXPECT_EQ(each.volume, 7);
    EXPECT_EQ(each.server, "");
    EXPECT_EQ(each.palette.at(3), Color::red);
    EXPECT_THAT(each.path, testing::ElementsAre(Vector3(1, 2, 3), Vector3(0, 5, 0)));
    EXPECT_FLOAT_EQ(each.curve.Evaluate(1.5f), 3);
  }
  EXPECT_THAT(ToJson(Settings()), testing::StartsWith(R"({"volume":7,"ratio":0.1,"palette":{})"));
}

TEST(Record, ErrorsNameThePlace) {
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
