#pragma once

#include "scene/entities.h"

namespace waystone {

/// The entity world as the cameras and the scenery see it.
class GMEntityWorld final : public Entities {
 public:
  std::shared_ptr<SceneEntity> GetEntity(int id) const override;
  std::shared_ptr<SceneEntity> localEntity() const override;
  std::shared_ptr<SceneEntity> localCircleEntity() const override;
  std::shared_ptr<SceneEntity> heroEntity() const override;
  /// Straight down from 200 above the point, 1000 long, on the water-surface layer.
  std::optional<float> CalculateWaterSurface(Vector3 point) const override;
};

}  // namespace waystone
