#include "core/extensions/engine_extension.h"

#include <array>

#include "core/utility/xutility.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hits/graphic_raycaster.h"
#include "engine/objects/layers.h"
#include "engine/render/cameras/camera.h"

namespace waystone {
namespace {

float Unpack(Vector3 v, float& y, float& z) {
  y = v.y;
  z = v.z;
  return v.x;
}

/// Whether every object at or below `t` is on `layer`. It only reads, so it may walk the children
/// in place: from a stack of its own, in any order, where a call for each node would cost more than
/// the check. A tree wider than the stack has the subtrees that do not fit checked by a call.
bool AllOnLayer(const Transform& t, int layer) {
  constexpr int c_Pending = 256;
  std::array<const Transform*, c_Pending> pending;
  int count = 0;
  pending[count++] = &t;
  while (count > 0) {
    const Transform& node = *pending[--count];
    if (node.sceneObject().layer() != layer) return false;
    for (const Transform* child : node.children()) {
      if (count < c_Pending) {
        pending[count++] = child;
      } else if (!AllOnLayer(*child, layer)) {
        return false;
      }
    }
  }
  return true;
}

/// Sets (checked) what differs. A change of layer calls the object's components, which may change
/// the tree below: the children are taken by index, afresh each time.
void SetLayerBelow(Transform& t, int layer) {
  SceneObject& object = t.sceneObject();
  if (object.layer() != layer) object.set_layer(layer);
  for (int i = 0; i < t.childCount(); ++i) SetLayerBelow(t.GetChild(i), layer);
}

}  // namespace

void EngineExtension::SetLayer(Transform& t, int layer, bool allChild) {
  // Most trees have the layer already, where a walk that only reads is all it takes.
  if (!allChild) {
    if (SceneObject& object = t.sceneObject(); object.layer() != layer) object.set_layer(layer);
  } else if (!AllOnLayer(t, layer)) {
    SetLayerBelow(t, layer);
  }
}

void EngineExtension::SetLayer(Transform& t, std::string_view layerName, bool allChild) {
  SetLayer(t, Layers::NameToLayer(layerName), allChild);
}

Handle<Object> EngineExtension::FindComponent(Transform& t, const ClassInfo* type,
                                              std::string_view relative) {
  const Handle<Transform> found = t.Find(relative);
  if (!found || !type) return found;
  if (type == &ClassOf<SceneObject>()) return found->sceneObject();
  return found->sceneObject().GetComponent(*type);
}

Handle<Object> EngineExtension::FindComponent(Transform& t, std::string_view typeName,
                                              std::string_view relative) {
  const ClassInfo* type = Registry::Instance().Find(typeName);
  return type || typeName.empty() ? FindComponent(t, type, relative) : nullptr;
}

std::vector<Handle<Transform>> EngineExtension::FindAllChilds(Transform& t, bool isFindEvery) {
  if (isFindEvery) return t.sceneObject().GetComponents<Transform>();
  return {t.children().begin(), t.children().end()};
}

void EngineExtension::IteratorChild(Transform& ts, const Callback<void(Transform&)>& func, bool depth) {
  for (int i = 0; i < ts.childCount(); ++i) {
    Transform& child = ts.GetChild(i);
    func(child);
    if (depth) IteratorChild(child, func, true);
  }
}

void EngineExtension::SetParentEx(Transform& t, Handle<Transform> parent) {
  const Vector3 position = t.localPosition();
  t.SetParent(parent, false);
  t.set_localPosition(position);  // a rectangle has moved with its anchors
}

void EngineExtension::SetParentEx(Transform& t, Handle<Transform> parent, Vector3 pos, Vector3 angles,
                                  Vector3 scale) {
  t.SetParent(parent, false);
  t.set_localPosition(pos);
  t.set_localEulerAngles(angles);
  t.set_localScale(scale);
}

void EngineExtension::SetParentOEx(Transform& t, Handle<Transform> parent) {
  SetParentEx(t, parent, Vector3::zero, Vector3::zero, Vector3::one);
}

void EngineExtension::SetParentZero(RectTransform& t, Handle<Transform> parent) {
  t.SetParent(parent);
  t.SetOffsets(Vector2::zero, Vector2::zero);
}

float EngineExtension::GetPosition(Transform& t, float& y, float& z) { return Unpack(t.position(), y, z); }
float EngineExtension::GeteulerAngles(Transform& t, float& y, float& z) {
  return Unpack(t.eulerAngles(), y, z);
}

void EngineExtension::OpenMask(Camera& camera, std::span<const int> layers) {
  camera.cullingMask = XUtility::AddMask(camera.cullingMask, layers);
}

void EngineExtension::OpenMask(Camera& camera, std::span<const std::string> layers) {
  camera.cullingMask |= Layers::GetMask(layers);
}

void EngineExtension::CloseMask(Camera& camera, std::span<const int> layers) {
  camera.cullingMask = XUtility::SubMask(camera.cullingMask, layers);
}

void EngineExtension::CloseMask(Camera& camera, std::span<const std::string> layers) {
  camera.cullingMask &= ~Layers::GetMask(layers);
}

void EngineExtension::SetMask(Camera& camera, std::span<const std::string> layersNames) {
  camera.cullingMask = Layers::GetMask(layersNames);
}

void EngineExtension::AllMask(Camera& camera, bool enable) { camera.cullingMask = enable ? -1 : 0; }

void EngineExtension::SetActiveChild(Transform& ts, std::string_view relativePath, bool value) {
  if (const Handle<Transform> child = ts.Find(relativePath)) SetActive(*child, value);
}

Handle<Component> EngineExtension::TryGetComponent(Handle<Object> target, const ClassInfo& type) {
  const Handle<SceneObject> object = SceneObjectOf(target);
  return object ? &object->GetOrAddComponent(type) : nullptr;
}

Handle<Component> EngineExtension::TryGetComponent(Handle<Object> target, std::string_view typeName) {
  if (!target) return nullptr;
  const ClassInfo* type = Registry::Instance().Find(typeName);
  if (!type) throw Error("no class is named \"{0}\"", typeName);
  return TryGetComponent(target, *type);
}

Handle<SceneObject> EngineExtension::SceneObjectOf(Handle<Object> target) {
  if (const Handle<Component> component = target.As<Component>()) return component->sceneObject();
  return target.As<SceneObject>();
}

void EngineExtension::AddCanvas(SceneObject& go, int sortingOrder) {
  if (!go.GetComponent<Canvas>()) go.AddComponent<Canvas>().set_overrideSorting(true);
  go.GetOrAddComponent<GraphicRaycaster>();
  go.GetComponent<Canvas>()->set_sortingOrder(sortingOrder);
}

}  // namespace waystone
