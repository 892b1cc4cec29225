#pragma once

#include <memory>
#include <string>

#include "engine/base/vector.h"

namespace waystone {

class GMEntity;

// What an entity asks of the rooms of the world above it, which know the entity and so cannot lie
// below it: the ground it stands on, the areas it is in and the movement it is given. Each room
// installs its answer when the program loads, as it enlists its bindings; until then each answers
// as a world without that room would. Main thread only.

/// The ground under the entities, as the world's queries find it.
class GMEntityGround {
 public:
  virtual ~GMEntityGround() = default;

  static const GMEntityGround& current();
  /// Keeps the ground, which outlives every entity; true, for the initializer of a static.
  static bool Install(const GMEntityGround& ground);

  // Until installed: no floor anywhere, and nothing in the camera's view.
  virtual bool GetFloorHeight(float /*x*/, float /*y*/, float /*z*/, float& /*result*/) const {
    return false;
  }
  virtual bool GetFloorHeight(float /*x*/, float /*y*/, float /*z*/, float /*len*/, float& /*result*/) const {
    return false;
  }
  virtual bool GetFloorHeightEx(float /*x*/, float /*y*/, float /*z*/, float& /*result*/,
                                Vector3& /*normal*/) const {
    return false;
  }
  virtual bool GetFloorValidPosition(float /*x*/, float /*y*/, float /*z*/, Vector3& /*result*/,
                                     float /*size*/) const {
    return false;
  }
  virtual bool PostionInCamera(Vector3 /*pos*/) const { return false; }
};

/// The named areas that entities enter and leave, by entity id.
class GMEntityZones {
 public:
  virtual ~GMEntityZones() = default;

  static GMEntityZones& current();
  /// Keeps the zones, which outlive every entity; true, for the initializer of a static.
  static bool Install(GMEntityZones& zones);

  // Until installed: no entity is in any area.
  virtual void AddEntity(int /*id*/) {}
  virtual void RemoveEntity(int /*id*/) {}
  virtual bool IsTypeContains(int /*entityId*/, int /*type*/) const { return false; }
  virtual bool IsNameContains(int /*entityId*/, const std::string& /*name*/) const { return false; }
};

/// An entity's movement: the entity steps it in its frame and releases it with itself. Each entity
/// gets one on first use, from the maker that the movement installs.
class GMEntityMotor {
 public:
  using Maker = std::shared_ptr<GMEntityMotor> (*)(GMEntity& entity);

  virtual ~GMEntityMotor() = default;

  /// True, for the initializer of a static.
  static bool InstallMaker(Maker maker);
  /// Null until a maker is installed.
  static std::shared_ptr<GMEntityMotor> Make(GMEntity& entity);

  virtual void Joystick_Update(float deltaTime) = 0;
  virtual void Move_Update(float deltaTime) = 0;
  virtual void Move_LateUpdate(float deltaTime) = 0;
  virtual void Move_RotationGroundNormal() = 0;
  virtual void Move_Release() = 0;
  virtual void Move_OnDrawGizmos() const = 0;
};

}  // namespace waystone
