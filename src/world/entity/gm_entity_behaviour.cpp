/*
 * Turns physics contacts into script callbacks: both handlers find the other object's relay
 * through its collider, pass on that relay's id, and do nothing when the collider, the relay or
 * the callback is absent.
 */
#include "world/entity/gm_entity_behaviour.h"

namespace waystone {

Handle<GMEntityBehaviour> GMEntityBehaviour::RelayOf(const Handle<Collider>& collider) {
  return collider ? collider->sceneObject().GetComponent<GMEntityBehaviour>() : nullptr;
}

void GMEntityBehaviour::OnControllerColliderHit(const ControllerColliderHit& hit) {
  const Handle<GMEntityBehaviour> other = RelayOf(hit.collider);
  if (onControllerColliderHit && other) onControllerColliderHit(other->enityId);
}

void GMEntityBehaviour::OnTriggerEnter(Handle<Collider> other) {
  const Handle<GMEntityBehaviour> relay = RelayOf(other);
  if (onControllerColliderTriggerEnter && relay) onControllerColliderTriggerEnter(relay->enityId);
}

}  // namespace waystone
