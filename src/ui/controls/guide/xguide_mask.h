#pragma once

#include "engine/objects/scene_object.h"
#include "engine/render/shading/material.h"

namespace waystone {

class Graphic;

/// Draws the darkened guide overlay with a material of its own, made at start from the guide-mask
/// shader, which leaves a hole of a kind and place. Without the shader the overlay keeps its material.
class XGuideMask final : public Component {
 public:
  static inline const std::string c_ShaderName = "X_Shader/G_GUI/GuideMask";

  /// Stores the hole and shows it.
  void SetMaterial(int maskType, float screenWidth, Vector4 vector4);

  Handle<Graphic> graphic;
  int maskType = 0;
  float screenWidth = 0;
  /// The hole's origin, as the shader's "_Origin" takes it.
  Vector4 vector4;

 private:
  void OnWake() override;
  void OnStart() override;
  /// Only on the material made here: the graphic's own one may be shared by every graphic.
  void SetMat() const;

  Ref<Material> m_Material;
};

}  // namespace waystone
