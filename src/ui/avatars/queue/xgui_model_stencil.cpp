/*
 * Turns a graphic into a stencil mask and sets the renderers below it to test against that mask.
 * set_graphic drives it all: it undoes the previous graphic, backs up and prepares the new one,
 * then walks the renderers. Refresh feeds it the graphic on the same object, so repeated calls
 * must start from restored materials.
 */
#include "ui/avatars/queue/xgui_model_stencil.h"

#include "core/logging/xlogger.h"
#include "engine/render/renderers/renderer.h"
#include "scene/shaders/xshader.h"

namespace waystone {
namespace {

const std::string c_StencilShader = "X_Shader/G_GUI/ModelStenil";
const std::string c_StencilMaterial = "ModelStencilMat";

}  // namespace

void XGUIModelStencil::set_graphic(Handle<Graphic> graphic) {
  if (m_Graphic) {
    if (Material* current = OwnMaterial(*m_Graphic)) {
      WriteStencil(*current, stencilRef, c_CompareDisabled, c_GraphicBackQueue);
    }
    // This must precede the new backup: when the same graphic is set again, the backup would
    // otherwise record the stencil material as the graphic's own.
    m_Graphic->set_material(graphicMaterialBackUp);
  }
  graphicMaterialBackUp = graphic ? Ref<Material>(OwnMaterial(*graphic)) : nullptr;
  if (graphic) {
    TakeStencilMaterial(*graphic);
    if (Material* material = OwnMaterial(*graphic)) {
      WriteStencil(*material, stencilRef, c_CompareAlways, c_GraphicQueue);
    }
  }
  TryGetRendererNdoProcess(sceneObject(), graphic ? c_CompareEqual : c_CompareDisabled);
  m_Graphic = graphic;
}

// stencilRef is read only when materials are written, so calling this after changing it brings the
// mask and the renderers to the new value together.
void XGUIModelStencil::Refresh() { set_graphic(GetComponent<Graphic>()); }

void XGUIModelStencil::AddRendererToStencil(Renderer& renderer, int compare) {
  ModelStencilUtility::SetRendererStencil(renderer, stencilRef, compare);
}

// Queue 3000 draws these after the mask at 2450, so its value is already in the buffer when they
// are tested.
void XGUIModelStencil::AddGraphicToStencil(Graphic& graphic, int compare) {
  if (Material* material = OwnMaterial(graphic)) {
    WriteStencil(*material, stencilRef, compare, c_GraphicBackQueue);
  }
}

void XGUIModelStencil::TryGetRendererNdoProcess(SceneObject& sceneObject, int compare) {
  for (const Handle<Renderer>& renderer : sceneObject.GetComponentsInChildren<Renderer>()) {
    AddRendererToStencil(*renderer, compare);
  }
}

void XGUIModelStencil::TryGetGraphicNdoProcess(SceneObject& sceneObject, int compare) {
  for (const Handle<Graphic>& graphic : sceneObject.GetComponentsInChildren<Graphic>()) {
    AddGraphicToStencil(*graphic, compare);
  }
}

Ref<Material> XGUIModelStencil::GetMat(Handle<Material> base) {
  for (MatEntry& entry : m_List) {
    if (entry.baseMat.Get() != base.Get()) continue;
    ++entry.count;
    return entry.customMat;
  }
  return nullptr;
}

Material* XGUIModelStencil::OwnMaterial(Graphic& graphic) {
  // The shared default is recognised by address and reported as null, which keeps callers from
  // writing stencil values into it.
  const Ref<Material> material = graphic.material();
  return material.Get() == &Graphic::defaultMaterial() ? nullptr : material.Get();
}

void XGUIModelStencil::WriteStencil(Material& material, int reference, int compare, int queue) {
  material.SetInt("_Stencil", reference);
  material.SetInt("_StencilComp", compare);
  material.set_renderQueue(queue);
}

void XGUIModelStencil::TakeStencilMaterial(Graphic& graphic) {
  const Material* own = OwnMaterial(graphic);
  // A material already using the stencil shader is kept with its settings. Any other is replaced
  // by the shared one; if that can't be found, the graphic's own material stays and set_graphic
  // writes the stencil values into it.
  if (own && own->shader() && own->shader()->name() == c_StencilShader) return;
  if (const Handle<Material> shared = XShader::GetMaterial(c_StencilMaterial)) {
    graphic.set_material(shared);
  } else if (!own) {
    // The shared default draws every other graphic too: it is never written.
    XLogger::ERROR("XGUIModelStencil::graphic  no material \"" + c_StencilMaterial +
                   "\" to write the stencil");
  }
}

}  // namespace waystone
