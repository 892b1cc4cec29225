#include <unordered_map>

#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/record.h"

namespace waystone {

/// Builds a copy among the templates, where nothing wakes: first the whole tree, then the stored
/// fields, so that every reference has its counterpart by then.
class SceneObject::Cloner {
 public:
  void CopyTree(SceneObject& original, SceneObject& copy) {
    copy.tag = original.tag;
    copy.hidden = original.hidden;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_Transform->CopyFrom(*original.m_Transform);
    m_Copies[&original] = &copy;
    m_Copies[original.m_Transform] = copy.m_Transform;
    for (Component* component : original.components().subspan(1)) CopyComponent(*component, copy);
    for (Transform* child : original.transform().children()) {
      CopyTree(child->sceneObject(), Create(child->name(), copy.transform()));
    }
  }

  void CopyFields() const {
    const auto remap = [this](Object* object) {
      const auto found = m_Copies.find(object);
      return found == m_Copies.end() ? object : found->second;
    };
    for (Component* original : m_Components) CopyStored(*original, *remap(original), remap);
  }

 private:
  void CopyComponent(Component& original, SceneObject& owner) {
    const ClassInfo& type = original.type();
    if (*type.cppType != typeid(original) || !type.newObject) {
      throw Error("\"{0}\" cannot be cloned: a component derived from {1} has no description", owner.name(),
                  type);
    }
    auto& copy = static_cast<Component&>(*type.newObject());
    owner.Attach(copy);
    m_Copies[&original] = &copy;
    m_Components.push_back(&original);
  }

  std::unordered_map<Object*, Object*> m_Copies;
  std::vector<Component*> m_Components;
};

SceneObject& SceneObject::Instantiate(SceneObject& original, Handle<Transform> parent, bool keepWorldPose) {
  original.RequireAlive();
  if (parent) parent->sceneObject().RequireAlive();
  SceneObject& copy = Create(original.name() + "(Clone)", Scene::templates());
  try {
    Cloner cloner;
    cloner.CopyTree(original, copy);
    cloner.CopyFields();
    if (keepWorldPose)
      copy.transform().RestorePose(original.transform().world(), original.transform().lossyScale());
  } catch (const Error&) {
    copy.DestroyImmediate();
    throw;
  }
  copy.transform().Move(parent.Get(), parent ? parent->sceneObject().scene() : Scene::active(),
                        keepWorldPose);
  return copy;
}

}  // namespace waystone
