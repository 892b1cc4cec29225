/*
 * Builds tweens of position, rotation, scale and rectangle from a few shared shapes: Whole,
 * OneAxis, Turn and Follow. Each public function picks a Property, which pairs a transform with a
 * getter and a setter, and passes it to one of them. The tween gets a `begin` function that reads
 * the start value when the tween first plays and returns the step that is then called with the
 * eased progress. Values are captured by copy, since the steps run long after the function that
 * made them has returned.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/tween/spline_path.h"

namespace waystone {
namespace {

using Step = Tweens::Step;

/// A property of one transform. It is used only while the tween that is linked to that transform lives.
template <class Value, class Owner, class Argument>
struct Property {
  Owner* owner;
  Value (Owner::*getter)() const;
  void (Owner::*setter)(Argument);

  Value Get() const { return (owner->*getter)(); }
  void Set(Value value) const { (owner->*setter)(value); }

  // The target can be replaced later through SetTarget, so the link ties the tween to its
  // transform separately. The setter and getter use a raw pointer and depend on that.
  TweenPtr Play(float duration, Callback<Step()> begin) const {
    return Tweens::Custom(duration, std::move(begin))->SetTarget(owner)->SetLink(owner);
  }
};

// Argument is deduced apart from Value, so a setter may take its value by copy or by const
// reference.
template <class Value, class Owner, class Argument>
auto PropertyOf(Owner& owner, Value (Owner::*getter)() const, void (Owner::*setter)(Argument)) {
  return Property<Value, Owner, Argument>{&owner, getter, setter};
}

auto PositionOf(Transform& t) { return PropertyOf(t, &Transform::position, &Transform::set_position); }
auto LocalPositionOf(Transform& t) {
  return PropertyOf(t, &Transform::localPosition, &Transform::set_localPosition);
}
auto ScaleOf(Transform& t) { return PropertyOf(t, &Transform::localScale, &Transform::set_localScale); }
auto RotationOf(Transform& t) { return PropertyOf(t, &Transform::rotation, &Transform::set_rotation); }
auto LocalRotationOf(Transform& t) {
  return PropertyOf(t, &Transform::localRotation, &Transform::set_localRotation);
}
auto SizeOf(RectTransform& t) {
  return PropertyOf(t, &RectTransform::sizeDelta, &RectTransform::set_sizeDelta);
}
auto AnchoredPositionOf(RectTransform& t) {
  return PropertyOf(t, &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition);
}

float Snapped(float value) { return Round(value); }
Vector2 Snapped(Vector2 v) { return {Round(v.x), Round(v.y)}; }
Vector3 Snapped(Vector3 v) { return Vector3(Snapped(v.xy()), Round(v.z)); }

template <class T>
T Between(T start, T end, float t, bool snapping) {
  // Progress can leave 0 to 1: Back and Elastic overshoot, and incremental loops go on past 1.
  // From 2 to 5, t = 2 gives 8. At exactly 1 the end itself is used, so rounding in the
  // interpolation cannot leave the value slightly off.
  const T value = t == 1 ? end : LerpUnclamped(start, end, t);
  return snapping ? Snapped(value) : value;
}

TweenPtr Whole(auto property, auto end, float duration, bool snapping) {
  // The outer function is `begin`. The start is read when it runs, not when the tween is made, so
  // a delayed tween or a later one in a sequence sets out from where the transform is by then.
  return property.Play(duration, [=]() -> Step {
    return [=, start = property.Get()](float t) { property.Set(Between(start, end, t, snapping)); };
  });
}

TweenPtr OneAxis(auto property, int axis, float end, float duration, bool snapping) {
  // Checked while the tween is being made, so a wrong axis shows up at the caller and not in a
  // later update. The limit is the number of floats in the value; sizeof does not call the getter.
  CheckIndex(axis, sizeof(property.Get()) / sizeof(float));
  return property.Play(duration, [=]() -> Step {
    return [=, start = property.Get()[axis]](float t) {
      // Reads the whole value again at each step, so what others did to the remaining axes is
      // kept. Writing back a value saved at the start would undo it.
      auto value = property.Get();
      value[axis] = Between(start, end, t, snapping);
      property.Set(value);
    };
  });
}

Step TurnStep(auto rotation, Vector3 end, RotateMode mode) {
  const Quaternion start = rotation.Get();
  // The added turn stands on the left for world axes and on the right for the transform's own.
  // Scaling the angles by t before making the quaternion keeps whole turns: 720 degrees really
  // goes round twice.
  if (mode == RotateMode::WorldAxisAdd)
    return [=](float t) { rotation.Set(Quaternion::Euler(end * t) * start); };
  if (mode == RotateMode::LocalAxisAdd)
    return [=](float t) { rotation.Set(start * Quaternion::Euler(end * t)); };
  const Vector3 from = start.eulerAngles();
  // From 350 to 10 degrees the short way is +20, while FastBeyond360 takes 10 - 350 = -340. Each
  // angle is treated by itself.
  const Vector3 shortest(DeltaAngle(from.x, end.x), DeltaAngle(from.y, end.y), DeltaAngle(from.z, end.z));
  const Vector3 turn = mode == RotateMode::FastBeyond360 ? end - from : shortest;
  return [=](float t) { rotation.Set(Quaternion::Euler(from + turn * t)); };
}

TweenPtr Turn(auto rotation, Vector3 end, float duration, RotateMode mode) {
  return rotation.Play(duration, [=] { return TurnStep(rotation, end, mode); });
}

// Two quaternions say nothing about extra full turns; those need the Euler version above.
TweenPtr Turn(auto rotation, Quaternion end, float duration) {
  return rotation.Play(duration, [=]() -> Step {
    return [=, start = rotation.Get()](float t) { rotation.Set(SlerpUnclamped(start, end, t)); };
  });
}

TweenPtr Follow(auto position, std::vector<Vector3> points, float duration, int subdivisions) {
  // Mutable because the position is put in front of the captured points. This counts on `begin`
  // running once per tween, which Tween::ShowPosition sees to. It also means the path has a point
  // even if the list is empty, and the transform then stays put. Unlike Between, PointAt clamps,
  // so an ease that overshoots stops at the ends of the path.
  return position.Play(duration, [=]() mutable -> Step {
    points.insert(points.begin(), position.Get());
    return [position, path = SplinePath(points, subdivisions)](float t) { position.Set(path.PointAt(t)); };
  });
}

}  // namespace

TweenPtr TransformTweens::Move(Transform& target, Vector3 end, float duration, bool snapping) {
  return Whole(PositionOf(target), end, duration, snapping);
}

TweenPtr TransformTweens::MoveAxis(Transform& target, int axis, float end, float duration, bool snapping) {
  return OneAxis(PositionOf(target), axis, end, duration, snapping);
}

TweenPtr TransformTweens::LocalMove(Transform& target, Vector3 end, float duration, bool snapping) {
  return Whole(LocalPositionOf(target), end, duration, snapping);
}

TweenPtr TransformTweens::LocalMoveAxis(Transform& target, int axis, float end, float duration,
                                        bool snapping) {
  return OneAxis(LocalPositionOf(target), axis, end, duration, snapping);
}

TweenPtr TransformTweens::Scale(Transform& target, Vector3 end, float duration) {
  return Whole(ScaleOf(target), end, duration, false);
}

TweenPtr TransformTweens::ScaleAxis(Transform& target, int axis, float end, float duration) {
  return OneAxis(ScaleOf(target), axis, end, duration, false);
}

TweenPtr TransformTweens::Rotate(Transform& target, Vector3 end, float duration, RotateMode mode) {
  return Turn(RotationOf(target), end, duration, mode);
}

TweenPtr TransformTweens::LocalRotate(Transform& target, Vector3 end, float duration, RotateMode mode) {
  return Turn(LocalRotationOf(target), end, duration, mode);
}

TweenPtr TransformTweens::RotateQuaternion(Transform& target, Quaternion end, float duration) {
  return Turn(RotationOf(target), end, duration);
}

TweenPtr TransformTweens::LocalRotateQuaternion(Transform& target, Quaternion end, float duration) {
  return Turn(LocalRotationOf(target), end, duration);
}

TweenPtr TransformTweens::LocalJump(Transform& target, Vector3 end, float power, int jumps, float duration,
                                    bool snapping) {
  const auto position = LocalPositionOf(target);
  const auto begin = [=]() -> Step {
    return [=, start = position.Get()](float t) {
      // The fraction within the current hop. With 2 jumps, t = 0.25 gives 0.5 and a height of 4 *
      // power * 0.25 = power, the top. Both ends of a hop have height 0, so the last one lands on
      // `end`. Fewer than one jump counts as one.
      const float hop = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
      const Vector3 place = Between(start, end, t, false) + Vector3::up * (4 * power * hop * (1 - hop));
      // Snapping comes after the hop is added, so the height is rounded as well.
      position.Set(snapping ? Snapped(place) : place);
    };
  };
  // The linear ease gives the hops equal time; a caller can still set another one afterwards.
  return position.Play(duration, begin)->SetEase(Ease::Linear);
}

TweenPtr TransformTweens::Path(Transform& target, std::vector<Vector3> points, float duration,
                               int subdivisions) {
  return Follow(PositionOf(target), std::move(points), duration, subdivisions);
}

TweenPtr TransformTweens::LocalPath(Transform& target, std::vector<Vector3> points, float duration,
                                    int subdivisions) {
  return Follow(LocalPositionOf(target), std::move(points), duration, subdivisions);
}

TweenPtr TransformTweens::AnchorPosition(RectTransform& target, Vector2 end, float duration, bool snapping) {
  return Whole(AnchoredPositionOf(target), end, duration, snapping);
}

TweenPtr TransformTweens::AnchorPositionAxis(RectTransform& target, int axis, float end, float duration,
                                             bool snapping) {
  return OneAxis(AnchoredPositionOf(target), axis, end, duration, snapping);
}

TweenPtr TransformTweens::SizeDelta(RectTransform& target, Vector2 end, float duration, bool snapping) {
  return Whole(SizeOf(target), end, duration, snapping);
}

}  // namespace waystone
