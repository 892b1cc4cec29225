#pragma once

#include <vector>

#include "engine/canvas/graphics/graphic.h"
#include "engine/tween/tween.h"

namespace waystone {

/// One axis value of a radar, in percent.
struct GraphData {
  float _value = 0;
  float Rate() const { return _value / 100; }
};

/// The polygon of a radar's values, drawn by a child of the graph.
class XRadarImage final : public Graphic {
 public:
  /// Stores the values and rebuilds.
  void Init(std::vector<GraphData> datas, float radius, float lineWidth, Color lineColor);

  std::vector<GraphData> _datas;
  float _radius = 0;
  float _lineWidth = 1;
  Color _lineColor = Color::blue;
  float _perRadian = 0;

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;
};

/// A radar chart: the axes and the rings of rulings, with an XRadarImage child drawing the values, which
/// pops in by a scale tween whenever they change. The first axis points up, the others follow
/// counter-clockwise. Fewer than three values draw a plain rectangle.
class XRadarGraph final : public Graphic {
 public:
  void RefeshRadarGraph(float val1, float val2, float val3, float val4);

  /// A line of a width between two points, as one quad; one of no length adds nothing.
  static void AddLine(VertexBuffer& mesh, Vector2 start, Vector2 end, Color color, float width);
  /// The unit direction of an axis.
  static Vector2 AxisDirection(float perRadian, int index);

  std::vector<GraphData> _datas;
  int _rulingCount = 4;
  float _lineWidth = 1;
  float _radarLineWidth = 1;
  Color _lineColor{0.5f, 0.5f, 0.5f, 1};
  Color _radarLineColor = Color::blue;
  Handle<XRadarImage> _radarImage;
  float _tweenTime = 1;
  std::vector<Vector2> _vertexs;
  float _radius = 0;
  float _perRadian = 0;

 protected:
  void OnWake() override;
  void OnPopulateMesh(VertexBuffer& mesh) override;
};

}  // namespace waystone
