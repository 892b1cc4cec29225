/*
 * Builds the quads that sprites and sprite masks are drawn with, and the properties that hand the
 * sprite's texture to the material. The quad keeps its mesh while sprite, colour and flip stay the
 * same. A renderer returns it from PrepareMesh, while a mask puts it into the draw list itself.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/render/meshes/primitives.h"

namespace waystone {
namespace {

const PropertyId c_MainTex("_MainTex");
const PropertyId c_Cutoff("_Cutoff");

}  // namespace

Mesh& SpriteQuad::Update(const Sprite& sprite, Color32 color, Vector2 flip) {
  const std::tuple shown(sprite.instanceId(), color, flip);
  // The mesh is tested first: before the first build the stored values are mere defaults.
  if (m_Mesh && shown == m_Shown) return *m_Mesh;
  m_Shown = shown;
  if (!m_Mesh) m_Mesh = MakeAsset<Mesh>();

  // A negative flip swaps the sides: a sprite from x = -1 to 3 gets min.x = 1 and max.x = -3, so
  // the left edge of its picture lands on the right.
  const Vector2 min = Scale(sprite.bounds().min().xy(), flip), max = Scale(sprite.bounds().max().xy(), flip);
  const Vector4 uv = sprite.outerUV();
  const Vertex corners[] = {{{min.x, min.y, 0}, color, {uv.x, uv.y}},
                            {{min.x, max.y, 0}, color, {uv.x, uv.w}},
                            {{max.x, max.y, 0}, color, {uv.z, uv.w}},
                            {{max.x, min.y, 0}, color, {uv.z, uv.y}}};
  m_Mesh->SetVertexData(corners);
  m_Mesh->SetIndices(c_QuadIndices);
  return *m_Mesh;
}

Bounds SpriteRenderer::localBounds() const {
  Bounds box = sprite ? sprite->bounds() : Bounds();
  box.center = Vector3(Scale(box.center.xy(), flip()));
  return box;
}

Mesh* SpriteRenderer::PrepareMesh(const View&) {
  return sprite ? &m_Quad.Update(*sprite, color, flip()) : nullptr;
}

// With several slots, all get the block of the first.
const MaterialPropertyBlock* SpriteRenderer::PropertiesOf(int) {
  // Without this, the texture of an earlier sprite would be found below and kept. A texture set
  // through the renderer's own block still wins.
  m_Properties.Clear();
  if (const MaterialPropertyBlock* block = Renderer::PropertiesOf(0)) m_Properties = *block;
  if (!m_Properties.Find(c_MainTex)) m_Properties.SetTexture(c_MainTex, sprite->texture());
  return &m_Properties;
}

void SpriteMask::CollectDraws(DrawList& list) {
  if (!sprite || !list.SeesLayer(sceneObject().layer())) return;
  m_Properties.SetTexture(c_MainTex, sprite->texture());
  m_Properties.SetFloat(c_Cutoff, alphaCutoff);
  DrawList::Mask mask{{.mesh = &m_Quad.Update(*sprite, Color::white),
                       .material = &Material::Shared("Hidden/SpriteMask"),
                       .properties = &m_Properties,
                       .toWorld = transform().localToWorldMatrix()}};
  if (isCustomRangeActive) {
    mask.back = {backSortingLayer, backSortingOrder};
    mask.front = {frontSortingLayer, frontSortingOrder};
  }
  list.AddMask(mask);
}

}  // namespace waystone
