#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

// What fits a fixed design to the screen's shape. Each acts once.

/// For screens narrower than 1.76 : 1. Each answer is worked out at its first use, and then stays.
class UIAdpat {
 public:
  static float AdpTargetScale();
  static bool IsCanAdpScale();
};

/// Scales its node by the inverse of UIAdpat::AdpTargetScale when it starts.
class XCloseButtonAdapt final : public Component {
  void OnStart() override { transform().set_localScale(Vector3::one / UIAdpat::AdpTargetScale()); }
};

/// Centres a full-screen picture when it starts, and sizes it.
class XImageAdapt final : public Component {
 public:
  /// A gives it the design size. B gives it the interface's height, and at least the design width.
  enum class ePlan { planA, planB };

  /// Of the interface root, else the design height; as it was at the first call.
  float GuiHeight();

  ePlan plan = ePlan::planA;
  int designWidth = 720;
  int designHeight = 1600;
  /// Marks the picture of the loading screen. The fitting is the same.
  bool specialScale = false;

 private:
  void OnStart() override;

  float _GuiHeight = 0;
};

/// On a tall screen, moves its node outward when it wakes, by how much taller than 16 : 9 that is.
class SmallSceneobjectVerticalScreenAdaptation final : public Component {
 public:
  bool isAdaptX = false;
  bool isAdaptY = true;

 private:
  void OnWake() override;
};

}  // namespace waystone
