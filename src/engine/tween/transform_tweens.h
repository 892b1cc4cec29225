#pragma once

#include "engine/objects/scene_object.h"
#include "engine/tween/tweens.h"

namespace waystone {

/// Fast turns each angle the short way, FastBeyond360 by the whole difference. The other two take the
/// angles as a turn to add.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

/// Tweens of a pose or a rectangle, whose target is the transform. `snapping` keeps to whole units.
/// Those of one axis (0 is x) leave the others to whoever else moves them.
class TransformTweens {
 public:
  static TweenPtr Move(Transform& target, Vector3 end, float duration, bool snapping = false);
  static TweenPtr MoveAxis(Transform& target, int axis, float end, float duration, bool snapping = false);
  static TweenPtr LocalMove(Transform& target, Vector3 end, float duration, bool snapping = false);
  static TweenPtr LocalMoveAxis(Transform& target, int axis, float end, float duration,
                                bool snapping = false);
  static TweenPtr Scale(Transform& target, Vector3 end, float duration);
  static TweenPtr ScaleAxis(Transform& target, int axis, float end, float duration);

  // To Euler angles.
  static TweenPtr Rotate(Transform& target, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform& target, Vector3 end, float duration,
                              RotateMode mode = RotateMode::Fast);
  static TweenPtr RotateQuaternion(Transform& target, Quaternion end, float duration);
  static TweenPtr LocalRotateQuaternion(Transform& target, Quaternion end, float duration);

  /// In hops of the height `power`, with the linear ease.
  static TweenPtr LocalJump(Transform& target, Vector3 end, float power, int jumps, float duration,
                            bool snapping = false);
  // From where it is, along a SplinePath through the points.
  static TweenPtr Path(Transform& target, std::vector<Vector3> points, float duration, int subdivisions = 10);
  static TweenPtr LocalPath(Transform& target, std::vector<Vector3> points, float duration,
                            int subdivisions = 10);

  static TweenPtr AnchorPosition(RectTransform& target, Vector2 end, float duration, bool snapping = false);
  static TweenPtr AnchorPositionAxis(RectTransform& target, int axis, float end, float duration,
                                     bool snapping = false);
  static TweenPtr SizeDelta(RectTransform& target, Vector2 end, float duration, bool snapping = false);
};

}  // namespace waystone
