#pragma once

#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/render/shading/property_block.h"

namespace waystone {

class LineRenderer;
class Material;
class Mesh;

/// Shows a skill's target area in the world: the outline of the rectangle, circle or fan that the
/// last area query tested, and a red disc under every entity it found. After `Draw` the outline and
/// the discs fade out over about 2.5 seconds. In `simulate` mode it queries and draws every frame
/// from its own transform and shape settings instead. A debugging aid; main thread only.
class EntityTargetDraw : public Component {
 public:
  /// The same numbers as the area queries' shapes.
  enum class AreaType : int32_t { Rect = 0, Circle = 1, Fan = 2 };

  /// Shows the last area query: its outline and a disc under each of its entities that still exists.
  void Draw();
  /// Queries from this component's own transform and settings, draws that outline, then `Draw`.
  void TestDraw();

  /// Found or added on first use.
  Handle<LineRenderer> lineRenderer();
  /// Shared by every instance, made on first use.
  static Material& GetMaterial();
  static Mesh& GetCircleMesh();

  bool simulate = false;
  AreaType areaType = AreaType::Rect;
  /// In simulation mode, the outline is placed here instead of at this component's transform.
  Handle<Transform> target;
  float circleRadius = 1;
  float circleOffsetDis = 0;
  float circleOffsetAngle = 0;
  float rectWidth = 1;
  float rectHeight = 4;
  float rectOffsetAngle = 0;
  float fanRadius = 1;
  float fanAngle = 5;
  float fanOffsetAngle = 0;
  float alpha = 0.5F;
  std::vector<Vector3> m_DrawEntityPos;

 private:
  void OnWake() override;
  void OnUpdate() override;

  /// Where the outline starts and which way it faces: the target or this transform when
  /// simulating, else the last query's record (whose shape values are copied in first).
  void Origin(Vector3& origin, float& heading);
  /// The query of `areaType` from this transform's position and yaw, with this component's shape.
  void QueryOwnArea();
  void DrawRect();
  void DrawCircle();
  void DrawFan();
  void DrawOutline(AreaType type);
  void ShowColor();
  void DrawDisc(Vector3 position, const Quaternion& rotation);

  Handle<LineRenderer> m_LineRenderer;
  Handle<Transform> m_Transform;
  MaterialPropertyBlock m_MaterialPropertyBlock;
};

}  // namespace waystone
