#pragma once

#include "engine/render/lighting/light.h"
#include "engine/render/shading/material.h"

namespace waystone {

/// Flat uses `ambientLight` alone; Trilight blends from it above, through the equator's colour, to the
/// ground's.
enum class AmbientMode { Flat, Trilight };

/// The sun, fog, ambient light and skybox of one scene; those of the active scene are drawn with.
/// They end with their scene.
class RenderSettings final : public Asset {
 public:
  static RenderSettings& Of(Scene& scene);
  static RenderSettings& active();

  /// Fog and ambient light, for shaders.
  void WriteUniforms(MaterialPropertyBlock& uniforms) const;

  Handle<Light> sun;
  Ref<Material> skybox;

  /// Linear, by the distance from the camera.
  bool fog = false;
  Color fogColor = Color::gray;
  float fogStartDistance = 0;
  float fogEndDistance = 300;

  AmbientMode ambientMode = AmbientMode::Flat;
  Color ambientLight{0.2f, 0.2f, 0.2f};
  Color ambientEquatorColor{0.12f, 0.12f, 0.12f};
  Color ambientGroundColor{0.05f, 0.05f, 0.05f};
};

}  // namespace waystone
