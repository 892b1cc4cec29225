/*
 * Looks up the close button by name once, at the start, and ties its click to the destruction of
 * the object carrying this component.
 */
#include "devtools/aids/runtime_hierarchy_root.h"

#include "core/extensions/engine_extension.h"
#include "engine/objects/destruction.h"
#include "engine/objects/scene_object.h"

namespace waystone {

void RuntimeHierarchyRoot::OnStart() {
  m_CloseButton = EngineExtension::FindComponent<Button>(transform(), "Button_close");
  if (m_CloseButton) m_CloseButton->onClick.Add({this, &RuntimeHierarchyRoot::Close});
}

void RuntimeHierarchyRoot::Close() { Destroy(&sceneObject()); }

}  // namespace waystone
