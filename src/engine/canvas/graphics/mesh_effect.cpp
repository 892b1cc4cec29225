/*
 * Draws shadows and outlines by emptying the mesh and refilling it with shifted, recoloured
 * copies, then the original last so that it lies on top.
 */
#include "engine/canvas/graphics/mesh_effect.h"

namespace waystone {

void MeshEffect::SetGraphicDirty() {
  if (const Handle<Graphic> target = graphic()) target->SetVerticesDirty();
}

void Shadow::ModifyMesh(VertexBuffer& mesh) { AddCopiesBehind(mesh, {m_EffectDistance}); }

void Shadow::AddCopiesBehind(VertexBuffer& mesh, std::initializer_list<Vector2> offsets) const {
  // Static so that its memory is reused; calls must therefore not overlap.
  static VertexBuffer original;
  original = mesh;
  mesh.Clear();
  for (const Vector2 offset : offsets) {
    mesh.Append(original);
    // Just the copy appended last, as earlier ones have their shift already.
    for (Vertex& vertex : mesh.vertices().last(original.vertexCount())) {
      vertex.position += Vector3(offset);
      vertex.color =
          m_EffectColor.WithAlpha(m_EffectColor.a * (m_UseGraphicAlpha ? vertex.color.ToColor().a : 1));
    }
  }
  mesh.Append(original);
}

void Outline::ModifyMesh(VertexBuffer& mesh) {
  const auto [x, y] = effectDistance();
  AddCopiesBehind(mesh, {{x, y}, {x, -y}, {-x, y}, {-x, -y}});
}

}  // namespace waystone
