#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

class Canvas;

/// The base of the components that live on a canvas. Adding one gives its object a rectangle.
class CanvasElement : public Component {
 public:
  RectTransform& rectTransform() const { return static_cast<RectTransform&>(transform()); }

 protected:
  // These two reach the enabled elements on and below the object of what changed.
  /// A canvas was enabled or disabled, or changed its mode or whether it sorts by itself.
  virtual void OnCanvasHierarchyChanged() {}
  virtual void OnCanvasGroupChanged() {}

 private:
  friend class Canvas;
  friend class CanvasGroup;
};

/// The first enabled T on an object, or null.
template <class T>
T* EnabledOn(const Transform& node) {
  for (Component* component : node.sceneObject().components().subspan(1)) {
    if (T* found = component->isActiveAndEnabled() ? As<T>(component) : nullptr) return found;
  }
  return nullptr;
}

/// Shows `visit` each enabled T on an object, which may be an interface. It may add and remove components.
template <class T>
void ForEachEnabledOn(const Transform& node, const auto& visit) {
  for (size_t i = 1; i < node.sceneObject().components().size(); ++i) {
    Component* component = node.sceneObject().components()[i];
    if (T* found = component->isActiveAndEnabled() ? As<T>(component) : nullptr) visit(*found);
  }
}

/// The same for an object and all below it, parents first.
template <class T>
void ForEachEnabledBelow(const Transform& node, const auto& visit) {
  if (!node.sceneObject().activeInHierarchy()) return;
  ForEachEnabledOn<T>(node, visit);
  for (int i = 0; i < node.childCount(); ++i) ForEachEnabledBelow<T>(node.GetChild(i), visit);
}

}  // namespace waystone
