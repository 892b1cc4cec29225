#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/reflect/callback.h"

namespace waystone {

/// The engine's log as an event, for tools that keep and show it: every message once, whoever wrote
/// it (the engine's channels, XLogger, an error that ended a callback), with its stack trace and type.
///
/// Main thread only, in the order of writing; messages of worker threads are queued and arrive at the
/// next frame. A listener that logs is heard at the next delivery, so it cannot recurse; one that fails
/// is logged and the others still hear the message. An error's stack trace is its Lua traceback; a
/// message that a Lua script writes carries the traceback of the writing script. While the event is in
/// use each message costs one copy into the queue, and one traceback when Lua wrote it.
///
///   LogCapture::onMessageReceived().Add([](const std::string& text, const std::string& stack, LogType type)
///   {
///     if (type == LogType::Exception) ShowRed(text, stack);
///   });
class LogCapture {
 public:
  using MessageEvent = Event<const std::string&, const std::string&, LogType>;

  /// Heard from its first use on.
  static MessageEvent& onMessageReceived();
};

}  // namespace waystone
