/*
 * Publishes the logging classes to the scripts' registry. XLogger's level functions come from
 * templates: each of the four levels gets a plain function and a family of _Format overloads,
 * which turn Lua values into format arguments and end in XLogger::Write. The remaining entries
 * name existing members directly, or wrap them in small lambdas.
 */
#include "core/logging/debug_console.h"
#include "core/logging/log_capture.h"
#include "core/logging/plug_manager.h"
#include "core/logging/xlogger.h"
#include "engine/reflect/describe.h"
#include "engine/script/lua_value.h"

namespace waystone {
namespace {

using Level = XLogger::DebugLevel;

constexpr size_t c_MaxFormatArguments = 12;

// An empty value becomes empty text and a boolean stays a boolean; anything else starts as its
// text, and only a number goes on to be given a numeric type.
FormatArgument ToFormatArgument(const LuaValue& value) {
  if (!value) return "";
  if (value.isBoolean()) return value.As<bool>();
  FormatArgument argument("");
  argument.value = value.ToString();
  if (!value.isNumber()) return argument;
  // The number's text decides its type: "7" parses and becomes an integer argument, while "2.5"
  // does not and is passed on as a double.
  const std::optional<int64_t> integer = ParseInt64(std::get<std::string>(argument.value));
  return integer ? FormatArgument(*integer) : FormatArgument(value.As<double>());
}

template <Level L>
void WriteValue(const LuaValue& message) {
  // Asked before ToString, so a message for a level that is off is not even turned into text.
  if (XLogger::Allows(L)) XLogger::Write(L, message.ToString());
}

// Ignores its number, so expanding a pack of indices gives one LuaValue parameter for each index.
template <size_t>
using AnyValue = const LuaValue&;

template <Level L, size_t... I>
void WriteFormatted(std::string_view format, AnyValue<I>... args) {
  if (XLogger::Allows(L)) XLogger::Write(L, Format(format, ToFormatArgument(args)...));
}

/// `name`, and `name`_Format with an overload for each number of arguments.
template <Level L, size_t... I>
void DescribeLevel(ClassBuilder<XLogger>& logger, const std::string& name) {
  // Only the first step, with an empty pack, registers the plain function; otherwise it would be
  // registered again for every number of arguments.
  if constexpr (sizeof...(I) == 0) logger.Static(name, &WriteValue<L>);
  logger.Static(name + "_Format", &WriteFormatted<L, I...>);
  // The pack's size is the next index, so the steps are <>, <0>, <0, 1> and so on. The last has
  // twelve indices, which makes thirteen overloads, for 0 to 12 arguments.
  if constexpr (sizeof...(I) < c_MaxFormatArguments) DescribeLevel<L, I..., sizeof...(I)>(logger, name);
}

}  // namespace

BINDINGS(Logging) {
  registry.Enum<Level>("XLogger.DebugLevel")
      .Value("DEBUG", Level::DEBUG)
      .Value("INFO", Level::INFO)
      .Value("WARNING", Level::WARNING)
      .Value("ERROR", Level::ERROR)
      .Value("NOLOG", Level::NOLOG);

  auto logger = registry.Class<XLogger>("XLogger");
  // The level and the thread id are atomics, so they are published through a getter and a setter
  // that load and store them.
  logger.Static("GetLoggerHead", &XLogger::GetLoggerHead)
      .Static("RecordLog", &XLogger::RecordLog, Outward)
      .Static("ClearRecordLog", &XLogger::ClearRecordLog, Outward)
      .Static("ReportException", &XLogger::ReportException)
      .StaticProperty(
          "s_DebugLevel", [] { return XLogger::s_DebugLevel.load(); },
          [](Level level) { XLogger::s_DebugLevel = level; })
      .StaticProperty(
          "s_MainThreadId", [] { return XLogger::s_MainThreadId.load(); },
          [](int id) { XLogger::s_MainThreadId = id; });
  // NOLOG gets no functions, as it serves only as a threshold above these four.
  DescribeLevel<Level::DEBUG>(logger, "DEBUG");
  DescribeLevel<Level::INFO>(logger, "INFO");
  DescribeLevel<Level::WARNING>(logger, "WARNING");
  DescribeLevel<Level::ERROR>(logger, "ERROR");

  registry.Enum<LogType>("Engine.LogType")
      .Value("Error", LogType::Error)
      .Value("Assert", LogType::Assert)
      .Value("Warning", LogType::Warning)
      .Value("Log", LogType::Log)
      .Value("Exception", LogType::Exception);

  registry.Class<LogCapture>("Engine.LogCapture")
      .StaticProperty("onMessageReceived", &LogCapture::onMessageReceived);

  registry.Class<DebugConsole, Component>("DebugConsole");

  registry.Class<PlugManager, Component>("PlugManager")
      .StaticProperty("Instance", &PlugManager::Instance)
      .Field("CrashReporterAppIDForiOS", &PlugManager::CrashReporterAppIDForiOS)
      .Field("CrashReporterAppIDForAndroid", &PlugManager::CrashReporterAppIDForAndroid)
      .Field("CrashReporterAppIDForAndroidTest", &PlugManager::CrashReporterAppIDForAndroidTest)
      .Method("InitCrashReporter", &PlugManager::InitCrashReporter, Outward);
}

}  // namespace waystone
