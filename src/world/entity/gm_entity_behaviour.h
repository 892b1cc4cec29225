#pragma once

#include "engine/objects/scene_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"

namespace waystone {

/// Tells the scripts which other entity this entity's character controller ran into, and which
/// other entity's collider entered one of its triggers, by the id on the other's own relay. The
/// scripts set the id and the callbacks; objects without a relay are ignored. The callbacks are not
/// guarded: an error reaches the physics dispatch, which logs it. Main thread only.
class GMEntityBehaviour : public Component, public ControllerColliderHitHandler, public TriggerHandler {
 public:
  int enityId = -1;
  Callback<void(int)> onControllerColliderHit;
  Callback<void(int)> onControllerColliderTriggerEnter;

  void OnControllerColliderHit(const ControllerColliderHit& hit) override;
  void OnTriggerEnter(Handle<Collider> other) override;
  void OnTriggerStay(Handle<Collider> /*other*/) override {}
  void OnTriggerExit(Handle<Collider> /*other*/) override {}

 private:
  void OnDestroy() override { onControllerColliderHit = nullptr; }
  static Handle<GMEntityBehaviour> RelayOf(const Handle<Collider>& collider);
};

}  // namespace waystone
