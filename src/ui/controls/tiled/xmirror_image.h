#pragma once

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/graphics/mesh_effect.h"

namespace waystone {

enum class MirrorDirection { Right, Left, Down };

/// Draws half of an image and adds its mirror image, so that symmetric art needs half a sprite.
class XMirrorImage final : public MeshEffect {
 public:
  void ModifyMesh(VertexBuffer& mesh) override;

  /// `count` passes, each over the whole buffer, mirrors of earlier passes too.
  void CreateMirror(VertexBuffer& vh);
  void ShrinkVertex(VertexBuffer& vh, Rect rect) const;
  /// Only Right squeezes a sliced mesh.
  void ShrinkSlicedVertex(VertexBuffer& vh, Rect rect) const;
  void AddMirrorVertices(VertexBuffer& vh, Rect rect) const;
  float GetAxisPos(Rect rect) const;
  Vertex GetMirrorVertex(float axisPos, Vertex vertex, Rect rect) const;
  /// The right edge of a sliced mesh's middle column.
  static bool IsSlicedShrinkPoint(int index);
  /// The right edge of a sliced mesh's right column.
  static bool IsRightBordPoint(int index);

  MirrorDirection m_MirrorDirection = MirrorDirection::Right;
  /// The gap between the half and its mirror.
  float m_Offset = 0;
  int count = 1;
  Handle<ImageGraphic> m_TargetImage;
};

}  // namespace waystone
