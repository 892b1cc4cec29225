#pragma once

#include "engine/render/renderers/renderer.h"

namespace waystone {

/// While it is enabled, a renderer's toon materials also draw a flattened shadow on a ground plane.
/// It changes the shared materials, and leaves them in the transparent queue.
class PlaneShadowCaster : public Component {
 public:
  /// When not set, the one on its object.
  Handle<Renderer> m_Renderer;
  /// Its xz plane is the ground. When not set, the parent.
  Handle<Transform> m_Reciever;
  /// Only its shader is used.
  Ref<Material> m_Material;
  /// Cleared when the component is disabled.
  bool CasterShadow = false;

 private:
  void OnWake() override;
  void OnEnable() override { SwitchToVariant(); }
  void OnUpdate() override { WriteMatrices(); }
  void OnDisable() override;

  void ForEachMaterial(std::string_view shaderName, const auto& act) const;
  void SwitchToVariant() const;
  void WriteMatrices() const;
};

}  // namespace waystone
