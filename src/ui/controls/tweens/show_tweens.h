#pragma once

#include "engine/objects/scene_object.h"
#include "engine/tween/ease.h"

namespace waystone {

// Components that play each time their object is shown.

/// Hides its object again at once, for a while.
class Delay final : public Component {
 public:
  /// Does nothing when this showing has had its delay.
  void TriggerDelay();

  float delayTime = 1;

 private:
  void OnEnable() override { TriggerDelay(); }
  void OnDisable() override { takeEffect = false; }

  void DelayFunc();

  bool takeEffect = false;
};

/// Moves its node between two local positions. Hiding does not stop it.
class TweenMove final : public Component {
 public:
  Vector3 startV3;
  Vector3 endV3;
  float duration = 1;

 private:
  void OnEnable() override;
};

/// Moves and scales its node, until it is hidden.
class TweenMoveAndScale final : public Component {
 public:
  Vector3 startV3;
  Vector3 endV3;
  float moveDuration = 1;
  Ease moveCurve = Ease::Unset;
  Vector3 startScale = Vector3::one;
  Vector3 endScale = Vector3::one;
  float scaleDuration = 1;
  Ease scaleCurve = Ease::Unset;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace waystone
