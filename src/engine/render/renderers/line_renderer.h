#pragma once

#include "engine/render/renderers/gradient.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Draws a ribbon through points, turned to face each camera. Width, colour and the texture's u run
/// from its start to its end; the colour follows its gradient, with a vertex at each of its keys.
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
  /// Its colours at 0 and 1. Setting one puts keys of both kinds there.
  Color startColor() const { return colorGradient.Evaluate(0); }
  void set_startColor(Color color) { colorGradient.SetColorAt(0, color); }
  Color endColor() const { return colorGradient.Evaluate(1); }
  void set_endColor(Color color) { colorGradient.SetColorAt(1, color); }

  Gradient colorGradient;

 private:
  Mesh* PrepareMesh(const View& view) override;
  Matrix4x4 meshToWorld() const override { return {}; }
  Material& defaultMaterial() const override { return Material::Shared("Sprites/Default"); }
  /// Wraps round in a loop, and stops at the ends of an open line.
  Vector3 WorldPoint(int index) const;
  /// Two vertices across the line at `point`, `t` of the way along.
  void AddRow(const View& view, Vector3 point, Vector3 heading, float t, Color color);
  void AddRows(const View& view, Vector3 point, Vector3 heading, float t);
  /// The gradient's key times between two places along the line, each once, in order.
  void KeyTimesBetween(float from, float to);

  Ref<Mesh> m_Mesh;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::vector<float> m_KeyTimes;
};

}  // namespace waystone
