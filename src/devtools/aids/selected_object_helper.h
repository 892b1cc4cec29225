#pragma once

#include <optional>
#include <vector>

#include "engine/immediate/gui.h"
#include "engine/input/events/raycaster.h"
#include "engine/objects/component.h"

namespace waystone {

/// A pointer inspector for the desktop and for touch screens: a Control + right click, or any
/// touch, lists every interface object under the pointer in red on the right half of the screen,
/// topmost first, for as long as a touch is down or Control is held. Main thread only.
class SelectedObjectHelper final : public Component {
 public:
  std::optional<GuiStyle> m_ButtonGUIStyle;
  std::vector<RaycastResult> m_RaycastResult;

  /// How a hit reads in the list.
  static std::string HitText(const RaycastResult& hit);

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnGUI();

  static bool IsInspecting();
  const GuiStyle& ButtonStyle();
};

}  // namespace waystone
