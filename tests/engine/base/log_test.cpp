/*
 * Listeners on LogCapture receive each message with its text, stack trace and type. The fixture's
 * listener stores what it hears in order, and the tests then write through Log, XLogger, Lua or a
 * thrown Error and compare the stored list with what they wrote. A second record, read by
 * test::Logs, holds plain lines and shows how text and trace are joined there.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include "core/logging/log_capture.h"
#include "core/logging/xlogger.h"
#include "engine/base/threads.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

struct Heard {
  LogType type;
  std::string text;
  std::string stackTrace;
};

class LogCaptureTest : public testing::Test {
 protected:
  LogCaptureTest() {
    Log::SetConsoleEnabled(false);
    // The callback gets text, stack and type, while Heard starts with the type, so the values are
    // reordered here. This listener is added before those of the test bodies.
    LogCapture::onMessageReceived().Add([this](const std::string& text, const std::string& stack,
                                               LogType type) { heard.push_back({type, text, stack}); });
  }

  std::vector<Heard> heard;
};

TEST_F(LogCaptureTest, EveryRoadOfTheLogArrivesOnceWithItsType) {
  // The expected list contains the debug message, so the level has to let it through.
  XLogger::s_DebugLevel = XLogger::DebugLevel::DEBUG;
  Log::Info("info");
  Log::Warning("warning");
  Log::Error("error");
  // The third argument is the stack trace. It comes back as heard[3].stackTrace, apart from the
  // text.
  Log::Write(LogType::Assert, "assert", "at the check");
  XLogger::DEBUG("debug");
  XLogger::WARNING("xwarning");
  XLogger::ERROR("xerror");
  // Guarded catches the Error and logs it, which is how it reaches the listener with the type
  // Exception.
  Guarded([] { throw Error("thrown"); });

  const std::vector<std::pair<LogType, std::string>> expected{
      {LogType::Log, "info"},      {LogType::Warning, "warning"},  {LogType::Error, "error"},
      {LogType::Assert, "assert"}, {LogType::Log, "debug"},        {LogType::Warning, "xwarning"},
      {LogType::Error, "xerror"},  {LogType::Exception, "thrown"},
  };
  // Stops the test on a wrong count, since the loop below indexes both lists with the same number.
  ASSERT_EQ(heard.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(heard[i].type, expected[i].first) << i;
    // Compares the end of the text, so anything written before the message is allowed.
    EXPECT_TRUE(heard[i].text.ends_with(expected[i].second)) << heard[i].text;
  }
  EXPECT_EQ(heard[3].stackTrace, "at the check");
  EXPECT_EQ(test::CountLogs("thrown"), 1);
}

TEST_F(LogCaptureTest, ALuaErrorCarriesItsTracebackApartAndALineListenerStillHearsItWhole) {
  LuaState lua;
  Guarded([&] { lua.DoString("local function deep() error('broken script') end deep()", "scene"); });
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].type, LogType::Exception);
  // The chunk name given to DoString and the line number lead the message; the traceback is left
  // out of it.
  EXPECT_EQ(heard[0].text, "scene:1: broken script");
  EXPECT_TRUE(heard[0].stackTrace.starts_with("stack traceback:\n")) << heard[0].stackTrace;
  EXPECT_NE(heard[0].stackTrace.find("deep"), std::string::npos);
  // A line listener has no separate field for the trace, so it gets text, line break and trace as
  // one string.
  EXPECT_EQ(test::Logs().back().text, heard[0].text + "\n" + heard[0].stackTrace);
}

TEST_F(LogCaptureTest, WhatLuaWritesCarriesTheWritersTracebackAndTheHostsLinesNone) {
  LuaState lua;
  lua.DoString("function report() Host.XLogger.ERROR('from lua') end report()", "script");
  Log::Error("from the host");
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_TRUE(heard[0].text.ends_with("from lua"));
  EXPECT_TRUE(heard[0].stackTrace.starts_with("stack traceback:\n")) << heard[0].stackTrace;
  // report is a global function, so the traceback can name it as the caller of the logging
  // function.
  EXPECT_NE(heard[0].stackTrace.find("report"), std::string::npos) << heard[0].stackTrace;
  EXPECT_EQ(heard[1].stackTrace, "");
  // The line listeners keep the bare line.
  EXPECT_TRUE(test::Logs().at(test::Logs().size() - 2).text.ends_with("from lua"));
}

TEST_F(LogCaptureTest, WorkersAreHeardOnTheMainThreadInTheirOrder) {
  constexpr int c_Lines = 300;
  std::atomic<bool> done = false;
  bool allOnMain = true;
  LogCapture::onMessageReceived().Add([&](const std::string&, const std::string&, LogType) {
    // A plain bool is enough here only as long as the callbacks do come on the main thread, which
    // is what it checks.
    allOnMain = allOnMain && MainThread::IsCurrent();
  });
  ThreadPool::Run([&] {
    for (int line = 0; line < c_Lines; ++line) Log::Write(LogType::Warning, std::to_string(line));
    done = true;
  });
  ASSERT_TRUE(test::RunUntil([&] { return done.load(); }));
  // done is set after the last Write, so all 300 lines exist once it is seen. One more frame
  // delivers those that were still waiting.
  test::RunFrames(1);
  ASSERT_EQ(std::ssize(heard), c_Lines);
  for (int line = 0; line < c_Lines; ++line) EXPECT_EQ(heard[line].text, std::to_string(line));
  EXPECT_TRUE(allOnMain);
}

TEST_F(LogCaptureTest, AListenerThatLogsOrFailsIsHeardNextAndDoesNotStopTheOthers) {
  LogCapture::onMessageReceived().Add([](const std::string& text, const std::string&, LogType) {
    // Neither "echo" nor "listener broke" matches a condition here, so the messages this listener
    // causes do not cause more.
    if (text == "first") Log::Info("echo");
    if (text == "second") throw Error("listener broke");
  });
  Log::Info("first");
  Log::Info("second");
  test::Logs();  // delivers what the listeners wrote
  std::vector<std::string> texts;
  for (const Heard& each : heard) texts.push_back(each.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "echo", "second", "listener broke"}));
  EXPECT_EQ(heard.back().type, LogType::Exception);
}

}  // namespace
}  // namespace waystone
