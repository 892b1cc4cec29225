#pragma once

#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Draws a ribbon through points, turned to face each camera. Width, colour and the texture's u run
/// from its start to its end.
class LineRenderer final : public Renderer {
 public:
  static constexpr int c_MaxPositions = 65536;

  int positionCount() const { return Count(positions); }
  void set_positionCount(int count);
  Vector3 GetPosition(int index) const { return At(positions, index); }
  void SetPosition(int index, Vector3 position) { At(positions, index) = position; }

  Bounds bounds() const override;

  std::vector<Vector3> positions{Vector3::zero, Vector3::forward};
  /// Otherwise the positions are in its object's space.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white;
  Color endColor = Color::white;

 private:
  Mesh* PrepareMesh(const View& view) override;
  Matrix4x4 meshToWorld() const override { return {}; }
  Material& defaultMaterial() const override { return Material::Shared("Sprites/Default"); }
  /// Wraps round in a loop, and stops at the ends of an open line.
  Vector3 WorldPoint(int index) const;

  Ref<Mesh> m_Mesh;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
};

}  // namespace waystone
