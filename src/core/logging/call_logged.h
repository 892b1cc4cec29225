#pragma once

#include <array>
#include <exception>
#include <span>
#include <string_view>

#include "core/logging/xlogger.h"
#include "engine/base/format.h"

namespace waystone {

/// Game code's way to call into the scripts: what the call throws ends only the call and is logged
/// once on the game's log, and the caller goes on. Answers whether the call ran to its end.
///
///   CallLogged([&] { onChange(enter); });                                 // ERROR, the error's text
///   CallLogged("GMEntity.onCreateEvent {0}", [&] { onCreateEvent(id); });  // ERROR, the text after a place
///   CallLogged(XLogger::DebugLevel::WARNING, "Bridge {0}:{1}  {2}", [&] { Call(); }, path, name);
///
/// A pattern's arguments are those given after the call, then the error's text; the line is formatted
/// only when the call fails, so a call that returns costs nothing more than the try. The engine's
/// `Guarded` is the frame's road instead: it logs an exception with its traceback.
template <class Call>
bool CallLogged(Call&& call);
template <class Call, class... Args>
bool CallLogged(std::string_view pattern, Call&& call, const Args&... arguments);
template <class Call, class... Args>
bool CallLogged(XLogger::DebugLevel level, std::string_view pattern, Call&& call, const Args&... arguments);

namespace detail {

/// The one line of a failed call. The arguments end with the error's text.
void LogFailedCall(XLogger::DebugLevel level, std::string_view pattern,
                   std::span<const FormatArgument> arguments);

}  // namespace detail

template <class Call, class... Args>
bool CallLogged(XLogger::DebugLevel level, std::string_view pattern, Call&& call, const Args&... arguments) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    const std::array<FormatArgument, sizeof...(Args) + 1> all{FormatArgument(arguments)...,
                                                              FormatArgument(failure.what())};
    detail::LogFailedCall(level, pattern, all);
    return false;
  }
}

template <class Call, class... Args>
bool CallLogged(std::string_view pattern, Call&& call, const Args&... arguments) {
  return CallLogged(XLogger::DebugLevel::ERROR, pattern, call, arguments...);
}

template <class Call>
bool CallLogged(Call&& call) {
  return CallLogged(XLogger::DebugLevel::ERROR, "{0}", call);
}

}  // namespace waystone
