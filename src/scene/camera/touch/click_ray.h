#pragma once

#include <span>
#include <string>

#include "engine/render/cameras/camera.h"

namespace waystone {

/// What lies under the pointer as this camera sees it, on any layer. Empty for the sky.
Handle<SceneObject> ObjectUnderPointer(const Camera& camera);

/// Tells the scripts the name of the object that is clicked. Without a camera it does nothing.
class ClickRay : public Component {
 public:
  using OnHitEventLua = Event<const std::string&>;

  void SetCamera(Handle<Camera> seeing) { camera = seeing; }
  void SetRayCastLayer(std::span<const std::string> names);

  Handle<Camera> camera;
  OnHitEventLua onHitNameLua;
  /// Kept for the scripts: the ray meets every layer.
  int rayCastLayer = 0;

 protected:
  ClickRay() = default;
  void OnClick() const;
};

/// On a phone it fires while the first finger touches down or moves, once for each finger; elsewhere
/// when the button is released.
class CreateRoleClickRay final : public ClickRay {
  void OnUpdate() override;
};

/// Fires when the pointer is released.
class ClickRayCaster final : public ClickRay {
 public:
  bool mouseDown = false;

 private:
  void OnUpdate() override;
};

}  // namespace waystone
