#pragma once

#include "engine/canvas/graphics/mesh_effect.h"
#include "engine/render/textures/sprite.h"

namespace waystone {

/// Gives the first quad's corners the second texture coordinates of a sprite's corners, so that a shader
/// can find its place in that sprite; later vertices keep theirs. All 0 without a sprite.
void MapCornersToSprite(VertexBuffer& mesh, const Sprite* sprite);

/// Masks its graphic with a sprite's texture in a shader, turning the mask when it has a speed. The
/// material is its own, made when it starts; a grayed graphic stays gray under it.
class XMask final : public MeshEffect {
 public:
  void ModifyMesh(VertexBuffer& mesh) override;

  Ref<Sprite> sprite;
  float maskRotateSpeed = 0;
  Ref<Material> material;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void MapOwnUVs(VertexBuffer& mesh) const;
};

}  // namespace waystone
