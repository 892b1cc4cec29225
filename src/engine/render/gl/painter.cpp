/*
 * Issues the GL calls for a sorted list of draws while skipping work that the last draw already
 * did. PaintList stamps the sprite masks an item needs and passes it to Paint, which picks the
 * shader and its passes; PaintPass gathers what a pass depends on, calls Prepare only when that
 * differs, and Issue draws the mesh. Because the last setup, mesh and winding are remembered, GL
 * state changed elsewhere while a painter lives goes unnoticed unless m_Setup is emptied, as
 * StampMasks does.
 */
#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include "engine/objects/time.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/lighting/render_settings.h"

namespace waystone {
namespace {

/// The stencil bit of sprite masks. Canvas masks count from the other end.
constexpr int c_MaskBit = 128;

Painter::Counts s_Counts;

MaterialPropertyBlock& ViewUniforms() {
  static MaterialPropertyBlock uniforms;
  return uniforms;
}

// The sign of the determinant: a scale of (-1, 1, 1) gives -1 and mirrors, (-1, -1, 1) gives 1 and
// only turns.
bool Mirrors(const Matrix4x4& matrix) {
  return Dot(Cross(matrix.columns[0].xyz(), matrix.columns[1].xyz()), matrix.columns[2].xyz()) < 0;
}

Painter::Override OverrideFor(SpriteMaskInteraction interaction) {
  if (interaction == SpriteMaskInteraction::VisibleInsideMask) return Painter::Override::InsideMask;
  return interaction == SpriteMaskInteraction::VisibleOutsideMask ? Painter::Override::OutsideMask
                                                                  : Painter::Override::None;
}

RenderState StateOf(const Shader& shader, int pass, const PropertyChain& properties,
                    Painter::Override override) {
  RenderState state = shader.source().passes[pass].state;
  // A property that holds a number replaces the setting written in the pass, cut to a whole
  // number, so 2.9 counts as 2; without one the pass's own stays.
  for (const auto& [setting, property] : shader.drivenSettings(pass)) {
    if (const auto* value = std::get_if<Vector4>(properties.Find(property)))
      state.Set(setting, Truncate(value->x));
  }
  if (override == Painter::Override::Flat) {
    state.Set(RenderState::Cull, CullMode::Off);
    state.Set(RenderState::DepthTest, CompareFunction::Always);
    state.Set(RenderState::DepthWrite, false);
  } else if (override != Painter::Override::None) {
    // Compares bit 128 alone: a stencil value of 131 counts as inside a mask, 3 as outside. Keep
    // leaves the stamp whole for the next item.
    const bool inside = override == Painter::Override::InsideMask;
    state.Set(RenderState::StencilComp, inside ? CompareFunction::Equal : CompareFunction::NotEqual);
    state.Set(RenderState::StencilRef, c_MaskBit);
    state.Set(RenderState::StencilReadMask, c_MaskBit);
    state.Set(RenderState::StencilPass, StencilOp::Keep);
  }
  return state;
}

}  // namespace

// An ordinary view has already mirrored once, to look along -z.
Painter::Painter(RenderTexture& target, const View& view)
    : m_Origin(view.origin), m_ViewIsMirrored(!Mirrors(view.orientation)) {
  target.BindAsTarget();
  WriteViewUniforms(target, view);
}

Painter::Counts Painter::TakeCounts() { return std::exchange(s_Counts, {}); }

void Painter::WriteViewUniforms(const RenderTexture& target, const View& view) {
  static const PropertyId c_View("_View"), c_Projection("_Projection"), c_ViewProjection("_ViewProjection"),
      c_CameraPosition("_CameraPosition"), c_CameraPlanes("_CameraPlanes"), c_TargetSize("_TargetSize"),
      c_Time("_Time"), c_RealTime("_RealTime");
  MaterialPropertyBlock& uniforms = ViewUniforms();
  uniforms.SetMatrix(c_View, view.orientation);
  uniforms.SetMatrix(c_Projection, view.projection);
  uniforms.SetMatrix(c_ViewProjection, view.projection * view.orientation);
  uniforms.SetVector(c_CameraPosition, Vector4(view.origin));
  uniforms.SetVector(c_CameraPlanes, {view.nearPlane, view.farPlane, view.isOrthographic ? 1.0f : 0.0f, 0});
  uniforms.SetVector(c_TargetSize, Vector4(Vector3(target.size())));
  uniforms.SetFloat(c_Time, Time::time());
  uniforms.SetFloat(c_RealTime, Time::realTime());
  RenderSettings::active().WriteUniforms(uniforms);
}

void Painter::ReplaceShaders(Shader* shader, std::string_view tag) {
  m_Replacement = shader;
  m_ReplacementTag = tag;
}

// A pass that lists tag values serves only those. One without a list serves materials whose value
// equals the replacement shader's own, and a material without the tag is then left out.
bool Painter::ReplacementServes(int pass, const Material& material) const {
  if (m_ReplacementTag.empty()) return true;
  const std::string_view value = material.GetTag(m_ReplacementTag);
  const std::vector<std::string>& served = m_Replacement->source().passes[pass].replaces;
  if (!served.empty()) return std::ranges::find(served, value) != served.end();
  return !value.empty() && value == m_Replacement->GetTag(m_ReplacementTag);
}

void Painter::PaintList(const DrawList& list, size_t first, size_t last) {
  for (size_t place = first; place < last; ++place) {
    const DrawList::Item& item = list[place];
    const Override override = OverrideFor(item.draw.maskInteraction);
    StampMasks(list, override == Override::None ? nullptr : &item);
    Paint(item.draw, override);
  }
  StampMasks(list, nullptr);
}

void Painter::StampMasks(const DrawList& list, const DrawList::Item* item) {
  const auto order = item ? std::optional(std::pair(item->sortingLayer, item->sortingOrder)) : std::nullopt;
  if (order == m_StampedFor) return;
  m_StampedFor = order;
  gl::ClearStencilBits(c_MaskBit);
  // The clear changed the stencil write mask, so the next pass must set its whole state again.
  m_Setup = {};
  if (!order) return;
  for (const DrawList::Mask& mask : list.masks()) {
    // A mask reaches orders above its back, up to and including its front: from (0, 1) to (0, 5)
    // it takes orders 2 to 5 in layer 0, but not 1.
    if (*order > mask.back && *order <= mask.front)
      PaintPass(mask.draw, mask.draw.material->shader().Get(), 0, Override::None);
  }
}

void Painter::Paint(const Draw& draw, Override override) {
  Shader* shader = m_Replacement ? m_Replacement : draw.material->shader().Get();
  if (!shader) return PaintPass(draw, nullptr, 0, override);
  for (int pass = 0; pass < shader->passCount(); ++pass) {
    if (!shader->DrawsPass(pass) || (m_Replacement && !ReplacementServes(pass, *draw.material))) continue;
    PaintPass(draw, shader, pass, override);
  }
}

void Painter::PaintPass(const Draw& draw, Shader* shader, int pass, Override override) {
  const Setup setup{
      draw.material, draw.properties, draw.skinning, LightOn(draw.layer, draw.receivesShadows), shader,
      pass,          override};
  // Setups compare by address, which is why a material must not change between draws.
  if (setup != m_Setup) Prepare(setup);
  if (m_Program) Issue(draw);
}

const MaterialPropertyBlock* Painter::LightOn(int layer, bool receivesShadows) {
  auto& uniforms =
      m_LightOfLayer[static_cast<size_t>(layer) % m_LightOfLayer.size()][receivesShadows ? 1 : 0];
  // Empty means not looked up yet, null that no light reaches the layer, so that a layer without
  // light is not searched again for each draw.
  if (!uniforms) {
    Light* light = Light::Reaching(layer);
    uniforms = light ? &light->UpdateUniforms(receivesShadows) : nullptr;
  }
  return *uniforms;
}

void Painter::Prepare(const Setup& setup) {
  m_Setup = setup;
  Shader* shader = setup.shader;
  int pass = setup.pass;
  const bool isSkinned = setup.skinning != nullptr;
  m_Program = shader ? shader->Program(pass, setup.material->keywords(), isSkinned) : nullptr;
  if (!m_Program) {
    shader = Material::Shared("Hidden/Error").shader().Get();
    pass = 0;
    m_Program = shader->Program(pass, {}, isSkinned);
    if (!m_Program) return;
  }
  // The first block that holds a name wins, so the draw's own properties beat the material's, and
  // a default declared by the shader hides a global of that name.
  const PropertyChain properties{{setup.skinning, setup.properties, setup.material, &shader->defaults(),
                                  setup.light, &ViewUniforms(), &Shader::globals()}};
  // The state comes last: making a render texture for a sampler changes it.
  m_Program->Use(properties);
  gl::Apply(StateOf(*shader, pass, properties, setup.override));
}

void Painter::Issue(const Draw& draw) {
  if (!draw.mesh->isDrawable()) return;
  if (std::exchange(m_Mesh, draw.mesh) != draw.mesh) draw.mesh->Bind();
  const bool isMirrored = Mirrors(draw.toWorld) != m_ViewIsMirrored;
  // An ordinary view and object take GL_CW. In a reflected view m_ViewIsMirrored is true, so a
  // plain object takes GL_CCW, and one scaled by -1 on one axis GL_CW again.
  if (std::exchange(m_IsMirrored, isMirrored) != isMirrored) glFrontFace(isMirrored ? GL_CCW : GL_CW);

  Matrix4x4 model = draw.toWorld;
  // Positions count from the view's origin: an object at x 10003 seen from 10000 goes in at 3,
  // which spares the shader the rounding of large numbers.
  model.columns[3] -= Vector4(m_Origin);
  m_Program->SetModelMatrix(model);

  const SubMesh part = draw.mesh->subMeshes()[draw.subMesh];
  const bool isLines = draw.mesh->topology() == MeshTopology::Lines;
  // With an index buffer bound the pointer is a byte offset: first index 6 starts at 24.
  glDrawElements(isLines ? GL_LINES : GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(part.firstIndex * sizeof(uint32_t)));
  ++s_Counts.drawCalls;
  if (!isLines) s_Counts.triangles = Saturate(int64_t{s_Counts.triangles} + part.indexCount / 3);
}

}  // namespace waystone
