/*
 * Builds scene objects, installs their components, and carries activity changes and destruction
 * through the tree. Activity changes in two phases: PropagateActivity() settles the flags from the
 * top down, then CatchUpTree() lets the components react, so callbacks see a consistent tree.
 * Callbacks may add, move or destroy objects, which is why components are called from a snapshot
 * and why liveness is checked again after steps that can run them. Destruction goes through the
 * same activity change before anything is taken apart.
 */
#include "engine/objects/scene_object.h"

#include "engine/objects/activation.h"
#include "engine/objects/layers.h"
#include "engine/objects/scene.h"

namespace waystone {
namespace {

/// The components that are about to be called, noted first because the calls may change the tree.
/// All snapshots share one stack, so that taking one allocates nothing.
class Snapshot {
 public:
  enum Reach {
    Object,
    Tree,
    /// Without the descendants switched off on their own: a change of the object's activity leaves
    /// theirs, and that of everything below them, as it was.
    Followers,
  };

  // Snapshots nest, so they must end in reverse order. If an outer one holds entries 0 to 2, one
  // taken inside its callback starts at 3 and cuts the stack back to 3 when it ends, leaving the
  // outer entries untouched.
  Snapshot(const SceneObject& object, Reach reach) : m_Begin(s_Stack.size()) {
    Collect(object, reach);
    m_End = s_Stack.size();
  }
  Snapshot(const Snapshot&) = delete;
  ~Snapshot() { s_Stack.resize(m_Begin); }

  void ForEach(auto call) const {
    // Goes by index because a nested snapshot can make the shared vector reallocate, which would
    // invalidate iterators.
    for (size_t i = m_Begin; i < m_End; ++i) call(*s_Stack[i]);
  }

 private:
  static void Collect(const SceneObject& object, Reach reach) {
    for (Component* component : object.components()) {
      if (component != &object.transform()) s_Stack.push_back(component);
    }
    if (reach == Object) return;
    for (const Transform* child : object.transform().children()) {
      const SceneObject& below = child->sceneObject();
      if (reach == Tree || below.activeSelf()) Collect(below, reach);
    }
  }

