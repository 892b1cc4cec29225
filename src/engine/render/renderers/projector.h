#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/cameras/draw_list.h"

namespace waystone {

/// Draws the renderers in front of it a second time, with its material. That material's shader gets
/// its coordinates from ProjectorCoordinates of "engine.glsl".
class Projector final : public Component {
 public:
  /// Brings the enabled projectors up to date, before a camera collects its draws.
  static void PrepareAll(const View& view);
  /// Adds what they throw on one draw.
  static void CastAll(DrawList& list, SortKey key, Draw draw, const Bounds& bounds);

  Ref<Material> material;
  int ignoreLayers = 0;
  bool orthographic = false;
  float orthographicSize = 10;
  float fieldOfView = 60;
  float aspectRatio = 1;
  float nearClipPlane = 0.1f;
  float farClipPlane = 100;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Prepare(const View& view);

  Frustum m_Frustum;
  MaterialPropertyBlock m_Uniforms;
};

}  // namespace waystone
