#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/destruction.h"
#include "engine/objects/rect_transform.h"
#include "engine/objects/transform.h"
#include "engine/reflect/registry.h"

namespace waystone {

/// What a search for T gives: a handle, or for an interface a pointer that is good for this frame.
template <class T>
using Found = std::conditional_t<std::is_base_of_v<Object, T>, Handle<T>, T*>;

/// A named node of a scene that carries components. Its scene owns it; others hold a Handle.
class SceneObject final : public Object {
 public:
  /// A root of the active scene, or a child of `parent` at its origin.
  static SceneObject& Create(std::string name, Handle<Transform> parent = nullptr);
  static SceneObject& Create(std::string name, Scene& scene);
  /// A hidden root that outlasts every scene: the home of a manager.
  static SceneObject& CreateService(std::string name);

  /// Copies a tree with its stored fields. References inside the tree lead into the copy, others
  /// stay. The copy, named with "(Clone)", keeps the local pose and wakes before this returns.
  static SceneObject& Instantiate(SceneObject& original, Handle<Transform> parent = nullptr,
                                  bool keepWorldPose = false);

  // Among the active objects of all open scenes.
  /// By "name" or "a/b" anywhere, or by "/a/b" from a root.
  static Handle<SceneObject> Find(std::string_view path);
  static Handle<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);
  template <class T>
  static std::vector<Found<T>> FindComponents();

  const std::string& name() const override { return m_Name; }
  /// A new name is a change of the tree: see Transform::subtreeVersion.
  void set_name(std::string name) override;
  int layer() const { return m_Layer; }
  void set_layer(int layer);
  Transform& transform() const { return *m_Transform; }
  Scene& scene() const { return *m_Scene; }

  bool activeSelf() const { return m_ActiveSelf; }
  bool activeInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);
  /// Whether it lies in a scene that is not open, as templates do.
  bool isInert() const;
  /// Lets the tree that it belongs to outlast every scene.
  void MakePersistent();

  /// Adds the components that T requires, then a T; on an active object it wakes before this returns.
  template <class T>
  T& AddComponent();
  Component& AddComponent(const ClassInfo& type);
  /// Passes over a component that awaits destruction.
  template <class T>
  T& GetOrAddComponent();
  Component& GetOrAddComponent(const ClassInfo& type);

  /// The transform first, then in the order of adding. Good until they change.
  std::span<Component* const> components() const { return m_Components; }
  /// Moves on whenever a component joins or leaves any object, or a transform gains a rectangle.
  /// With a tree's Transform::subtreeVersion it tells in O(1) that a search of the tree that takes
  /// in inactive objects would find what it found before: see ComponentsMark.
  static uint64_t componentsVersion() { return s_ComponentsVersion; }
  /// Moves on whenever any object's layer changes. With a tree's Transform::subtreeVersion it tells
  /// in O(1) that every object of the tree still has the layer it had: see LayerMark.
  static uint64_t layersVersion() { return s_LayersVersion; }

  // T may be a base class or an interface. The searches through the tree go depth first and always
  // begin with this object; in a template the objects' own active flags count.
  template <class T>
  Found<T> GetComponent() const {
    return First<T>(Reach::Self, true);
  }
  template <class T>
  std::vector<Found<T>> GetComponents() const {
    return Every<T>(Reach::Self, true);
  }
  template <class T>
  Found<T> GetComponentInChildren(bool includeInactive = false) const {
    return First<T>(Reach::Down, includeInactive);
  }
  template <class T>
  std::vector<Found<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Every<T>(Reach::Down, includeInactive);
  }
  template <class T>
  Found<T> GetComponentInParent(bool includeInactive = false) const {
    return First<T>(Reach::Up, includeInactive);
  }
  template <class T>
  std::vector<Found<T>> GetComponentsInParent(bool includeInactive = false) const {
    return Every<T>(Reach::Up, includeInactive);
  }

  Handle<Component> GetComponent(const ClassInfo& type) const;
  std::vector<Handle<Component>> GetComponents(const ClassInfo& type) const;
  Handle<Component> GetComponentInChildren(const ClassInfo& type, bool includeInactive = false) const;
  std::vector<Handle<Component>> GetComponentsInChildren(const ClassInfo& type,
                                                         bool includeInactive = false) const;
  Handle<Component> GetComponentInParent(const ClassInfo& type, bool includeInactive = false) const;

  void DestroyImmediate() override;

  std::string tag = "Untagged";
  /// Left out of listings of the hierarchy; it changes nothing else.
  bool hidden = false;

 private:
  friend class Component;
  friend class RectTransform;
  friend class Scene;
  friend class Transform;
  enum class Reach { Self, Down, Up };
  class Cloner;

  SceneObject(std::string name, Scene& scene);

  static std::vector<Transform*> OpenRoots();

  /// Shows `stop` the components in reach until it returns true.
  bool Search(Reach reach, bool includeInactive, const auto& stop) const;
  bool IsSearched(bool includeInactive) const;
  template <class T>
  Found<T> First(Reach reach, bool includeInactive) const;
  template <class T>
  std::vector<Found<T>> Every(Reach reach, bool includeInactive) const;
  Handle<Component> First(const ClassInfo& type, Reach reach, bool includeInactive) const;
  std::vector<Handle<Component>> Every(const ClassInfo& type, Reach reach, bool includeInactive) const;

  void RequireAlive() const;
  void Install(Component& component);
  void Attach(Component& component);
  void Forget(Component& component);
  void SetScene(Scene& scene);

  void RefreshActivity();
  /// Brings the flags of the tree up to date; false when there was nothing to do.
  bool PropagateActivity();
  /// Catches up the components of the object and of the descendants not switched off on their own.
  void CatchUpTree();
  void Notify(void (Component::*callback)());
  void NotifyTree(void (Component::*callback)());
  void DestroyTree();

  std::string m_Name;
  Scene* m_Scene;
  RectTransform* m_Transform;
  std::vector<Component*> m_Components;
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = false;
  bool m_Dying = false;

  static inline uint64_t s_ComponentsVersion = 0;
  static inline uint64_t s_LayersVersion = 0;
};

