/*
 * Finds objects by path or tag, and components by their run-time class. Object lookups take their
 * starting points from OpenRoots and go down depth first, a parent before its children, so the
 * first match follows scene order, then tree order. Component lookups narrow down to First or
 * Every, which differ from call to call in how far they reach and whether inactive objects count.
 */
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

/// Shows `stop` the active objects from `root` down until it returns true.
bool WalkActive(Transform& root, const auto& stop) {
  // An inactive object closes off its whole branch, so nothing below it is shown to `stop`.
  if (!root.sceneObject().activeInHierarchy()) return false;
  if (stop(root.sceneObject())) return true;
  // The list of children is walked in place, so `stop` must not add, remove or reorder them.
  for (Transform* child : root.children()) {
    if (WalkActive(*child, stop)) return true;
  }
  return false;
}

}  // namespace

std::vector<Transform*> SceneObject::OpenRoots() {
  std::vector<Handle<Scene>> scenes = Scene::opened();
  // Opened scenes come before the persistent one, so on equal names or tags an object of an opened
  // scene wins.
  scenes.emplace_back(Scene::persistent());
  std::vector<Transform*> roots;
  for (const Handle<Scene>& scene : scenes) {
    for (Transform* root : scene->m_Roots) {
      if (root->sceneObject().activeInHierarchy()) roots.push_back(root);
    }
  }
  return roots;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  path.remove_prefix(fromRoot);
  const std::string_view first = path.substr(0, path.find('/'));
  // "a/b" splits into "a" and "b". For a plain "a" the start 2 is clamped to the size 1, which
  // leaves "" and makes Transform::Find return the object itself.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  Handle<SceneObject> found;
  const auto matches = [&](SceneObject& object) {
    const Handle<Transform> end = object.name() == first ? object.transform().Find(rest) : nullptr;
    // A start whose name fits but whose end is missing or inactive leaves `found` empty, so the
    // walk goes on to the next object of that name.
    if (end && end->sceneObject().activeInHierarchy()) found = end->sceneObject();
    return !!found;
  };
  for (Transform* root : OpenRoots()) {
    // With a leading slash the first name must be that of a root; without it the path may begin at
    // any active object.
    if (fromRoot ? matches(root->sceneObject()) : WalkActive(*root, matches)) break;
  }
  return found;
}

Handle<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  // Walks the open trees to their end even when an early object matches, so it costs as much as
  // FindAllWithTag.
  const std::vector<Handle<SceneObject>> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Handle<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
  std::vector<Handle<SceneObject>> found;
  for (Transform* root : OpenRoots()) {
    WalkActive(*root, [&](SceneObject& object) {
      if (object.tag == tag) found.emplace_back(object);
      return false;
    });
  }
  return found;
}

bool SceneObject::IsSearched(bool includeInactive) const {
  // For an inert object its own flag is enough, whatever the state in the hierarchy says.
  return includeInactive || m_ActiveInHierarchy || (m_ActiveSelf && isInert());
}

Handle<Component> SceneObject::First(const ClassInfo& type, Reach reach, bool includeInactive) const {
  Handle<Component> found;
  Search(reach, includeInactive, [&](Component* component) {
    if (component->type().IsA(type)) found = component;
    return !!found;
  });
  return found;
}

std::vector<Handle<Component>> SceneObject::Every(const ClassInfo& type, Reach reach,
                                                  bool includeInactive) const {
  // The class is known only at run time, so this gathers components of every class and then
  // filters them, which keeps their order.
  std::vector<Handle<Component>> found = Every<Component>(reach, includeInactive);
  std::erase_if(found, [&](const Handle<Component>& component) { return !component->type().IsA(type); });
  return found;
}

Handle<Component> SceneObject::GetComponent(const ClassInfo& type) const {
  return First(type, Reach::Self, true);
}

std::vector<Handle<Component>> SceneObject::GetComponents(const ClassInfo& type) const {
  return Every(type, Reach::Self, true);
}

Handle<Component> SceneObject::GetComponentInChildren(const ClassInfo& type, bool includeInactive) const {
  return First(type, Reach::Down, includeInactive);
}

std::vector<Handle<Component>> SceneObject::GetComponentsInChildren(const ClassInfo& type,
                                                                    bool includeInactive) const {
  return Every(type, Reach::Down, includeInactive);
}

Handle<Component> SceneObject::GetComponentInParent(const ClassInfo& type, bool includeInactive) const {
  return First(type, Reach::Up, includeInactive);
}

}  // namespace waystone
