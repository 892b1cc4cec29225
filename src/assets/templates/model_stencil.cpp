/*
 * Writes the stencil reference, the comparison and the render queue into a renderer's materials;
 * leaving the stencil is the same write with reference 0 and the comparison disabled.
 */
#include "assets/templates/model_stencil.h"

#include "engine/render/renderers/renderer.h"

namespace waystone {

void ModelStencilUtility::SetRendererStencil(Renderer& renderer, int reference, int compare) {
  for (const Ref<Material>& material : renderer.materials()) {
    if (!material) continue;
    material->SetInt("_Stencil", reference);
    material->SetInt("_StencilComp", compare);
    // This applies on removal too, so a renderer taken out of the stencil stays in queue 2501.
    material->set_renderQueue(c_ModelQueue);
  }
}

void ModelStencilUtility::RemoveRendererFromStencil(Renderer& renderer) {
  SetRendererStencil(renderer, 0, IModelStencil::c_CompareDisabled);
}

void ModelStencilUtility::TryRemoveRendererFromStencil(Handle<SceneObject> object) {
  if (!object) return;
  for (const Handle<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
    RemoveRendererFromStencil(*renderer);
  }
}

}  // namespace waystone
