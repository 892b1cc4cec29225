#include "engine/physics/character_controller.h"

#include <algorithm>
#include <array>

#include "engine/physics/queries.h"

namespace waystone {
namespace {

/// A move bends round this many surfaces at most.
constexpr int c_MostSlides = 4;
/// A move starts by pushing out of colliders this often at most.
constexpr int c_MostPushes = 4;
/// Hits that are told of after one move.
constexpr int c_MostHits = 8;
/// Ground this much steeper than the limit still counts as walkable, for the sake of rounding.
constexpr float c_SlopeTolerance = 0.01f;

}  // namespace

/// One move: up by the step and the motion's rise, across with sliding, then down by both again.
class CharacterController::Motion {
 public:
  explicit Motion(CharacterController& controller)
      : m_Controller(controller),
        m_Transform(controller.transform()),
        m_Radius(controller.m_Radius *
                 std::max(std::abs(m_Transform.lossyScale().x), std::abs(m_Transform.lossyScale().z))),
        m_Straight(std::max(0.0f, controller.m_Height * std::abs(m_Transform.lossyScale().y) - 2 * m_Radius)),
        m_Shape(m_Radius, m_Straight),
        m_Filter{.layerMask = Physics::GetLayerCollisionMask(controller.sceneObject().layer()),
                 .hitTriggers = false,
                 .ignoredObject = &controller.sceneObject()},
        m_Start(m_Transform.TransformPoint(controller.m_Center)) {}

  CollisionFlags Run(Vector3 motion) {
    const Vector3 across(motion.x, 0, motion.z);
    // It steps onto nothing higher than itself.
    const float highest = m_Straight + 2 * m_Radius;
    const float step = across.magnitude() > 0 && m_Controller.stepOffset > 0
                           ? std::min(m_Controller.stepOffset, highest)
                           : 0;
    const Vector3 from = Surface(m_Start);
    Attempt attempt = Try(from, across, motion.y, step);
    // A step that lands on ground too steep to stand on would let it climb that ground bit by bit.
    if (attempt.climbedSteep) attempt = Try(from, across, motion.y, 0);
    m_Transform.set_position(m_Transform.position() + (attempt.end - m_Start));
    m_Controller.m_Flags = attempt.flags;
    TellHits(motion);
    return attempt.flags;
  }

 private:
  struct Attempt {
    Vector3 end;
    CollisionFlags flags = CollisionFlags::None;
    bool climbedSteep = false;
  };

  /// Out of what it was put into, or stands on too closely to sweep from: a cast passes through that.
  /// Each push is swept like a move, so being shoved out of one collider never puts it into another,
  /// where the casts that follow could not see it; squeezed between two, it stays where it is.
  Vector3 Surface(Vector3 at) const {
    for (int push = 0; push < c_MostPushes; ++push) {
      const physics::Sinking sinking = physics::DeepestSinking(m_Shape, at, m_Filter);
      if (!(sinking.depth > 0) || !sinking.outward.isFinite()) break;
      const float wanted = sinking.depth + skin();
      const std::optional<RaycastHit> hit = Cast(at, sinking.outward, wanted + skin());
      const float travel = hit ? std::clamp(hit->distance - skin(), 0.0f, wanted) : wanted;
      if (!(travel > 0)) break;
      at += sinking.outward * travel;
    }
    return at;
  }

  Attempt Try(Vector3 from, Vector3 across, float rise, float step) {
    m_HitCount = 0;
    Attempt attempt{from};
    const float risen = Rise(attempt, std::max(rise, 0.0f) + step);
    Slide(attempt, across);
    const float stepped = std::max(0.0f, risen - std::max(rise, 0.0f));
    Fall(attempt, stepped + std::max(-rise, 0.0f), stepped > 0);
    return attempt;
  }

  float Rise(Attempt& attempt, float height) {
    if (height <= 0) return 0;
    const std::optional<RaycastHit> hit = Cast(attempt.end, Vector3::up, height + skin());
    const float risen = hit ? std::max(0.0f, hit->distance - skin()) : height;
    attempt.end.y += std::min(risen, height);
    if (hit && hit->distance - skin() < height) Note(*hit, attempt);
    return std::min(risen, height);
  }