/// What a reader keeps of a tree to ask later whether a search of it that takes in inactive
/// objects, such as GetComponentInChildren(true), would find the same: nothing was added to or
/// taken from the tree, renamed in it or reordered, and no component joined or left any object.
/// Costs three compares; the transform it was taken of is never read through it, so it may be gone.
/// A remembered "none found" is as safe as a remembered find.
///
///     if (!m_Searched.Holds(model)) { m_Renderer = FindRenderer(model); m_Searched.Take(model); }
struct ComponentsMark {
  SubtreeMark tree;
  uint64_t components = 0;

  void Take(const Transform& transform) {
    tree.Take(transform);
    components = SceneObject::componentsVersion();
  }
  bool Holds(const Transform& transform) const {
    return components == SceneObject::componentsVersion() && tree.Holds(transform);
  }
  void Forget() { tree.Forget(); }
};

/// What a reader keeps of a tree that it found all on one layer, to ask later whether it still is:
/// nothing was added to or taken from the tree, and no object anywhere changed its layer. Costs four
/// compares; the transform it was taken of is never read through it, so it may be gone.
///
///     if (!m_Layered.Holds(model, layer)) { SetLayer(model, layer); m_Layered.Take(model, layer); }
struct LayerMark {
  SubtreeMark tree;
  uint64_t layers = 0;
  int layer = -1;

  /// Only once every object of the tree is on `layer`.
  void Take(const Transform& transform, int onLayer) {
    tree.Take(transform);
    layers = SceneObject::layersVersion();
    layer = onLayer;
  }
  bool Holds(const Transform& transform, int onLayer) const {
    return layer == onLayer && layers == SceneObject::layersVersion() && tree.Holds(transform);
  }
  void Forget() { tree.Forget(); }
};

template <class T>
T& SceneObject::AddComponent() {
  if constexpr (std::is_base_of_v<Transform, T>) {
    return static_cast<T&>(AddComponent(ClassOf<T>()));
  } else {
    RequireAlive();
    T* component = new T();
    Install(*component);
    return *component;
  }
}

template <class T>
T& SceneObject::GetOrAddComponent() {
  for (Component* component : m_Components) {
    if (T* found = As<T>(component); found && !component->isAwaitingDestruction()) return *found;
  }
  return AddComponent<T>();
}

bool SceneObject::Search(Reach reach, bool includeInactive, const auto& stop) const {
  for (Component* component : m_Components) {
    if (stop(component)) return true;
  }
  if (reach == Reach::Down) {
    for (const Transform* child : m_Transform->m_Children) {
      const SceneObject& below = child->sceneObject();
      if (below.IsSearched(includeInactive) && below.Search(reach, includeInactive, stop)) return true;
    }
  } else if (reach == Reach::Up) {
    for (const Transform* above = m_Transform->m_Parent; above; above = above->m_Parent) {
      const SceneObject& object = above->sceneObject();
      if (object.IsSearched(includeInactive) && object.Search(Reach::Self, true, stop)) return true;
    }
  }
  return false;
}

template <class T>
Found<T> SceneObject::First(Reach reach, bool includeInactive) const {
  T* found = nullptr;
  Search(reach, includeInactive, [&](Component* component) { return (found = As<T>(component)) != nullptr; });
  return found;
}

template <class T>
std::vector<Found<T>> SceneObject::Every(Reach reach, bool includeInactive) const {
  std::vector<Found<T>> found;
  Search(reach, includeInactive, [&](Component* component) {
    if (T* match = As<T>(component)) found.push_back(match);
    return false;
  });
  return found;
}

template <class T>
std::vector<Found<T>> SceneObject::FindComponents() {
  std::vector<Found<T>> found;
  for (const Transform* root : OpenRoots()) {
    for (const Found<T>& match : root->GetComponentsInChildren<T>()) found.push_back(match);
  }
  return found;
}

inline Transform& Component::transform() const { return m_Owner->transform(); }
inline const std::string& Component::name() const { return m_Owner->name(); }

template <class T>
auto Component::GetComponent() const {
  return m_Owner->GetComponent<T>();
}
template <class T>
auto Component::GetComponentInChildren(bool includeInactive) const {
  return m_Owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
auto Component::GetComponentsInChildren(bool includeInactive) const {
  return m_Owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
auto Component::GetComponentInParent(bool includeInactive) const {
  return m_Owner->GetComponentInParent<T>(includeInactive);
}

}  // namespace waystone
