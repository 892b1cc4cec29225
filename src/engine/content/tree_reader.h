#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/content/importer.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Builds the objects of a template or scene file (docs/content.md) in a scene that is not open:
/// first every object and component, then the stored fields, so that a reference may point forward.
/// What is not committed is destroyed with the reader. The JSON must outlive it.
class TreeReader {
 public:
  TreeReader(Import& import, Scene& scene);
  TreeReader(const TreeReader&) = delete;
  ~TreeReader();

  SceneObject& AddRoot(const Json& json, std::string_view defaultName);
  /// Paths that begin with "/" start at `top`; without one, with the name of a root.
  void FillFields(Handle<Transform> top = nullptr);
  /// For a record outside the tree that refers into it.
  RecordOptions OptionsAtTop() { return OptionsAt(*m_Top); }
  /// Hands the roots over to the scene.
  void Commit();

 private:
  struct Fields {
    Handle<Component> component;
    const Json* json;
  };

  SceneObject& AddObject(const Json& json, Transform& parent, std::string_view defaultName);
  SceneObject& Include(const std::string& templateName, Transform& parent);
  void Describe(const Json& json, SceneObject& object, bool isIncluded);
  void AddChild(const Json& json, SceneObject& parent, bool isIncluded);
  void AddComponents(const Json& json, SceneObject& object);
  void CountTree(const Transform& tree, int depth);

  RecordOptions OptionsAt(Transform& origin);
  Handle<Object> FindInTree(Transform& origin, std::string_view reference, const ClassInfo& wanted) const;
  Handle<Transform> Follow(Transform& from, std::string_view path) const;

  std::string PathOf(const Transform& transform) const;
  void Locating(const Transform& place, std::string_view key, const auto& read) const;

  Import& m_Import;
  /// Stands above the roots until they are committed.
  Handle<Transform> m_Holder;
  Handle<Transform> m_Top;
  std::vector<Fields> m_Fields;
  /// Those that this file adds, as against those that come with an included template.
  std::unordered_set<Handle<Transform>> m_Own;
  int m_ObjectCount = 0;
};

}  // namespace waystone
