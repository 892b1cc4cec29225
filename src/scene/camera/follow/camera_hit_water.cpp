/*
 * Compares the camera's height above the water with two ranges each late frame: one decides
 * whether to tilt the camera, the other whether it counts as under water. Without water it counts
 * as out.
 */
#include "scene/camera/follow/camera_hit_water.h"

#include "core/logging/xlogger.h"
#include "scene/entities.h"

namespace waystone {
namespace {

// The middle of the band, above the surface, and half its height.
constexpr float CameraWaterCenter = 1.7f;
constexpr float CameraWaterDis = 0.3f;

constexpr float c_Lift = 10;
constexpr float c_Drop = -5;

}  // namespace

void CameraHitWater::OnStart() {
  islimit = isloading = false;
  m_Camera = GetComponentInParent<MMOCamera>();
  if (!m_Camera) XLogger::ERROR_Format("CameraHitWater: \"{0}\" lies under no MMOCamera", name());
}

void CameraHitWater::OnLateUpdate() {
  const std::optional<float> height = Entities::Instance().CalculateWaterSurface(transform().position());
  if (!height) return SetUnderWater(false);

  if (*height < CameraWaterCenter + CameraWaterDis) {
    // Returns before the under-water state is updated.
    if (islimit) return AddPitch(c_Lift);
    // The band runs from 1.4 to 2: a height of 1.6 adds 10 degrees, 1.8 takes 5 away.
    if (!isloading && *height > CameraWaterCenter - CameraWaterDis)
      AddPitch(*height < CameraWaterCenter ? c_Lift : c_Drop);
  }
  // Between -0.5 and 1, by default, the state stays as it was, so small waves don't toggle it.
  if (*height < 0 ? -*height >= downWaterDis : *height >= upWaterDis) SetUnderWater(*height < 0);
}

void CameraHitWater::AddPitch(float degrees) const {
  if (!m_Camera) return;
  const Vector3 wanted = m_Camera->m_RotateAngles;
  m_Camera->SetControllValuesImmediately(wanted.x + degrees, wanted.y, wanted.z);
}

void CameraHitWater::SetUnderWater(bool isUnder) {
  if (std::exchange(m_IsUnderWater, isUnder) != isUnder) Guarded([&] { onChange(isUnder); });
}

}  // namespace waystone
