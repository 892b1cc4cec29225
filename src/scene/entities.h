#pragma once

#include <memory>
#include <optional>

#include "engine/objects/scene_object.h"

namespace waystone {

/// What cameras and scenery need of one entity of the world.
class SceneEntity {
 public:
  static constexpr int c_AllParts = -1;

  virtual ~SceneEntity() = default;
  /// Its root.
  virtual Handle<Transform> transform() const = 0;
  virtual bool skinInitialized() const = 0;
  /// On its main avatar or its spare one, if it has that.
  virtual void Skin_SetAvatarPartVisible(int partType, bool visible, bool isMain) = 0;

  Vector3 GetPosition() const { return transform()->localPosition(); }
};

/// What cameras and scenery ask the world of entities, which lies above them. Until that installs
/// itself there is no entity and no water. Main thread only.
class Entities {
 public:
  virtual ~Entities() = default;

  static Entities& Instance();
  /// Null returns to the empty world, as the end of the program does.
  static void Install(std::shared_ptr<Entities> world);

  // Each is null when there is none.
  virtual std::shared_ptr<SceneEntity> GetEntity(int /*id*/) const { return nullptr; }
  virtual std::shared_ptr<SceneEntity> localEntity() const { return nullptr; }
  /// The local player in the circle scene.
  virtual std::shared_ptr<SceneEntity> localCircleEntity() const { return nullptr; }
  virtual std::shared_ptr<SceneEntity> heroEntity() const { return nullptr; }

  /// How high the point is above the water there, negative below it. Nothing where there is no water.
  virtual std::optional<float> CalculateWaterSurface(Vector3 /*point*/) const { return std::nullopt; }
};

}  // namespace waystone
