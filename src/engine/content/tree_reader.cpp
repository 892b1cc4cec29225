/*
 * Builds object trees from JSON in two passes. AddRoot goes down through AddObject, Describe and
 * AddChild, which create objects, copy included templates and add components, while AddComponents
 * queues each component's JSON in m_Fields. FillFields then reads that queue, once the objects
 * that a reference may name exist. The roots hang under a holder object until Commit releases
 * them, and the destructor destroys the holder with whatever is still below it. Locating puts the
 * path of the object concerned before an error's message.
 */
#include "engine/content/tree_reader.h"

#include <nlohmann/json.hpp>

#include "engine/content/json_keys.h"
#include "engine/content/placement.h"
#include "engine/objects/layers.h"

namespace waystone {
namespace {

// Both count what included templates bring, which can double with every file.
constexpr int c_MaxDepth = 96;
constexpr int c_MaxObjects = 100'000;

// "note" is accepted here but never read, so it can hold a remark.
constexpr std::array<std::string_view, 7> c_ObjectKeys{"name",   "template", "layer", "tag",
                                                       "active", "children", "note"};

/// The holders of the files that are being read, innermost last.
std::vector<Handle<Transform>> s_Unfinished;

bool NamesComponent(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

void RefuseUnknownKeys(const Json& json) {
  if (!json.is_object()) throw Error("expected an object, found {0}", json.type_name());
  for (const auto& item : json.items()) {
    const std::string& key = item.key();
    if (NamesComponent(key) || IsPlacementKey(key) || std::ranges::count(c_ObjectKeys, key) > 0) continue;
    throw Error("an object has no \"{0}\"; a component goes by its class name", key);
  }
}

int ReadLayer(const Json& json) {
  int layer = 0;
  if (!json.is_string()) return ReadRecord(json, layer), layer;
  layer = Layers::NameToLayer(json.get<std::string>());
  if (layer < 0) throw Error("there is no layer {0}", PrintJson(json));
  return layer;
}

void SetLayerOfTree(SceneObject& object, int layer) {
  object.set_layer(layer);
  for (const Transform* child : object.transform().children()) SetLayerOfTree(child->sceneObject(), layer);
}

// The holder is at depth 0, so a root of the file is at 1.
int DepthOf(const Transform& transform) { return transform.parent() ? DepthOf(*transform.parent()) + 1 : 0; }

const ClassInfo& ComponentClass(const std::string& name) {
  const ClassInfo* type = Registry::Instance().Find(name);
  if (!type || !type->IsA(ClassOf<Component>())) throw Error("there is no component \"{0}\"", name);
  return *type;
}

/// The `index`th of exactly that class. One that is there, required by another or included, serves.
Component& ComponentAt(SceneObject& object, const ClassInfo& type, size_t index) {
  if (type.IsA(ClassOf<Transform>())) return object.AddComponent(type);
  for (Component* component : object.components()) {
    // The index only counts down on a component of this class: index 1 passes over the first match
    // and returns the second. If there are too few, a new one is added.
    if (&component->type() == &type && index-- == 0) return *component;
  }
  return object.AddComponent(type);
}

/// So that the file's own choice meets a requirement, wherever it is written.
void AddRequiredFirst(const Json& json, SceneObject& object, const ClassInfo& type) {
  for (const ClassInfo* required : type.required) {
    for (const auto& item : json.items()) {
      if (!NamesComponent(item.key())) continue;
      const ClassInfo& other = ComponentClass(item.key());
      // If A requires a base class and the file names B, derived from it, further down, B is added
      // before A and meets the requirement.
      if (&other != &type && other.IsA(*required)) ComponentAt(object, other, 0);
    }
  }
}

}  // namespace

TreeReader::TreeReader(Import& import, Scene& scene)
    : m_Import(import), m_Holder(SceneObject::Create("", scene).transform()), m_Top(m_Holder) {
  s_Unfinished.push_back(m_Holder);
}

TreeReader::~TreeReader() {
  // Readers nest, one import starting another, so the last entry is this reader's own.
  s_Unfinished.pop_back();
  if (m_Holder) m_Holder->sceneObject().DestroyImmediate();
}

std::string TreeReader::PathOf(const Transform& transform) const {
  if (m_Holder == &transform) return "";
  // The climb ends at the holder, so the transform must stand below it; a root gives "/name".
  return PathOf(*transform.parent()) + "/" + transform.name();
}

void TreeReader::Locating(const Transform& place, std::string_view key, const auto& read) const {
  try {
    read();
  } catch (const Error& error) {
    const std::string where = PathOf(place) + (key.empty() ? "" : " ") + std::string(key);
    // An error at the holder without a key has no place to name and passes on unchanged.
    if (where.empty()) throw;
    throw Error("{0}: {1}", where, error.what());
  }
}

SceneObject& TreeReader::AddRoot(const Json& json, std::string_view defaultName) {
  return AddObject(json, *m_Holder, defaultName);
}

SceneObject& TreeReader::AddObject(const Json& json, Transform& parent, std::string_view defaultName) {
  Handle<SceneObject> object;
  std::optional<std::string> included;
  // Errors in here are placed at the parent, since the object has no final name yet.
  Locating(parent, "", [&] {
    ReadKey(json, "template", included);
    object = included ? Include(*included, parent) : SceneObject::Create("Object", parent);
    CountTree(object->transform(), DepthOf(object->transform()));
    std::string name(defaultName.empty() ? object->name() : defaultName);
    ReadKey(json, "name", name);
    object->set_name(std::move(name));
  });
  // A new object takes its parent's layer, while an included one keeps the layers of its template.
  if (!included) object->set_layer(parent.sceneObject().layer());
  m_Own.insert(object->transform());
  Describe(json, *object, included.has_value());
  return *object;
}

SceneObject& TreeReader::Include(const std::string& templateName, Transform& parent) {
  SceneObject& original = *m_Import.Resolve<SceneObject>(templateName);
  // Until Commit a template's object has its reader's holder as root, which shows that it is
  // unfinished. This stops, for instance, a template whose field refers to a second one that
  // includes the first.
  if (std::ranges::count(s_Unfinished, Handle(&original.transform().root())) > 0) {
    throw Error("{0} needs itself before it exists", templateName);
  }
  SceneObject& copy = SceneObject::Instantiate(original, parent);
  copy.set_name(original.name());
  return copy;
}

void TreeReader::CountTree(const Transform& tree, int depth) {
  if (depth > c_MaxDepth) throw Error("objects nested deeper than {0} levels", c_MaxDepth);
  // The count runs over the whole file: object 100,000 still passes and the next one throws.
  if (++m_ObjectCount > c_MaxObjects) throw Error("more than {0} objects", c_MaxObjects);
  for (const Transform* child : tree.children()) CountTree(*child, depth + 1);
}

void TreeReader::Describe(const Json& json, SceneObject& object, bool isIncluded) {
  Locating(object.transform(), "", [&] {
    RefuseUnknownKeys(json);
    // Spreads over the tree before the children are read, so a child's own "layer" comes later and
    // wins.
    if (json.contains("layer")) SetLayerOfTree(object, ReadLayer(json["layer"]));
    ReadKey(json, "tag", object.tag);
    if (bool active = true; ReadKey(json, "active", active)) object.SetActive(active);
    // Components come before the placement, so that a RectTransform named among them is there when
    // ReadPlacement looks at the transform.
    AddComponents(json, object);
    ReadPlacement(json, object);
    if (json.contains("children") && !json["children"].is_array()) throw Error("children: expected a list");
  });
  // Outside Locating, because each child adds its own full path to an error, and a second one
  // would be put before it.
  if (!json.contains("children")) return;
  for (const Json& child : json["children"]) AddChild(child, object, isIncluded);
}

void TreeReader::AddChild(const Json& json, SceneObject& parent, bool isIncluded) {
  std::string path;
  // Below an included object, a named child without "template" can mean an object of the template,
  // to be changed and not added.
  if (isIncluded && !json.contains("template")) {
    Locating(parent.transform(), "", [&] { ReadKey(json, "name", path); });
  }
  const Handle<Transform> existing = path.empty() ? nullptr : parent.transform().Find(path);
  // An object that this file added is never changed this way: two children with the same new name
  // become two objects.
  if (existing && !m_Own.contains(existing)) {
    Describe(json, existing->sceneObject(), true);
  } else {
    AddObject(json, parent.transform(), "");
  }
}

void TreeReader::AddComponents(const Json& json, SceneObject& object) {
  for (const auto& item : json.items()) {
    if (!NamesComponent(item.key())) continue;
    const ClassInfo& type = ComponentClass(item.key());
    AddRequiredFirst(json, object, type);
    const Json& value = item.value();
    if (!value.is_array()) m_Fields.push_back({ComponentAt(object, type, 0), &value});
    // A list gives one component for each element, matched by position, and an empty list adds
    // none.
    for (size_t i = 0; value.is_array() && i < value.size(); ++i) {
      m_Fields.push_back({ComponentAt(object, type, i), &value[i]});
    }
  }
}

void TreeReader::FillFields(Handle<Transform> top) {
  if (top) m_Top = top;
  for (const Fields& fields : m_Fields) {
    Component& component = *fields.component;
    Locating(component.transform(), component.type().name,
             [&] { ReadRecord(*fields.json, component, OptionsAt(component.transform())); });
  }
}

void TreeReader::Commit() {
  // A copy of the list, since SetParent takes each root out of the holder's children during the
  // loop.
  const std::vector<Transform*> roots(m_Holder->children().begin(), m_Holder->children().end());
  for (Transform* root : roots) root->SetParent(nullptr, false);
}

RecordOptions TreeReader::OptionsAt(Transform& origin) {
  // The resolver refers to this reader and to `origin`, so the options must not outlive either.
  // Objects in the tree take precedence over what the import resolves.
  return {.refuseUnknownMembers = true,
          .resolve = [this, &origin](std::string_view reference, const ClassInfo& wanted) -> Ref<Object> {
            if (const Handle<Object> near = FindInTree(origin, reference, wanted)) return near;
            return m_Import.Resolve(reference, wanted);
          }};
}

// "path" or "path#Class". A relative path is tried from the object and then from each one above it.
Handle<Object> TreeReader::FindInTree(Transform& origin, std::string_view reference,
                                      const ClassInfo& wanted) const {
  if (wanted.IsA(ClassOf<Asset>()) || reference.empty()) return nullptr;
  const std::string_view path = reference.substr(0, reference.find('#'));
  // "Arm/Hand#Light" looks for a Light at "Arm/Hand"; without a '#' the class is the one the
  // member wants.
  const ClassInfo* type =
      path == reference ? &wanted : Registry::Instance().Find(reference.substr(path.size() + 1));
  if (!type) return nullptr;
  const bool anchored = path.starts_with('/') || path.starts_with('.') || path.empty();
  // From /Body/Arm, "Hand" is tried below Arm, then below Body, and last below the holder, where
  // it names a root.
  for (Handle<Transform> from = path.starts_with('/') ? m_Top : origin; from; from = from->parent()) {
    if (const Handle<Transform> found = Follow(*from, path)) {
      if (ClassOf<SceneObject>().IsA(*type)) return found->sceneObject();
      // An object without the component does not end the search, as one found from further up may
      // have it.
      if (const Handle<Component> component = found->sceneObject().GetComponent(*type)) return component;
    }
    if (anchored) break;
  }
  return nullptr;
}

Handle<Transform> TreeReader::Follow(Transform& from, std::string_view path) const {
  Handle<Transform> at = from;
  for (const std::string& step : Split(path, '/')) {
    if (at && step != ".") at = step == ".." ? at->parent() : at->Find(step);
  }
  // The holder is no part of the file, so a path that ends there, such as ".." from a root, finds
  // nothing.
  return at == m_Holder ? nullptr : at;
}

}  // namespace waystone
