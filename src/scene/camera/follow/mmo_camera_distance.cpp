#include "engine/objects/time.h"
#include "engine/physics/physics.h"
#include "scene/camera/follow/mmo_camera.h"

namespace waystone {
namespace {

constexpr int c_FramesPerCheck = 5;
/// An attack target that is further from the target than this widens the view.
constexpr float c_CloseCombatDistance = 5;
constexpr size_t c_HitsPerCast = 3;
constexpr int c_MaxCastsPerCheck = 16;

}  // namespace

void MMOCamera::ChooseDistance() {
  if (!m_WallCollisionEnable) {
    m_TargetDist = m_RotateAngles.z;
    return;
  }
  if (Time::frameCount() % c_FramesPerCheck != 0) return;

  m_TargetDist = m_RotateAngles.z + m_ZoomAddValue;
  if (m_AutoOptimizeAttackTargetView && hasAttackTarget()) {
    const float apart = Distance(m_Target->position(), m_AttackTarget->position());
    m_TargetDist += std::max(apart - c_CloseCombatDistance, 0.0f) * m_AutoOptimizeZoomFactor;
  }
  if (m_EnabledAngleZoom && m_RotateAngles.x <= m_XAngleZoomValue) {
    // Latched for the life of the camera: later zooming does not change it.
    if (!m_XAngleZoomBeginValue) m_XAngleZoomBeginValue = m_TargetDist;
    m_TargetDist = *m_XAngleZoomBeginValue * (1 - InverseLerp(m_XAngleZoomValue, 0, m_RotateAngles.x));
  }
  RecordObstacles();
}

// While the sphere starts inside all that it meets, the cast is tried again from further ahead.
void MMOCamera::RecordObstacles() {
  Ray ray(m_Pivot->position(), -m_Pivot->forward());
  bool hasMetAny = false;
  for (int cast = 0; cast < c_MaxCastsPerCheck; ++cast, ray.origin -= ray.direction) {
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(ray, m_SphereCastRadius, std::max(m_TargetDist, 0.0f));
    bool hasMetAhead = false;
    for (const RaycastHit& hit : std::span(hits).first(std::min(hits.size(), c_HitsPerCast))) {
      if (hit.collider->isTrigger || hit.collider->sceneObject().tag == m_IgnoreTag) continue;
      hasMetAny = true;
      if (hit.distance == 0) continue;
      hasMetAhead = true;
      RecordObstacle(hit.collider->sceneObject());
    }
    if (hits.empty() || !hasMetAny || hasMetAhead) return;
  }
}

void MMOCamera::RecordObstacle(SceneObject& obstacle) {
  for (const auto& [key, known] : m_activeObjects) {
    if (known == &obstacle) return;
  }
  m_activeObjects[++_SceneObjectIdx] = obstacle;
}

void MMOCamera::MoveToDistance(float deltaTime) {
  const float smoothed = SmoothDamp(m_CurrentDist, m_TargetDist, currentVelocity, m_ZoomTime, deltaTime);
  m_CurrentDist = Clamp(smoothed, m_ZoomRangeMin, m_ZoomRangeMax + std::max(m_ZoomAddValue, 0.0f));
  if (MoveCamera) m_CamTransform->set_localPosition({0, 0, -m_CurrentDist});
}

}  // namespace waystone
