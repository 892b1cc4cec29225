/*
 * Swaps the plain toon shader on a renderer's shared materials for the variant that also draws the
 * shadow, feeds that variant the ground's matrices on each update, and swaps back on disable.
 * Materials are picked by their current shader name, so each step finds just those that the step
 * before it has left ready, and repeating a step does no harm.
 */
#include "scene/shadows/plane_shadow_caster.h"

#include "scene/shaders/xshader.h"

namespace waystone {
namespace {

constexpr const char* c_Toon = "X_Shader/C_Charactar/Toon/DoubleShadeWithFeather";
constexpr const char* c_ToonWithShadow = "X_Shader/C_Charactar/Toon/DoubleShadeWithFeatherAndShadow";
constexpr int c_TransparentQueue = 3000;

}  // namespace

// Empty slots and materials without a shader are skipped. The name is read anew for each slot, so
// a material that sits in two slots is switched once and no longer matches the second time.
void PlaneShadowCaster::ForEachMaterial(std::string_view shaderName, const auto& act) const {
  if (!m_Renderer) return;
  for (const Ref<Material>& material : m_Renderer->sharedMaterials()) {
    if (material && material->shader() && material->shader()->name() == shaderName) act(*material);
  }
}

void PlaneShadowCaster::OnWake() {
  if (const Ref<Shader> variant = m_Material ? nullptr : XShader::FindShader(c_ToonWithShadow))
    m_Material = MakeAsset<Material>(variant);
  if (!m_Renderer) m_Renderer = GetComponent<Renderer>();
  if (!m_Reciever) m_Reciever = transform().parent();
  // Has to come before WriteMatrices, which finds only materials that already have the variant.
  // For the same reason the shader of a preset m_Material must be the one named in
  // c_ToonWithShadow.
  SwitchToVariant();
  WriteMatrices();
}

void PlaneShadowCaster::SwitchToVariant() const {
  if (!m_Material) return;
  ForEachMaterial(c_Toon, [this](Material& material) {
    material.set_shader(m_Material->shader());
    material.SetOverrideTag("RenderType", "Transparent");
    material.set_renderQueue(c_TransparentQueue);
  });
}

void PlaneShadowCaster::WriteMatrices() const {
  static const PropertyId c_ToGround("_World2Ground"), c_ToWorld("_Ground2World");
  if (!m_Reciever) return;
  ForEachMaterial(c_ToonWithShadow, [this](Material& material) {
    material.SetMatrix(c_ToGround, m_Reciever->worldToLocalMatrix());
    material.SetMatrix(c_ToWorld, m_Reciever->localToWorldMatrix());
  });
}

void PlaneShadowCaster::OnDisable() {
  CasterShadow = false;
  ForEachMaterial(c_ToonWithShadow, [](Material& material) {
    if (const Ref<Shader> plain = XShader::FindShader(c_Toon)) material.set_shader(plain);
  });
}

}  // namespace waystone
