#pragma once

#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

/// An object under a point of the screen.
struct RaycastResult {
  /// Empty when nothing was hit.
  Handle<SceneObject> sceneObject;
  /// Through which it was hit; none for an overlay.
  Handle<Camera> camera;
  Vector3 worldPosition;

  // In front are overlays, then deeper cameras; within one, these five decide in turn.
  int sortingLayer = 0;
  int sortingOrder = 0;
  /// Of its canvas from the camera; the nearer is in front.
  float distance = 0;
  /// Where its canvas is drawn among those that tie on all above; the later is in front.
  int canvasPlace = 0;
  /// Its place in the order of drawing on its canvas.
  int depth = 0;
};

/// For a component that knows what lies under a pointer. It enlists itself while it is enabled.
class Raycaster {
 public:
  /// Adds its hits, in any order.
  virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) = 0;

  /// Replaces `hits` with those of all that are enlisted, front first.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);

 protected:
  ~Raycaster() { Delist(); }

  void Enlist();
  void Delist();
};

}  // namespace waystone
