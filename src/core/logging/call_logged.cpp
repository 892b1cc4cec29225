/*
 * Writes the line of a failed CallLogged, and formats it only when its level is allowed.
 */
#include "core/logging/call_logged.h"

namespace waystone::detail {

void LogFailedCall(XLogger::DebugLevel level, std::string_view pattern,
                   std::span<const FormatArgument> arguments) {
  if (XLogger::Allows(level)) XLogger::Write(level, FormatList(pattern, arguments));
}

}  // namespace waystone::detail
