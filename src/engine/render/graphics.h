#pragma once

#include "engine/render/meshes/mesh.h"
#include "engine/render/shading/material.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// Drawing outside the scene's renderers. Main thread only.
class Graphics {
 public:
  static constexpr int c_AllPasses = -1;

  /// Copies a texture over all of `destination`, stretching it.
  static void Blit(Texture& source, RenderTexture& destination);
  /// Draws through a material that sees `source` as "_MainTex". Nothing is culled or tested for depth.
  static void Blit(Texture& source, RenderTexture& destination, Material& material, int pass = c_AllPasses);

  /// Has every camera draw a mesh in this frame only. `properties` is copied.
  static void DrawMesh(Mesh& mesh, const Matrix4x4& toWorld, Material& material, int layer = 0,
                       int subMesh = 0, const MaterialPropertyBlock* properties = nullptr);

  // Of the last frame, with what was drawn on demand before it.
  static int drawCalls();
  static int triangles();

  /// From now on each frame draws the cameras, then the overlays, and shows the result. Whatever has
  /// something to draw calls this.
  static void JoinFrame();
};

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

/// What trades looks for speed, for all cameras.
struct QualitySettings {
  /// Samples a pixel; 0 and 1 are off.
  static inline int antiAliasing = 0;
  /// The share of the width and height at which cameras with dynamic resolution draw.
  static inline Vector2 bufferScale = Vector2::one;
  /// How many of the largest levels every texture with a mip chain leaves out as it is sampled: 0
  /// draws them at full resolution, 1 at half. A texture with fewer levels samples its last.
  static inline int textureMipLimit = 0;

  /// Which lights cast shadow maps: none, those that ask for them with soft ones made hard, or all
  /// as they ask.
  static inline ShadowQuality shadows = ShadowQuality::All;
  /// Of the lights that do not choose their own.
  static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
  /// How far from a camera shadows fall, in metres.
  static inline float shadowDistance = 40;
  /// The preset last applied: 0, the plainest, to 5; each sets the three shadow settings above.
  static inline int preset = 0;

  static constexpr int c_PresetCount = 6;
  /// Throws for an index outside the presets.
  static void ApplyPreset(int index);
};

}  // namespace waystone
