#pragma once

#include <string_view>
#include <vector>

#include "engine/objects/scene_object.h"

namespace waystone {

class Camera;
class LuaValue;
class Tween;

/// Small operations on engine objects. Scripts also call each as a method of its first argument.
class EngineExtension {
 public:
  static void SetLayer(Transform& t, int layer, bool allChild = false);
  static void SetLayer(Transform& t, std::string_view layerName, bool allChild = false);

  /// What lies at the relative path: its scene object, its component of that type, or without a
  /// type its transform.
  static Handle<Object> FindComponent(Transform& t, const ClassInfo* type = nullptr,
                                      std::string_view relative = {});
  static Handle<Object> FindComponent(Transform& t, std::string_view typeName,
                                      std::string_view relative = {});
  template <class T>
  static Found<T> FindComponent(Transform& t, std::string_view relative = {}) {
    const Handle<Transform> found = t.Find(relative);
    return found ? found->GetComponent<T>() : nullptr;
  }
  /// The direct children; with `isFindEvery`, oddly, only `t` itself.
  static std::vector<Handle<Transform>> FindAllChilds(Transform& t, bool isFindEvery = false);
  /// With `depth` anywhere from `go` down; without, only on its direct children.
  template <class T>
  static Found<T> GetComponentInChildrenDepth(SceneObject& go, bool depth = false,
                                              bool includeInactive = false) {
    if (depth) return go.GetComponentInChildren<T>(includeInactive);
    for (const Transform* child : go.transform().children()) {
      if (const Found<T> found = child->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  /// Calls `func` for each child in order; with `depth` for each descendant, parents first.
  static void IteratorChild(Transform& ts, const Callback<void(Transform&)>& func, bool depth = false);

  /// Keeps the local values.
  static void SetParentEx(Transform& t, Handle<Transform> parent);
  static void SetParentEx(Transform& t, Handle<Transform> parent, Vector3 pos, Vector3 angles, Vector3 scale);
  /// Resets the local values.
  static void SetParentOEx(Transform& t, Handle<Transform> parent);
  /// Sets both corner offsets to zero.
  static void SetParentZero(RectTransform& t, Handle<Transform> parent);

  static void LocalScaleEx(Transform& t, float x, float y, float z) { t.set_localScale({x, y, z}); }
  static void LocalPositionEx(Transform& t, float x, float y, float z) { t.set_localPosition({x, y, z}); }
  static void PositionEx(Transform& t, float x, float y, float z) { t.set_position({x, y, z}); }
  static void SetLocalRotation(Transform& t, float x, float y, float z) { t.set_localEulerAngles({x, y, z}); }
  // x is the result.
  static float GetPosition(Transform& t, float& y, float& z);
  static float GeteulerAngles(Transform& t, float& y, float& z);

  static void SetRectTransformOffsetMax(RectTransform& rect, float x, float y) { rect.set_offsetMax({x, y}); }
  static void SetRectTransformOffsetMin(RectTransform& rect, float x, float y) { rect.set_offsetMin({x, y}); }
  static void SetRectTransformAchoredPos(RectTransform& rect, float x, float y) {
    rect.set_anchoredPosition({x, y});
  }

  // Layers, by number or by name, that the camera is to draw too, no longer, or alone.
  static void OpenMask(Camera& camera, std::span<const int> layers);
  static void OpenMask(Camera& camera, std::span<const std::string> layers);
  static void CloseMask(Camera& camera, std::span<const int> layers);
  static void CloseMask(Camera& camera, std::span<const std::string> layers);
  static void SetMask(Camera& camera, std::span<const std::string> layersNames);
  static void AllMask(Camera& camera, bool enable);

  /// Also for an object that was destroyed.
  static bool IsNull(Handle<Object> obj) { return !obj; }
  template <class Enum>
  static int ToInt(Enum obj) {
    return static_cast<int>(obj);
  }

  static void SetActive(Component& c, bool value) { c.sceneObject().SetActive(value); }
  static void SetActiveChild(Transform& ts, int idx, bool value) { SetActive(ts.GetChild(idx), value); }
  /// Does nothing when the path finds no child.
  static void SetActiveChild(Transform& ts, std::string_view relativePath, bool value);

  template <class T>
  static T& AddComponent(Component& c) {
    return c.sceneObject().AddComponent<T>();
  }
  static Component& AddComponent(Component& c, const ClassInfo& type) {
    return c.sceneObject().AddComponent(type);
  }

  // Get or add, on a scene object or on that of a component. Empty for a target that is gone.
  template <class T>
  static Handle<T> TryGetComponent(Handle<Object> target) {
    const Handle<SceneObject> object = SceneObjectOf(target);
    return object ? &object->GetOrAddComponent<T>() : nullptr;
  }
  static Handle<Component> TryGetComponent(Handle<Object> target, const ClassInfo& type);
  /// Throws for a name that names no class.
  static Handle<Component> TryGetComponent(Handle<Object> target, std::string_view typeName);

  /// Makes the object an interface layer of its own. A canvas that it has keeps its override setting.
  static void AddCanvas(SceneObject& go, int sortingOrder);

  // Set the tween's callback to one that calls `callBack` with a script's table, and return the tween.
  static std::shared_ptr<Tween> SetTweenOnUpdate(Tween& tween, LuaValue self,
                                                 Callback<void(LuaValue)> callBack);
  static std::shared_ptr<Tween> SetTweenOnComplete(Tween& tween, LuaValue self,
                                                   Callback<void(LuaValue)> callBack);

 private:
  static Handle<SceneObject> SceneObjectOf(Handle<Object> target);
};

}  // namespace waystone
