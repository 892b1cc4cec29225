#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

/// A light shines from afar along its object's z axis; no other kind is drawn.
enum class LightType { Directional };
enum class LightShadows { None, Hard, Soft };
/// The size of a light's shadow map; FromQualitySettings follows QualitySettings::shadowResolution.
enum class LightShadowResolution { FromQualitySettings = -1, Low, Medium, High, VeryHigh };

/// Shines along its object's z axis. One light reaches each layer: the active scene's sun if its mask
/// allows, else the brightest whose mask does. With `shadows` it casts a shadow map, made again for
/// each camera that sees a layer it lights: what its mask lights, within the shadow distance, casts
/// unless its renderer says not, and receives unless its renderer says not. Main thread only.
class Light final : public Component {
 public:
  /// Null when the layer lies in the dark.
  static Light* Reaching(int layer);
  /// Those enabled, in the order they were.
  static std::span<const Handle<Light>> enabled();

  /// "_LightDirection", which points at the light, and "_LightColor", as they are now, with the
  /// shadow map of the camera being drawn, or without it for what does not receive shadows.
  const MaterialPropertyBlock& UpdateUniforms(bool receivesShadows = true);
  /// The block that the camera's shadow pass fills; cleared when the light casts nothing for it.
  MaterialPropertyBlock& shadowUniforms() { return m_Uniforms; }

  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1;
  int cullingMask = -1;
  LightShadows shadows = LightShadows::None;
  /// How dark a shadow is, from 0 (none) to 1.
  float shadowStrength = 1;
  LightShadowResolution shadowResolution = LightShadowResolution::FromQualitySettings;
  /// Along the light and along the receiver's normal, in texels of the map: keeps a surface from
  /// shadowing itself.
  float shadowBias = 1.5f;
  float shadowNormalBias = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;

  MaterialPropertyBlock m_Uniforms;
  MaterialPropertyBlock m_Unshadowed;
};

}  // namespace waystone
