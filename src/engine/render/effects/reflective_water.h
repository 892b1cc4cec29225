#pragma once

#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// Makes the renderer on its object a mirror in the object's xz plane. Before each camera that sees
/// it, it draws the world from below the surface and hands that to the renderer as "_ReflectionTex",
/// to be sampled in screen space, with "_Reflects" at 1.
class ReflectiveWater final : public Component {
 public:
  int textureSize = 256;
  int reflectLayers = -1;
  /// Lets the reflection begin a little below the surface, which hides the seam at the shore.
  float clipPlaneOffset = 0.05f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Reflect(Camera& viewer);
  void AimMirror(const Camera& viewer, const Plane& surface);
  void ShowReflection(Handle<RenderTexture> texture);

  Handle<Camera> m_Mirror;
  Ref<RenderTexture> m_Texture;
  MaterialPropertyBlock m_Block;
};

}  // namespace waystone
