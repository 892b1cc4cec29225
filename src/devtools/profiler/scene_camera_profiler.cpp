/*
 * Switches all children off on waking, then runs one routine that shows and turns them one after
 * another.
 */
#include "devtools/profiler/scene_camera_profiler.h"

#include "engine/objects/time.h"

namespace waystone {

void SceneCameraProfiler::OnWake() {
  for (Transform* child : transform().children()) {
    child->sceneObject().tag = "MainCamera";
    child->sceneObject().SetActive(false);
  }
  StartRoutine("StartCor", StartCor());
}

Routine SceneCameraProfiler::StartCor() {
  // Handles, because a child may be destroyed while the routine waits between frames.
  std::vector<Handle<Transform>> children;
  for (Transform* child : transform().children()) children.emplace_back(*child);
  for (const Handle<Transform>& child : children) {
    if (!child) continue;
    float angle = 0;
    child->sceneObject().SetActive(true);
    while (angle < c_FullTurn) {
      // At 20 degrees a second a frame of 0.05 seconds adds 1 degree, and a full turn takes 18
      // seconds.
      angle += rotationSpeed * Time::deltaTime();
      const Vector3 euler = child->localEulerAngles();
      child->set_localEulerAngles({euler.x, angle, euler.z});
      co_await NextFrame();
      if (!child) co_return;
    }
    child->sceneObject().SetActive(false);
  }
}

}  // namespace waystone