  static inline std::vector<Component*> s_Stack;
  size_t m_Begin;
  size_t m_End;
};

}  // namespace

SceneObject::SceneObject(std::string name, Scene& scene)
    : m_Name(std::move(name)),
      m_Scene(&scene),
      m_Transform(new RectTransform),
      m_ActiveInHierarchy(scene.isOpen()) {
  Attach(*m_Transform);
  scene.m_Roots.push_back(m_Transform);
}

SceneObject& SceneObject::Create(std::string name, Scene& scene) {
  // Unload() loops until no roots are left, so roots created by its callbacks could keep it from
  // ending.
  if (scene.m_Unloading) throw Error("the scene \"{0}\" is being unloaded", scene.name());
  return *new SceneObject(std::move(name), scene);
}

SceneObject& SceneObject::Create(std::string name, Handle<Transform> parent) {
  if (parent) parent->sceneObject().RequireAlive();
  SceneObject& object =
      *new SceneObject(std::move(name), parent ? parent->sceneObject().scene() : Scene::active());
  // The object starts as a root of the parent's scene and is moved under the parent here; without
  // a parent it stays a root.
  object.transform().SetParent(parent, false);
  return object;
}

SceneObject& SceneObject::CreateService(std::string name) {
  SceneObject& object = Create(std::move(name), Scene::persistent());
  object.hidden = true;
  return object;
}

void SceneObject::set_name(std::string name) {
  if (name == m_Name) return;
  m_Name = std::move(name);
  m_Transform->ChangeSubtree();
}

void SceneObject::set_layer(int layer) {
  if (layer < 0 || layer >= Layers::c_Count) throw Error("there is no layer {0}", layer);
  if (std::exchange(m_Layer, layer) == layer) return;
  ++s_LayersVersion;
  Notify(&Component::OnLayerChanged);
}

bool SceneObject::isInert() const { return !m_Scene->isOpen(); }

void SceneObject::MakePersistent() {
  if (isInert()) throw Error("the template \"{0}\" cannot be made persistent", name());
  Scene::persistent().Adopt(transform().root().sceneObject());
}

void SceneObject::SetScene(Scene& scene) {
  // Stops at an object already in the scene, relying on a whole subtree sharing one scene.
  if (std::exchange(m_Scene, &scene) == &scene) return;
  for (Transform* child : m_Transform->m_Children) child->sceneObject().SetScene(scene);
}

void SceneObject::RequireAlive() const {
  if (m_Dying) throw Error("the object \"{0}\" has been destroyed", name());
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
  RequireAlive();
  if (&type == &ClassOf<RectTransform>() && !m_Transform->asRect()) {
    // A search for rectangles finds one here from now on.
    ++s_ComponentsVersion;
    m_Transform->BecomeRect();
  }
  // An object has exactly one transform, so asking for any kind of transform returns the existing
  // one.
  if (type.IsA(ClassOf<Transform>())) return *m_Transform;
  if (!type.IsA(ClassOf<Component>()) || !type.newObject)
    throw Error("{0} is no component that can be added", type);
  auto& component = static_cast<Component&>(*type.newObject());
  Install(component);
  return component;
}

Component& SceneObject::GetOrAddComponent(const ClassInfo& type) {
  for (Component* component : m_Components) {
    if (component->type().IsA(type) && !component->isAwaitingDestruction()) return *component;
  }
  return AddComponent(type);
}

void SceneObject::Install(Component& component) {
  component.m_Owner = this;
  try {
    // Required components are attached and caught up before this one joins the list. If A requires
    // B, a bare object ends up with its transform, B, A.
    for (const ClassInfo* required : component.type().required) GetOrAddComponent(*required);
    // Adding a requirement can run callbacks, and one of them may have destroyed this object.
    RequireAlive();
  } catch (const Error&) {
    component.DestroyImmediate();
    throw;
  }
  Attach(component);
  // Comes after Attach(), so that callbacks run from here can already find the component on its
  // object.
  component.CatchUp();
}

void SceneObject::Attach(Component& component) {
  component.m_Owner = this;
  m_Components.push_back(&component);
  ++s_ComponentsVersion;
  if (m_Transform) m_Transform->m_MayBeWatched = true;
}

void SceneObject::Forget(Component& component) {
  std::erase(m_Components, &component);
  ++s_ComponentsVersion;
}

void SceneObject::SetActive(bool active) {
  m_ActiveSelf = active;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  if (PropagateActivity()) CatchUpTree();
}

bool SceneObject::PropagateActivity() {
  const Transform* parent = m_Transform->m_Parent;
  const bool active =
      m_ActiveSelf && !m_Dying && (parent ? parent->sceneObject().m_ActiveInHierarchy : m_Scene->isOpen());
  // An unchanged result ends the descent, since everything below depends on this flag and its own.
  // When a parent goes inactive, a child that was switched off itself stays false and its subtree
  // is not visited.
  if (std::exchange(m_ActiveInHierarchy, active) == active) return false;
  for (Transform* child : m_Transform->m_Children) child->sceneObject().PropagateActivity();
  return true;
}

void SceneObject::CatchUpTree() {
  const Activation::Pass pass;
  Snapshot(*this, Snapshot::Followers).ForEach([](Component& component) { component.CatchUp(); });
}

void SceneObject::Notify(void (Component::*callback)()) {
  Snapshot(*this, Snapshot::Object).ForEach([&](Component& component) { component.Notify(callback); });
}

void SceneObject::NotifyTree(void (Component::*callback)()) {
  Snapshot(*this, Snapshot::Tree).ForEach([&](Component& component) { component.Notify(callback); });
}

void SceneObject::DestroyImmediate() {
  if (m_Dying) return;
  // Noted now because DestroyTree() unlinks the transform, and held as a handle because a callback
  // may destroy the parent too. Only the parent of the topmost object is notified, not each parent
  // inside the tree.
  const Handle<Transform> parent = m_Transform->m_Parent;
  DestroyTree();
  if (parent) parent->sceneObject().Notify(&Component::OnChildrenChanged);
}

// A child that a callback moves elsewhere in time survives.
void SceneObject::DestroyTree() {
  // Must come first: it forces the activity computed next to false, makes a repeated
  // DestroyImmediate() return at once, and makes RequireAlive() refuse new components.
  m_Dying = true;
  RefreshActivity();
  Snapshot(*this, Snapshot::Object).ForEach([](Component& component) { component.WindUp(); });
  // Asks for the first child afresh each round, because callbacks can add, remove or move
  // children. This object's components have wound up before any child is destroyed.
  while (m_Transform->childCount() > 0) {
    SceneObject& child = m_Transform->GetChild(0).sceneObject();
    if (child.m_Dying) {
      child.m_Transform->Unlink();  // its own callback is destroying us
    } else {
      child.DestroyTree();
    }
  }
  m_Transform->Unlink();
  ++s_ComponentsVersion;
  // The list is emptied before the first component retires, so nothing reached from here can walk
  // over retired ones.
  for (Component* component : std::exchange(m_Components, {})) component->Retire();
  Retire();
}

}  // namespace waystone
