#include "core/logging/log_capture.h"

namespace waystone {

LogCapture::MessageEvent& LogCapture::onMessageReceived() {
  static MessageEvent& event = []() -> MessageEvent& {
    // Never destroyed, like the log: statics may still log while they are destroyed.
    auto* made = new MessageEvent;
    Log::AddMessageListener([made](const LogMessage& message) {
      made->InvokeGuarded(message.text, message.stackTrace, message.type);
    });
    return *made;
  }();
  return event;
}

}  // namespace waystone
