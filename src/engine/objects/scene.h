#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/objects/transform_list.h"
#include "engine/reflect/handle.h"

namespace waystone {

class SceneObject;
class Transform;

/// Owns trees of scene objects. Until it is opened they are inert: none is active in the hierarchy,
/// so a loader can build them whole before anything wakes. Destroying it destroys them.
class Scene final : public Object {
 public:
  static Scene& Create(std::string name);

  /// Where new objects go. There always is one.
  static Scene& active();
  /// Throws for a scene that is not among the opened.
  static void set_active(Scene& scene);
  /// Holds the objects that outlast every scene. It is not listed among the opened.
  static Scene& persistent();
  /// Holds the templates. It is never opened.
  static Scene& templates();
  /// In the order of opening.
  static std::vector<Handle<Scene>> opened();

  const std::string& name() const override { return m_Name; }
  void set_name(std::string name) override { m_Name = std::move(name); }
  bool isOpen() const { return m_Open; }
  /// Wakes its active objects, root by root.
  void Open();

  std::vector<Handle<SceneObject>> GetRootObjects() const;
  /// Makes `object` the last root of this scene, keeping its world pose.
  void Adopt(SceneObject& object);

  void DestroyImmediate() override;

 private:
  friend class Frame;
  friend class SceneObject;
  friend class Transform;

  explicit Scene(std::string name) : m_Name(std::move(name)) {}
  void Unload();

  std::string m_Name;
  TransformList m_Roots;
  bool m_Open = false;
  bool m_Unloading = false;
};

}  // namespace waystone
