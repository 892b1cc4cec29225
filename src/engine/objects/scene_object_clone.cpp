#include <algorithm>

#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/record.h"

namespace waystone {

/// Builds a copy among the templates, where nothing wakes: first the whole tree, then the stored
/// fields, so that every reference has its counterpart by then. Each original and its copy are one
/// row of a table sized before the walk and sorted after it, which spares a node for every object.
class SceneObject::Cloner {
 public:
  explicit Cloner(SceneObject& original) {
    const size_t parts = CountParts(original);
    m_Copies.reserve(parts);
    m_Components.reserve(parts);
  }

  void CopyTree(SceneObject& original, SceneObject& copy) {
    copy.tag = original.tag;
    copy.hidden = original.hidden;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_Transform->CopyFrom(*original.m_Transform);
    m_Copies.emplace_back(&original, &copy);
    m_Copies.emplace_back(original.m_Transform, copy.m_Transform);
    copy.m_Components.reserve(original.m_Components.size());
    for (Component* component : original.components().subspan(1)) CopyComponent(*component, copy);
    copy.m_Transform->m_Children.reserve(original.m_Transform->m_Children.size());
    for (Transform* child : original.transform().children()) {
      CopyTree(child->sceneObject(), CreateChild(child->name(), copy));
    }
  }

  void CopyFields() {
    std::ranges::sort(m_Copies, {}, &Copy::first);
    const std::function<Object*(Object*)> remap = [this](Object* object) {
      const auto found = std::ranges::lower_bound(m_Copies, object, {}, &Copy::first);
      return found == m_Copies.end() || found->first != object ? object : found->second;
    };
    for (Component* original : m_Components) CopyStored(*original, *remap(original), remap);
  }

 private:
  using Copy = std::pair<Object*, Object*>;

  /// Straight to the end of its parent's children, as Create would put it. Among the templates
  /// nothing is awake to hear of the move, and the pose is the original's, copied next.
  static SceneObject& CreateChild(std::string name, SceneObject& parent) {
    SceneObject& child = *new SceneObject(std::move(name), *parent.m_Scene);
    parent.m_Scene->m_Roots.pop_back();  // where the constructor put it
    child.m_Transform->m_Parent = parent.m_Transform;
    parent.m_Transform->m_Children.push_back(child.m_Transform);
    parent.m_Transform->m_MayHaveChildren = true;
    parent.m_Transform->ChangeSubtree();
    return child;
  }

  /// The objects and components of the tree, transforms included.
  static size_t CountParts(const SceneObject& object) {
    size_t parts = 1 + object.m_Components.size();
    for (const Transform* child : object.m_Transform->children()) parts += CountParts(child->sceneObject());
    return parts;
  }

  void CopyComponent(Component& original, SceneObject& owner) {
    const ClassInfo& type = original.type();
    if (*type.cppType != typeid(original) || !type.newObject) {
      throw Error("\"{0}\" cannot be cloned: a component derived from {1} has no description", owner.name(),
                  type);
    }
    auto& copy = static_cast<Component&>(*type.newObject());
    owner.Attach(copy);
    m_Copies.emplace_back(&original, &copy);
    m_Components.push_back(&original);
  }

  std::vector<Copy> m_Copies;
  std::vector<Component*> m_Components;
};

SceneObject& SceneObject::Instantiate(SceneObject& original, Handle<Transform> parent, bool keepWorldPose) {
  original.RequireAlive();
  if (parent) parent->sceneObject().RequireAlive();
  SceneObject& copy = Create(original.name() + "(Clone)", Scene::templates());
  try {
    Cloner cloner(original);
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
