/*
 * Eight pool tasks log numbered lines while the waiting thread keeps setting the level and asking
 * for a head; then the captured lines are checked for shape and completeness.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/logging/xlogger.h"
#include "engine/base/regex.h"
#include "engine/base/threads.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

TEST(XLogger, EightThreadsNeverMixTheirLines) {
  constexpr int c_Threads = 8, c_Lines = 200;
  Log::SetConsoleEnabled(false);
  std::atomic<int> finished = 0;
  for (int thread = 0; thread < c_Threads; ++thread) {
    ThreadPool::Run([&, thread] {
      for (int line = 0; line < c_Lines; ++line) XLogger::INFO_Format("{0}:{1} {0}:{1}", thread, line);
      ++finished;
    });
  }
  ASSERT_TRUE(test::RunUntil([&] {
    XLogger::s_DebugLevel = XLogger::DebugLevel::INFO;
    XLogger::GetLoggerHead("");
    return finished == c_Threads;
  }));

  // The pair is logged twice and \1 demands the same pair again, so a line mixed from two threads
  // does not match.
  const Regex whole(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \d{3} 〈\d+〉\] INFO (\d:\d+) \1$)");
  std::set<std::string> seen;
  for (const test::LogLine& line : test::Logs()) {
    const std::vector<Regex::Match> matches = whole.Matches(line.text);
    ASSERT_EQ(matches.size(), 1U) << line.text;
    seen.insert(matches[0][1]);
  }
  // The set drops duplicates, so 8 * 200 = 1600 distinct pairs means none was lost.
  EXPECT_EQ(std::ssize(seen), c_Threads * c_Lines);
}

}  // namespace
}  // namespace waystone
