#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace waystone {

/// Which active entities a skill area covers: a rectangle ahead of the caster, a circle at an
/// offset, or a fan. Angles are degrees about the world up axis, 0 facing +z, growing clockwise seen
/// from above. Every query empties `entityIds` and fills it in the entity map's insertion order
/// (the order its positions walk), and records its shape so that the area can be drawn afterwards; a query
/// sets only its own shape's record. An entity counts when its height differs from the caster's by less than
/// `correctionErrorY` and its surface lies in the distance band; the caster itself is not left out. Main
/// thread only; the list and the record are shared by every query and allocate nothing once grown.
class BigWorldAreaUtility {
 public:
  enum class AreaType : int32_t { Rect = 0, Circle = 1, Fan = 2 };

  static inline float correctionErrorY = 5;
  static inline float minDistance = 0;
  /// Below 0: no outer bound.
  static inline float maxDistance = -1;
  static inline std::vector<int> entityIds;
  static inline AreaType areaType = AreaType::Rect;
  /// The caster for a rectangle or a fan, the circle's centre for a circle.
  static inline Vector3 targetPoint;

  static int GetAreaRectEntitys(float posx, float posy, float posz, float angle, float rectWidth,
                                float rectHeight, float rectOffsetAngle);
  static int GetAreaCircleEntitys(float posx, float posy, float posz, float angle, float circleRadius,
                                  float circleOffsetDis, float circleOffsetAngle);
  static int GetAreaFanEntitys(float posx, float posy, float posz, float angle, float fanRadius,
                               float fanAngle, float fanOffsetAngle);

  /// The heading of the last query: with the shape's turn for a rectangle or a circle, without it
  /// for a fan.
  static float targetAngle() { return s_targetAngle; }
  static float circleRadius() { return s_circleRadius; }
  static float circleOffsetDis() { return s_circleOffsetDis; }
  static float circleOffsetAngle() { return s_circleOffsetAngle; }
  static float rectWidth() { return s_rectWidth; }
  static float rectHeight() { return s_rectHeight; }
  static float rectOffsetAngle() { return s_rectOffsetAngle; }
  static float fanRadius() { return s_fanRadius; }
  static float fanAngle() { return s_fanAngle; }
  static float fanOffsetAngle() { return s_fanOffsetAngle; }

 private:
  /// The distance band between `minDistance` and `maxDistance`, as a query read it at its start.
  struct Band {
    float min = 0;
    float max = -1;
    /// Whether the surface of an entity of `volumeRadius` at `entityPos` lies in the band around
    /// `oriPos`; one that reaches `oriPos` always does.
    bool Holds(Vector3 oriPos, Vector3 entityPos, float volumeRadius) const;
  };
  static bool DistanceValidate(Vector3 oriPos, Vector3 entityPos, float volumeRadius);
  /// Appends, in the map's insertion order, the ids of the active entities for which `inside(position,
  /// radius)` holds and which pass the height and distance tests; answers their count.
  template <class Shape>
  static int Collect(Vector3 origin, const Shape& inside);
  /// Starts a query from `origin` turned by `heading`: empties the list and sets the area transform.
  static Vector3 Begin(Vector3 origin, float heading);

  static inline Vector3 s_TempVector3;
  static inline Rect s_TempRect;
  static inline Matrix4x4 s_TempMatrix4x4{{{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}};

  static inline float s_targetAngle = 0;
  static inline float s_circleRadius = 0;
  static inline float s_circleOffsetDis = 0;
  static inline float s_circleOffsetAngle = 0;
  static inline float s_rectWidth = 0;
  static inline float s_rectHeight = 0;
  static inline float s_rectOffsetAngle = 0;
  static inline float s_fanRadius = 0;
  static inline float s_fanAngle = 0;
  static inline float s_fanOffsetAngle = 0;
};

}  // namespace waystone