  void Slide(Attempt& attempt, Vector3 motion) {
    Vector3 remaining = motion;
    for (int turn = 0; turn < c_MostSlides; ++turn) {
      const float length = remaining.magnitude();
      if (!(length > m_Controller.minMoveDistance)) return;
      const Vector3 direction = remaining / length;
      const std::optional<RaycastHit> hit = Cast(attempt.end, direction, length + skin());
      if (!hit || hit->distance - skin() >= length) {
        attempt.end += remaining;
        return;
      }
      const float travel = std::max(0.0f, hit->distance - skin());
      attempt.end += direction * travel;
      Note(*hit, attempt);
      Vector3 along = hit->normal;
      if (!IsWalkable(along)) {  // a wall, however it leans, only turns it aside
        along.y = 0;
        if (along.sqrMagnitude() < 1e-8f) return;
        along = along.normalized();
      }
      remaining = direction * (length - travel);
      remaining -= along * Dot(remaining, along);
      if (Dot(remaining, motion) <= 0) return;
    }
  }

  void Fall(Attempt& attempt, float depth, bool afterStep) {
    if (depth <= 0) return;
    const std::optional<RaycastHit> hit = Cast(attempt.end, Vector3::down, depth + skin());
    if (!hit || hit->distance - skin() >= depth) {
      attempt.end.y -= depth;
      return;
    }
    attempt.end.y -= std::max(0.0f, hit->distance - skin());
    Note(*hit, attempt);
    attempt.climbedSteep = afterStep && !IsWalkable(hit->normal);
  }

  std::optional<RaycastHit> Cast(Vector3 from, Vector3 direction, float distance) const {
    physics::Hits hits;
    physics::Sweep(m_Shape, {from, direction}, Quaternion::identity, distance, m_Filter, hits);
    return hits.nearest();
  }

  bool IsWalkable(Vector3 normal) const {
    return Angle(normal, Vector3::up) <= m_Controller.slopeLimit + c_SlopeTolerance;
  }

  /// Where on the capsule it was touched: the round top, the round bottom or the straight side.
  void Note(const RaycastHit& hit, Attempt& attempt) {
    const float above = hit.point.y - attempt.end.y;
    attempt.flags = attempt.flags | (above > m_Straight / 2    ? CollisionFlags::Above
                                     : above < -m_Straight / 2 ? CollisionFlags::Below
                                                               : CollisionFlags::Sides);
    const auto hits = std::span(m_Hits).first(m_HitCount);
    if (m_HitCount == c_MostHits ||
        std::ranges::find(hits, hit.collider, &ControllerColliderHit::collider) != hits.end())
      return;
    m_Hits[m_HitCount++] = {&m_Controller, hit.collider, hit.point, hit.normal};
  }

  void TellHits(Vector3 motion) {
    const Handle<CharacterController> controller(&m_Controller);
    const std::array<ControllerColliderHit, c_MostHits> hits = m_Hits;
    for (ControllerColliderHit hit : std::span(hits).first(m_HitCount)) {
      hit.moveLength = motion.magnitude();
      hit.moveDirection = motion.normalized();
      if (!controller) return;
      controller->onControllerColliderHit.InvokeGuarded(hit);
      if (!controller) return;
      const std::vector<Handle<Component>> components(controller->sceneObject().components().begin(),
                                                      controller->sceneObject().components().end());
      for (const Handle<Component>& component : components) {
        auto* handler = component && component->isActiveAndEnabled()
                            ? dynamic_cast<ControllerColliderHitHandler*>(component.Get())
                            : nullptr;
        if (handler) Guarded([&] { handler->OnControllerColliderHit(hit); });
      }
    }
  }

  float skin() const { return std::max(0.0f, m_Controller.skinWidth); }

  CharacterController& m_Controller;
  Transform& m_Transform;
  float m_Radius;
  float m_Straight;
  physics::CapsuleShape m_Shape;
  physics::Filter m_Filter;
  Vector3 m_Start;
  std::array<ControllerColliderHit, c_MostHits> m_Hits{};
  int m_HitCount = 0;
};

CollisionFlags CharacterController::Move(Vector3 motion) {
  if (!motion.isFinite()) throw Error("the motion {0} is not finite", motion);
  if (!isActiveAndEnabled()) return CollisionFlags::None;
  return Motion(*this).Run(motion);
}

physics::Shape CharacterController::MakeShape(Vector3 scale) const {
  const float across = std::max(std::abs(scale.x), std::abs(scale.z));
  return physics::Shape::Capsule(m_Radius * across, m_Height * std::abs(scale.y), 1);
}

}  // namespace waystone
