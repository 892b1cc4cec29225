/*
 * Shows a chosen part of a texture by remapping the base graphic's texture coordinates into
 * m_UvRect.
 */
#include "engine/canvas/graphics/raw_image.h"

namespace waystone {

void RawImage::set_texture(Handle<Texture> texture) {
  if (m_Texture == texture) return;
  m_Texture = texture;
  SetMaterialDirty();
}

void RawImage::SetNativeSize() {
  if (m_Texture)
    SetFixedSize(Scale(m_Texture->size(), {std::abs(m_UvRect.width), std::abs(m_UvRect.height)}));
}

void RawImage::OnPopulateMesh(VertexBuffer& mesh) {
  Graphic::OnPopulateMesh(mesh);
  // With x 0.25 and width 0.5, a u of 1 becomes 0.75.
  for (Vertex& vertex : mesh.vertices()) vertex.uv = m_UvRect.min() + Scale(vertex.uv, m_UvRect.size());
}

}  // namespace waystone
