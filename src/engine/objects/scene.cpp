/*
 * Keeps the registry of open scenes and the three special roles (active, persistent, templates),
 * and opens and unloads scenes. Opening a scene sets its flag first, then settles activity through
 * all its roots, and only then lets components catch up. Unloading takes the scene out of the
 * registry and its roles before it destroys any root, so callbacks that run meanwhile no longer
 * find it there.
 */
#include "engine/objects/scene.h"

#include <algorithm>

#include "engine/objects/activation.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

std::vector<Handle<Scene>> s_Opened;
Handle<Scene> s_Active;
Handle<Scene> s_Persistent;
Handle<Scene> s_Templates;

}  // namespace

Scene& Scene::Create(std::string name) { return *new Scene(std::move(name)); }

Scene& Scene::active() {
  if (s_Active) return *s_Active;
  if (s_Opened.empty()) Create("Start").Open();
  return *(s_Active = s_Opened.back());
}

void Scene::set_active(Scene& scene) {
  if (std::ranges::count(s_Opened, Handle(&scene)) == 0)
    throw Error("the scene \"{0}\" is not open", scene.name());
  s_Active = scene;
}

Scene& Scene::persistent() {
  if (!s_Persistent) {
    s_Persistent = Create("Persistent");
    // Set directly instead of through Open(), which would list it in s_Opened; a later Open()
    // returns early because of it.
    s_Persistent->m_Open = true;
  }
  return *s_Persistent;
}

Scene& Scene::templates() {
  if (!s_Templates) s_Templates = Create("Templates");
  return *s_Templates;
}

std::vector<Handle<Scene>> Scene::opened() { return s_Opened; }

void Scene::Open() {
  if (s_Templates == this || m_Unloading) throw Error("the scene \"{0}\" cannot be opened", name());
  // The flag must be set before the roots are refreshed below, because a root's activity is
  // derived from isOpen().
  if (std::exchange(m_Open, true)) return;
  s_Opened.emplace_back(this);
  // All are active before the first wakes, so that it can find the others.
  const std::vector<Transform*> roots(m_Roots.begin(), m_Roots.end());
  const Activation::Pass pass;
  for (Transform* root : roots) root->sceneObject().PropagateActivity();
  for (Transform* root : roots) root->sceneObject().CatchUpTree();
}

std::vector<Handle<SceneObject>> Scene::GetRootObjects() const {
  std::vector<Handle<SceneObject>> objects;
  for (Transform* root : m_Roots) objects.emplace_back(root->sceneObject());
  return objects;
}

void Scene::Adopt(SceneObject& object) {
  if (m_Unloading || object.m_Dying)
    throw Error("\"{0}\" cannot move while it or the scene ends", object.name());
  if (&object.scene() != this || object.transform().parent()) object.transform().Move(nullptr, *this, true);
}

void Scene::DestroyImmediate() {
  if (s_Persistent == this || s_Templates == this)
    throw Error("the scene \"{0}\" cannot be destroyed", name());
  Unload();
}

void Scene::Unload() {
  if (std::exchange(m_Unloading, true)) return;
  std::erase(s_Opened, Handle(this));
  for (Handle<Scene>* role : {&s_Active, &s_Persistent, &s_Templates}) {
    // With s_Active cleared, the next active() falls back to the scene opened last, or creates a
    // new one.
    if (*role == this) *role = nullptr;
  }
  // Newest first: what was made later may rely on what was there.
  while (!m_Roots.empty()) {
    Transform* root = m_Roots.back();
    root->sceneObject().DestroyImmediate();
    // DestroyImmediate() returns at once for a root that is already dying, so without this the
    // loop would meet the same root forever.
    if (!m_Roots.empty() && m_Roots.back() == root) m_Roots.pop_back();  // its own callback is unloading us
  }
  Retire();
}

}  // namespace waystone
