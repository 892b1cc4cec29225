/*
 * Registers the class `Test` and the members by which a script advances the engine, waits and
 * checks results. The checks report a failure by throwing Error and return nothing when they pass.
 * Waiting goes through test::RunUntil, which is given the script's predicate and a limit in real
 * seconds.
 */
#include <cstdlib>

#include "engine/base/build_kind.h"
#include "engine/base/vector.h"
#include "engine/objects/time.h"
#include "engine/reflect/describe.h"
#include "engine/script/lua_value.h"
#include "tests/runner/test_global.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

// A boolean is judged by what it holds, any other value by LuaValue's own conversion to bool.
bool IsTruthy(const LuaValue& value) { return value.isBoolean() ? value.As<bool>() : !!value; }

void WaitFor(const Callback<LuaValue()>& predicate, double realSeconds) {
  if (!test::RunUntil([&] { return IsTruthy(predicate()); }, realSeconds)) {
    // The message names the limit after scaling: 30 real seconds at a time scale of 2 are reported
    // as 60.
    throw Error("still waiting after {0} s", realSeconds * test::TimeScale());
  }
}

bool IsEmulated() { return std::getenv("WAYSTONE_TEST_EMULATOR") != nullptr; }

std::string AllLogs() {
  std::string text;
  for (const test::LogLine& line : test::Logs()) text += line.text + "\n";
  return text;
}

void ExpectError(const Callback<void()>& body, std::string_view part) {
  try {
    body();
  } catch (const Error& error) {
    const std::string_view text = error.what();
    // Just the text before the Lua traceback is searched, so a name in the trace can't satisfy the
    // check. Without a traceback, find gives npos and substr keeps the whole text.
    if (Contains(text.substr(0, text.find("\nstack traceback:")), part)) return;
    throw Error("expected an error with \"{0}\", got: {1}", part, text);
  }
  // Stands outside the try on purpose: thrown inside, it would be caught above, and since its text
  // quotes `part`, the check would pass.
  throw Error("expected an error with \"{0}\", got none", part);
}

void ExpectNear(float actual, float expected, float tolerance) {
  // Written as a negated `<=` so that a NaN, for which the comparison is false, fails as well.
  if (!(std::abs(actual - expected) <= tolerance)) throw Error("expected {0}, got {1}", expected, actual);
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  if (!(Distance(actual, expected) <= tolerance)) throw Error("expected {0}, got {1}", expected, actual);
}

}  // namespace

BINDINGS(Test) {
  registry.Class<test::TestGlobal>("Test")
      .Static("frames", &test::RunFrames, Defaults(1))
      .Static("seconds", &test::RunSeconds)
      .Static("stall", &Time::Skip)
      .Static("wait", &WaitFor, Defaults(30))
      .Static("logs", &AllLogs)
      .Static("logged", &test::CountLogs)
      .Static("fails", &ExpectError)
      .Static("near", Taking<float, float, float>(&ExpectNear), Defaults(1e-3f))
      .Static("near", Taking<Vector3, Vector3, float>(&ExpectNear), Defaults(1e-3f))
      .StaticProperty("developmentBuild", [] { return c_DevelopmentBuild; })
      .StaticProperty("emulated", &IsEmulated);
}

}  // namespace waystone
