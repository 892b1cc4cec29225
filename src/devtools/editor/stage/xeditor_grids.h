#pragma once

#include "engine/base/color.h"
#include "engine/objects/component.h"

namespace waystone {

/// The editor stage's ground: `size` lines each way in `color` on the object's ground plane, centred
/// on it, with the x axis in red and the z axis in blue. Drawn as debug lines after the scene by every
/// camera that takes the object's layer, blended by alpha without writing depth.
class XEditorGroundGrid final : public Component {
 public:
  Color color = Color::black;
  int size = 0;

 private:
  void OnLateUpdate() override;
};

/// A lattice of `size` by `size` unit cells from the object's origin along x and z that fades out
/// toward its borders: each line is clear at both ends and strongest at its middle.
class XEditorGridAssistLine final : public Component {
 public:
  /// Only its red, green and blue are used.
  Color color = Color::white;
  int size = 0;

  /// The alpha at the middle of line `i` of `size`.
  static float MiddleAlpha(int i, int size);

 private:
  void OnLateUpdate() override;
};

}  // namespace waystone
