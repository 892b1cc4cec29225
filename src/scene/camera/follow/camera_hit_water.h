#pragma once

#include "scene/camera/follow/mmo_camera.h"

namespace waystone {

/// Sits under the follow camera. It reports when the camera goes under water and comes out again,
/// and tilts it out of the band in which the surface would cut through the picture.
class CameraHitWater final : public Component {
 public:
  bool isUnderWater() const { return m_IsUnderWater; }

  /// With whether the camera is now under water. An error in it is logged.
  Callback<void(bool)> onChange;
  /// Keeps the camera above the band.
  bool islimit = false;
  /// Leaves the pitch alone in the band.
  bool isloading = false;
  // How far above the surface it counts as out again, and how far below as under.
  float upWaterDis = 1;
  float downWaterDis = 0.5f;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override { m_IsUnderWater = islimit = isloading = false; }
  void OnDestroy() override { onChange = nullptr; }

  void AddPitch(float degrees) const;
  void SetUnderWater(bool isUnder);

  Handle<MMOCamera> m_Camera;
  bool m_IsUnderWater = false;
};

}  // namespace waystone
