/*
 * Walks the scenes depth first and writes them as one rich-text string, which a repeating call
 * puts into the text graphic. One writer serves the whole walk, so all scenes share a single line
 * budget, and the persistent scene comes last.
 */
#include "devtools/aids/runtime_hierarchy_view.h"

#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

constexpr const char* c_Indent = "    ";

struct TreeWriter {
  std::string text;
  int lines = 0;

  bool isFull() const { return lines >= RuntimeHierarchyView::c_MaxLines; }

  void Line(int depth, const std::string& name, bool active) {
    if (isFull()) return;
    // The last permitted line holds the ellipsis instead of a name: with a limit of 400, 399 names
    // fit and call 400 writes "…". Later calls return at the check above.
    if (++lines == RuntimeHierarchyView::c_MaxLines) {
      text += "…\n";
      return;
    }
    for (int i = 0; i < depth; ++i) text += c_Indent;
    text += active ? name : "<color=#8a8a8a>" + name + "</color>";
    text += '\n';
  }

  void Object(const Transform& node, int depth) {
    const SceneObject& object = node.sceneObject();
    Line(depth, object.name(), object.activeInHierarchy());
    // The limit is tested here too, so a full writer stops descending instead of visiting the
    // remaining objects in vain.
    for (int i = 0; i < node.childCount() && !isFull(); ++i) Object(node.GetChild(i), depth + 1);
  }

  void Scene(const waystone::Scene& scene) {
    Line(0, "<b>" + scene.name() + "</b>", true);
    for (const Handle<SceneObject>& root : scene.GetRootObjects()) {
      if (root) Object(root->transform(), 1);
    }
  }
};

}  // namespace

std::string RuntimeHierarchyView::Describe() {
  TreeWriter writer;
  for (const Handle<Scene>& scene : Scene::opened()) {
    if (scene) writer.Scene(*scene);
  }
  writer.Scene(Scene::persistent());
  return std::move(writer.text);
}

void RuntimeHierarchyView::OnStart() {
  Refresh();
  CallRepeatedly(c_RefreshSeconds, c_RefreshSeconds, {this, &RuntimeHierarchyView::Refresh});
}

void RuntimeHierarchyView::Refresh() {
  if (m_Tree) m_Tree->set_text(Describe());
}

}  // namespace waystone
