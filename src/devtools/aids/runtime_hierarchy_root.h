#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/objects/component.h"

namespace waystone {

/// The runtime hierarchy panel's own part: its child "Button_close" destroys the panel.
class RuntimeHierarchyRoot final : public Component {
 public:
  Handle<Button> m_CloseButton;

 private:
  void OnStart() override;
  void Close();
};

}  // namespace waystone
