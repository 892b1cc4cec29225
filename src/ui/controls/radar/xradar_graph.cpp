/*
 * Builds the two meshes of a radar chart, the web of axes and rings and the polygon of values,
 * from the same helpers for directions and lines. RefeshRadarGraph stores four values, marks the
 * web for a rebuild and hands values and radius to the image. The radius is measured in OnWake, so
 * that has to run first.
 */
#include "ui/controls/radar/xradar_graph.h"

#include <cmath>
#include <numbers>

#include "engine/tween/transform_tweens.h"

namespace waystone {

namespace {

constexpr float c_Turn = 2 * std::numbers::pi_v<float>;
constexpr float c_FillAlpha = 0.5f;

}  // namespace

Vector2 XRadarGraph::AxisDirection(float perRadian, int index) {
  // The quarter turn puts axis 0 at the top. With four axes, index 1 has the angle pi and points
  // left.
  const float angle = perRadian * static_cast<float>(index) + std::numbers::pi_v<float> / 2;
  return {std::cos(angle), std::sin(angle)};
}

void XRadarGraph::AddLine(VertexBuffer& mesh, Vector2 start, Vector2 end, Color color, float width) {
  const Vector2 along = end - start;
  const float length = along.magnitude();
  if (length == 0) return;
  // Half the width along the line, turned below to give the corners. From (0, 0) to (10, 0) at
  // width 2, the corners lie at y 1 and -1.
  const Vector2 d = along * (width * 0.5f / length);
  // The perpendicular whose y is not negative.
  const Vector2 o = d.x > 0 ? Vector2(-d.y, d.x) : Vector2(d.y, -d.x);
  const Color32 tint = color;
  const int n = mesh.vertexCount();
  for (const Vector2 corner : {start + o, end + o, end - o, start - o})
    mesh.AddVertex(Vector3(corner, 0), tint, {});
  mesh.AddTriangle(n, n + 1, n + 2);
  mesh.AddTriangle(n + 2, n + 3, n);
}

void XRadarGraph::OnWake() {
  Graphic::OnWake();
  const Vector2 size = rectTransform().rect().size();
  _radius = std::min(size.x, size.y) * 0.5f;
}

void XRadarGraph::RefeshRadarGraph(float val1, float val2, float val3, float val4) {
  _datas = {{val1}, {val2}, {val3}, {val4}};
  SetVerticesDirty();
  if (!_radarImage) return;
  Transform& popping = _radarImage->transform();
  popping.set_localScale(Vector3::zero);
  _radarImage->Init(_datas, _radius, _radarLineWidth, _radarLineColor);
  TransformTweens::Scale(popping, Vector3::one, _tweenTime);
}

void XRadarGraph::OnPopulateMesh(VertexBuffer& mesh) {
  const int n = Count(_datas);
  if (n < 3) return Graphic::OnPopulateMesh(mesh);
  mesh.Clear();
  _perRadian = c_Turn / static_cast<float>(n);
  _vertexs.resize(n);
  for (int i = 0; i < n; ++i) {
    _vertexs[i] = AxisDirection(_perRadian, i) * _radius;
    AddLine(mesh, {0, 0}, _vertexs[i], _lineColor, _lineWidth);
  }
  if (_rulingCount <= 1) return;
  // The centre counts as the first ruling: a radius of 90 and 4 rulings give rings at 30, 60 and
  // 90. A count of 1 would divide by zero, hence the return above.
  const float ring = _radius / static_cast<float>(_rulingCount - 1);
  for (int k = 1; k < _rulingCount; ++k) {
    for (int j = 0; j < n; ++j) {
      const float scale = ring * static_cast<float>(k);
      AddLine(mesh, AxisDirection(_perRadian, j) * scale, AxisDirection(_perRadian, j + 1) * scale,
              _lineColor, _lineWidth);
    }
  }
}

void XRadarImage::Init(std::vector<GraphData> datas, float radius, float lineWidth, Color lineColor) {
  _datas = std::move(datas);
  _radius = radius;
  _lineWidth = lineWidth;
  _lineColor = lineColor;
  SetAllDirty();
}

void XRadarImage::OnPopulateMesh(VertexBuffer& mesh) {
  const int n = Count(_datas);
  if (n < 3) return Graphic::OnPopulateMesh(mesh);
  mesh.Clear();
  _perRadian = c_Turn / static_cast<float>(n);
  const auto point = [&](int i) {
    // The last edge asks for point n, which has to read value 0 again to close the polygon. Rates
    // are not clamped, so a value of 150 reaches past the outer ring.
    const int wrapped = i % n;
    return XRadarGraph::AxisDirection(_perRadian, wrapped) * (_datas[wrapped].Rate() * _radius);
  };
  Color fill = _lineColor;
  fill.a = c_FillAlpha;
  for (int i = 0; i < n; ++i) {
    const int first = mesh.vertexCount();
    for (const Vector2 corner : {Vector2(0, 0), point(i), point(i + 1)})
      mesh.AddVertex(Vector3(corner, 0), fill, {});
    mesh.AddTriangle(first, first + 1, first + 2);
  }
  // The outline comes after the fill in the mesh, so it lies over it.
  for (int i = 0; i < n; ++i) XRadarGraph::AddLine(mesh, point(i), point(i + 1), _lineColor, _lineWidth);
}

}  // namespace waystone
