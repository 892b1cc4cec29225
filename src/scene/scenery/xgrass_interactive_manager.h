#pragma once

#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

/// Tells the grass shaders what bends the grass: the first six that registered. A new manager
/// replaces the one before.
class XGrassInteractiveManager : public Component {
 public:
  struct InteractiveObject {
    Handle<Transform> transform;
    float range = 0;
  };

  static constexpr int InteractiveCount = 6;

  /// A transform that is registered already gets the new range.
  static void Register(Handle<Transform> trans, float range);
  static void UnRegister(Handle<Transform> trans) { Remove(trans); }
  static void Remove(Handle<Transform> trans);
  static bool Contains(Handle<Transform> trans) { return Get(trans); }
  /// Null without one. Good until the next change.
  static InteractiveObject* Get(Handle<Transform> trans);
  /// Drops those that were destroyed.
  static void CheckUnValidTransform();
  static bool IsValid() { return !!instance; }

 private:
  void OnWake() override;
  void OnUpdate() override;

  static inline Handle<XGrassInteractiveManager> instance;
  static inline std::vector<InteractiveObject> InteractiveObjects;
};

}  // namespace waystone
