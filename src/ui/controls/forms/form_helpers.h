#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

class Text;

/// Beside a dropdown: of its objects, only the one of the current choice is active.
class DropDownHelper final : public Component {
 public:
  /// A choice beyond them changes nothing.
  std::vector<Handle<SceneObject>> activeObjects;

 private:
  void OnStart() override;
  void ShowChoice();
};

/// Beside a slider: shows its value and its maximum, with two decimals.
class SliderHelper final : public Component {
 public:
  Handle<Text> targetText;
  Handle<Text> targetText2;

 private:
  void OnStart() override;
  void Refresh() const;
};

/// Slides a panel between two local positions.
class SlideTween final : public Component {
 public:
  static constexpr float c_DefaultSeconds = 0.3f;

  /// Forward or back. A slide that runs is not stopped for it.
  void Play(bool isOn, float duration = c_DefaultSeconds);
  void PlayOpposite() { Play(!isBegin); }
  void Stop() const;

  Vector3 forwardPoint;
  Vector3 backPoint;
  Handle<RectTransform> MoveTarget;

 private:
  bool isBegin = false;
};

}  // namespace waystone
