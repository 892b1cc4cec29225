/*
 * Sends the MMOCamera beside it a small yaw and pitch input each frame and reverses the pitch
 * speed near either limit.
 */
#include "scene/camera/follow/mmo_camera_rotate.h"

#include "core/logging/xlogger.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

// How far from its limits the pitch turns back.
constexpr float c_UpperMargin = 30;
constexpr float c_LowerMargin = 10;

}  // namespace

void MMOCameraRotate::OnStart() {
  m_Camera = GetComponent<MMOCamera>();
  if (!m_Camera) XLogger::ERROR_Format("MMOCameraRotate: \"{0}\" has no MMOCamera", name());
}

void MMOCameraRotate::OnUpdate() {
  if (!m_Camera) return;
  const float pitch = m_Camera->m_RotateAngles.x;
  if (pitch >= m_Camera->m_ZoomRotateXMax - c_UpperMargin) {
    // With the default limits it turns back at 43 and at 5. Setting the sign, not flipping it,
    // keeps the direction while the pitch is still in the margin.
    m_YSpeed = -std::abs(m_YSpeed);
  } else if (pitch <= m_Camera->m_ZoomRotateXMin + c_LowerMargin) {
    m_YSpeed = std::abs(m_YSpeed);
  }
  const float seconds = Time::deltaTime();
  m_Camera->SimpleControll(m_XSpeed * m_XCurve.Evaluate(seconds), m_YSpeed * m_YCurve.Evaluate(seconds), 0);
}

}  // namespace waystone
