#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

enum class LightShadows { None, Hard, Soft };

/// Shines from afar along its object's z axis. One light reaches each layer: the active scene's sun
/// if its mask allows, else the brightest whose mask does.
class Light final : public Component {
 public:
  /// Null when the layer lies in the dark.
  static Light* Reaching(int layer);
  /// "_LightDirection", which points at the light, and "_LightColor", as they are now.
  const MaterialPropertyBlock& UpdateUniforms();

  Color color = Color::white;
  float intensity = 1;
  int cullingMask = -1;
  // Kept for the game, whose own projectors and shaders make the shadows.
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;

  MaterialPropertyBlock m_Uniforms;
};

}  // namespace waystone
