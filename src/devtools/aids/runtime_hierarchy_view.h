#pragma once

#include <string>

#include "engine/canvas/text/text_graphic.h"
#include "engine/objects/component.h"

namespace waystone {

/// The runtime hierarchy panel's tree: every open scene and the persistent one, each object an
/// indented line under its parent, inactive ones in grey. Read-only; written again each second.
class RuntimeHierarchyView final : public Component {
 public:
  /// Past this many lines the tree ends with "…".
  static constexpr int c_MaxLines = 400;
  static constexpr float c_RefreshSeconds = 1;

  Handle<TextGraphic> m_Tree;

  /// The tree as the panel shows it.
  static std::string Describe();

 private:
  void OnStart() override;
  void Refresh();
};

}  // namespace waystone
