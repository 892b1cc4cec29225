#include <algorithm>
#include <span>

#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/record.h"

namespace waystone {

/// Builds a copy among the templates, where nothing wakes: first the whole tree, then the stored
/// fields, so that every reference has its counterpart by then. Each original and its copy are one
/// row, in the order of the walk; the components' rows are also kept apart, in that order, for their
/// fields. Only a reference that a field holds has the rows sorted, to be looked up, which most
/// trees never need.
///
/// All clones keep their rows on two stacks that they share, as snapshots of a tree do, so that a
/// clone allocates nothing but the copy. A clone that a constructor or setter starts meanwhile takes
/// the rows above ours, and gives them back before ours are read again.
class SceneObject::Cloner {
 public:
  Cloner() = default;
  Cloner(const Cloner&) = delete;
  ~Cloner() {
    s_Copies.resize(m_Copies.begin);
    s_Components.resize(m_Components.begin);
  }

  void CopyTree(SceneObject& original, SceneObject& copy) {
    CopyObject(original, copy);
    m_Copies.end = s_Copies.size();
    m_Components.end = s_Components.size();
  }

  void CopyFields() {
    const std::function<Object*(Object*)> remap = [this](Object* object) { return CopyOf(object); };
    // By index: a setter that clones grows the stacks, which may move them.
    for (size_t i = m_Components.begin; i < m_Components.end; ++i) {
      const Copy row = s_Components[i];
      CopyStored(*row.original, *row.copy, remap);
    }
  }

 private:
  struct Copy {
    Object* original;
    Object* copy;
  };
  /// Where one clone's rows lie on a stack.
  struct Rows {
    size_t begin;
    size_t end;
  };

  void CopyObject(SceneObject& original, SceneObject& copy) {
    copy.tag = original.tag;
    copy.hidden = original.hidden;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_Transform->CopyFrom(*original.m_Transform);
    s_Copies.push_back({&original, &copy});
    s_Copies.push_back({original.m_Transform, copy.m_Transform});
    copy.m_Components.reserve(original.m_Components.size());
    for (Component* component : original.components().subspan(1)) CopyComponent(*component, copy);
    copy.m_Transform->m_Children.reserve(original.m_Transform->m_Children.size());
    for (Transform* child : original.transform().children()) {
      CopyObject(child->sceneObject(), CreateChild(child->name(), copy));
    }
  }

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

  void CopyComponent(Component& original, SceneObject& owner) {
    const ClassInfo& type = original.type();
    if (*type.cppType != typeid(original) || !type.newObject) {
      throw Error("\"{0}\" cannot be cloned: a component derived from {1} has no description", owner.name(),
                  type);
    }
    auto& copy = static_cast<Component&>(*type.newObject());
    owner.Attach(copy);
    s_Copies.push_back({&original, &copy});
    s_Components.push_back({&original, &copy});
  }

  /// The copy of an object of the tree; any other object stays as it is.
  Object* CopyOf(Object* object) {
    const auto rows = std::span(s_Copies).subspan(m_Copies.begin, m_Copies.end - m_Copies.begin);
    if (!std::exchange(m_Sorted, true)) std::ranges::sort(rows, {}, &Copy::original);
    const auto found = std::ranges::lower_bound(rows, object, {}, &Copy::original);
    return found == rows.end() || found->original != object ? object : found->copy;
  }

  static inline std::vector<Copy> s_Copies;
  static inline std::vector<Copy> s_Components;
  Rows m_Copies{s_Copies.size(), s_Copies.size()};
  Rows m_Components{s_Components.size(), s_Components.size()};
  bool m_Sorted = false;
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
