#pragma once

#include <functional>
#include <string>

namespace waystone {

/// Where the story classes send their script actions: the game installs the sender at start-up.
/// Until then nothing is sent, and callers see that it was not.
class StoryBridge {
 public:
  using Sender = std::function<void(double actionCode, const std::string& type)>;

  static bool installed() { return static_cast<bool>(s_Sender); }
  static void Install(Sender sender) { s_Sender = std::move(sender); }
  /// True when it was sent.
  static bool DoLuaAction(double actionCode, const std::string& type) {
    if (!s_Sender) return false;
    const Sender sender = s_Sender;  // a sender may replace itself while it runs
    sender(actionCode, type);
    return true;
  }

 private:
  static inline Sender s_Sender;
};

}  // namespace waystone
