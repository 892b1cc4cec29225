#include "devtools/aids/distance_helper.h"

#include "engine/base/quaternion.h"

namespace waystone {

void DistanceHelper::Measure() {
  if (!target) return;
  const Transform& self = transform();
  const Vector3 offset = target->position() - self.position();
  distance = offset.magnitude();
  vec = offset.normalized();
  angle = Quaternion::LookRotation(self.InverseTransformDirection(vec)).eulerAngles().y;
  const Quaternion turn = Quaternion::AngleAxis(angle, Vector3::up);
  validate = (turn * self.forward()) * distance;
  validate2 = (self.rotation() * (turn * Vector3::forward)) * distance;
  // The facing line belongs to an editor's scene view, which the client does not have.
}

}  // namespace waystone
