#pragma once

#include "engine/base/color.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Height fog alone, for scenes and stages without presets: full below `start`, none above `end`.
class HighFog : public Component {
 public:
  /// Brings `start` down to `end` if it lies above, and hands both to the shaders.
  static void Write(float& start, float end);

  /// The one made last.
  static inline Handle<HighFog> Insatnce;
  float start = 0.1f;
  float end = 0.1f;

 private:
  void OnWake() override { Insatnce = this; }
  void OnUpdate() override { Write(start, end); }
  void OnDestroy() override;
};

/// Sets the linear fog's colour and distances, but not its switch, whenever it is enabled.
class FogSetting : public Component {
 public:
  Color fogColor = Color::white;
  float fogStartDistance = 0;
  float fogEndDistance = 300;

 private:
  void OnEnable() override;
};

}  // namespace waystone
