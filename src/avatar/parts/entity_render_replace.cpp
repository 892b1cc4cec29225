/*
 * Toggles two child objects so that one shows while the other hides. Lookup by path fills both
 * handles first; until both are found, switching does nothing.
 */
#include "avatar/parts/entity_render_replace.h"

namespace waystone {

Handle<EntityRenderReplace> EntityRenderReplace::Get(Handle<Transform> transform) {
  if (!transform) return {};
  return &transform->sceneObject().GetOrAddComponent<EntityRenderReplace>();
}

void EntityRenderReplace::Revert(Handle<Transform> transform) {
  if (!transform) return;
  // Plain lookup, unlike Get, so reverting a model that was never swapped adds no component to it.
  if (const Handle<EntityRenderReplace> replace =
          transform->sceneObject().GetComponent<EntityRenderReplace>()) {
    replace->SetRenderActive(0);
  }
}

void EntityRenderReplace::InitRenderName(const std::string& srcName, const std::string& replaceName) {
  srcTrans = transform().Find(srcName);
  replaceTrans = transform().Find(replaceName);
}

void EntityRenderReplace::SetRenderActive(int index) {
  if (!srcTrans || !replaceTrans || (index != 0 && index != 1)) return;
  srcTrans->sceneObject().SetActive(index == 0);
  replaceTrans->sceneObject().SetActive(index == 1);
}

}  // namespace waystone
