#pragma once

#include <vector>

#include "assets/templates/model_stencil.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Clips the 3D models below it to the shape of the interface graphic on its own object, through the
/// stencil buffer: the graphic draws early (queue 2450) and writes `StencilRef`, and the models' own
/// material copies draw after it (queue 2501) only where that value is. The set-up runs each time the
/// component is enabled; disabling it leaves the materials as they are. Main thread only.
class XGUIModelStencil : public CanvasElement, public IModelStencil {
 public:
  /// Values of "_StencilComp" besides those of IModelStencil.
  static constexpr int c_CompareAlways = 8;
  static constexpr int c_GraphicQueue = 2450;
  /// What a graphic that no longer writes the stencil is drawn in.
  static constexpr int c_GraphicBackQueue = 3000;

  struct MatEntry {
    Ref<Material> baseMat;
    Ref<Material> customMat;
    int count = 0;
  };

  int StencilRef() const override { return stencilRef; }
  Handle<Graphic> graphic() const { return m_Graphic; }
  /// Gives the held graphic its own material back, makes the new one write the stencil, and makes
  /// the models below test it (or not test at all, without a graphic).
  void set_graphic(Handle<Graphic> graphic);
  /// Takes the graphic on its own object.
  void Refresh();
  void Dispose() {}

  void AddRendererToStencil(Renderer& renderer, int compare);
  void AddGraphicToStencil(Graphic& graphic, int compare);
  /// For every active renderer on the object and below it.
  void TryGetRendererNdoProcess(SceneObject& sceneObject, int compare) override;
  /// For every active graphic on the object and below it.
  void TryGetGraphicNdoProcess(SceneObject& sceneObject, int compare);
  /// The custom material of the first entry of `m_List` made for `base`, counting the use; or none.
  Ref<Material> GetMat(Handle<Material> base);

  int stencilRef = 2;
  // Template settings that the set-up does not read.
  bool includeUI = false;
  bool changeQueueRnender = false;
  int queueSet = 3000;
  int queue = 3000;

  Handle<Graphic> m_Graphic;
  Ref<Material> graphicMaterialBackUp;
  std::vector<MatEntry> m_List;

 private:
  void OnEnable() override { Refresh(); }
  /// The graphic's own material, with the stencil values written; none for one that draws with the
  /// shared default, which is never written.
  static Material* OwnMaterial(Graphic& graphic);
  static void WriteStencil(Material& material, int reference, int compare, int queue);
  void TakeStencilMaterial(Graphic& graphic);
};

}  // namespace waystone
