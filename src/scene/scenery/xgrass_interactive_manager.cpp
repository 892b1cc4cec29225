/*
 * Keeps a static list of transforms with a range each and sends the first entries to the shaders
 * as a global array every frame. The list does not belong to a manager object, so entries can be
 * added before one exists and outlast its replacement.
 */
#include "scene/scenery/xgrass_interactive_manager.h"

#include <algorithm>

#include "engine/render/shading/shader.h"

namespace waystone {

void XGrassInteractiveManager::Register(Handle<Transform> trans, float range) {
  if (!trans) return;
  if (!Contains(trans)) InteractiveObjects.push_back({trans});
  // Never null here, since the line above adds a missing entry.
  Get(trans)->range = range;
}

void XGrassInteractiveManager::Remove(Handle<Transform> trans) {
  std::erase_if(InteractiveObjects, [&](const InteractiveObject& each) { return each.transform == trans; });
}

XGrassInteractiveManager::InteractiveObject* XGrassInteractiveManager::Get(Handle<Transform> trans) {
  const auto found = std::ranges::find(InteractiveObjects, trans, &InteractiveObject::transform);
  return found == InteractiveObjects.end() ? nullptr : &*found;
}

void XGrassInteractiveManager::CheckUnValidTransform() {
  std::erase_if(InteractiveObjects, [](const InteractiveObject& each) { return !each.transform; });
}

void XGrassInteractiveManager::OnWake() {
  if (const auto earlier = std::exchange(instance, this)) earlier->DestroyImmediate();
}

void XGrassInteractiveManager::OnUpdate() {
  static const PropertyId _InteractivePositions_ID("_InteractivePositions");
  // Must run before the loop, which reads the position of each transform without checking it.
  CheckUnValidTransform();
  std::array<Vector4, InteractiveCount> vectorArray;
  // A seventh entry is not sent, but moves up once an earlier one leaves.
  for (int i = 0; i < std::min(InteractiveCount, Count(InteractiveObjects)); ++i) {
    vectorArray[i] = Vector4(InteractiveObjects[i].transform->position(), InteractiveObjects[i].range);
  }
  Shader::globals().SetVectorArray(_InteractivePositions_ID, vectorArray);
}

}  // namespace waystone
