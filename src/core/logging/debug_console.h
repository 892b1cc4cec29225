#pragma once

#include <deque>
#include <string>

#include "engine/objects/scene_object.h"

namespace waystone {

class Text;

/// Shows the end of the log over everything else, for a device that has no terminal. It takes no
/// input. Destroying its object closes it.
class DebugConsole final : public Component {
 public:
  /// Opens the one console, unless it is open.
  static void Initialize();

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnEnable() override;
  void OnDisable() override { Log::RemoveListener(m_Listener); }

  void Append(LogChannel channel, std::string_view line);

  static inline Handle<DebugConsole> s_Instance;
  int m_Listener = 0;
  /// With their colour tags.
  std::deque<std::string> m_Lines;
  bool m_HasNews = false;
  Handle<Text> m_Text;
};

}  // namespace waystone
