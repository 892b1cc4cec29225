#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

class Renderer;

/// A component that clips the models below it to an interface graphic, through the stencil buffer.
class IModelStencil {
 public:
  /// Values of the material property "_StencilComp".
  static constexpr int c_CompareDisabled = 0;
  static constexpr int c_CompareEqual = 3;

  virtual int StencilRef() const = 0;
  /// Makes the active renderers of the tree test against the reference value.
  virtual void TryGetRendererNdoProcess(SceneObject& sceneObject, int stencilComp) = 0;

 protected:
  ~IModelStencil() = default;
};

class ModelStencilUtility {
 public:
  /// Just after the graphic that writes the stencil value.
  static constexpr int c_ModelQueue = 2501;

  /// On the renderer's own materials.
  static void SetRendererStencil(Renderer& renderer, int reference, int compare);
  static void RemoveRendererFromStencil(Renderer& renderer);
  /// For every active renderer of the tree.
  static void TryRemoveRendererFromStencil(Handle<SceneObject> object);
};

}  // namespace waystone
