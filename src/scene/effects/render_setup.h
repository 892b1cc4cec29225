#pragma once

#include "engine/render/cameras/camera.h"

namespace waystone {

// Two components that fix one setting of how things are drawn.

/// Gives every mesh renderer from its object down, active or not, one sorting order.
class RenderOderComponent : public Component {
 public:
  int Order() const { return order; }
  void set_Order(int value);

 private:
  template <class>
  friend struct Bindings;

  void OnWake() override { Apply(); }
  void Apply() const;

  int order = 200;
};

class CameraAspect : public Component {
 public:
  void SetAspect(float w, float h);

  float width = 1280;
  float height = 720;
  /// The object's own when not set.
  Handle<Camera> targetCamera;

 private:
  void OnStart() override;
};

}  // namespace waystone
