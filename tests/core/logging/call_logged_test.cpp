/*
 * Runs callables through the logging wrapper and reads the outcome from the returned bool and the
 * harness's captured log. The tests note the log's size before a call, so only its growth counts.
 * Failures at the default level and at a chosen one are checked, as is a level that is switched
 * off.
 */
#include "core/logging/call_logged.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using Level = XLogger::DebugLevel;

// The text after the head: "[time 〈frame〉] ERROR ".
std::string LastLineAfter(std::string_view tag) {
  // Needs at least one captured line. With the tag absent the whole line is returned, so a failed
  // comparison shows what was logged.
  const std::string& line = test::Logs().back().text;
  const size_t at = line.find(tag);
  return at == std::string::npos ? line : line.substr(at + tag.size());
}

TEST(CallLogged, ACallThatReturnsLogsNothingAndAnswersTrue) {
  const size_t before = test::Logs().size();
  int calls = 0;
  EXPECT_TRUE(CallLogged([&] { ++calls; }));
  EXPECT_TRUE(CallLogged(Level::WARNING, "place {0} {1}", [&] { ++calls; }, 7));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(test::Logs().size(), before);
}

TEST(CallLogged, AFailureIsLoggedOnceAtItsLevelAfterItsPlace) {
  struct Row {
    std::function<bool()> call;
    LogChannel channel;
    std::string_view tag;
    std::string text;
  };
  const auto fail = [] { throw Error("bad {0} value"); };
  // The thrown text itself contains {0} and must come out untouched. In the last row the arguments
  // fill {0} and {1}, and the error's text takes the next number, {2}.
  const std::vector<Row> rows{
      {[&] { return CallLogged(fail); }, LogChannel::Error, "] ERROR ", "bad {0} value"},
      {[&] { return CallLogged("GMEntity.onCreateEvent {0}", fail); }, LogChannel::Error, "] ERROR ",
       "GMEntity.onCreateEvent bad {0} value"},
      {[&] { return CallLogged(Level::WARNING, "Bridge {0}:{1}  {2}", fail, "a.b", std::string("Go")); },
       LogChannel::Warning, "] WARNING ", "Bridge a.b:Go  bad {0} value"},
  };
  for (const Row& row : rows) {
    const size_t before = test::Logs().size();
    EXPECT_FALSE(row.call());
    ASSERT_EQ(test::Logs().size(), before + 1) << row.text;
    EXPECT_EQ(test::Logs().back().channel, row.channel) << row.text;
    EXPECT_EQ(LastLineAfter(row.tag), row.text);
  }
}

TEST(CallLogged, ALevelThatIsOffWritesNothing) {
  XLogger::s_DebugLevel = Level::ERROR;
  const size_t before = test::Logs().size();
  // The answer is still false: the level mutes the line, not the failure.
  EXPECT_FALSE(CallLogged(Level::WARNING, "{0}", [] { throw Error("quiet"); }));
  EXPECT_EQ(test::Logs().size(), before);
  EXPECT_FALSE(CallLogged([] { throw Error("loud"); }));
  EXPECT_EQ(test::Logs().size(), before + 1);
}

}  // namespace
}  // namespace waystone
