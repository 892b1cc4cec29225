/*
 * Writes a whole render state into GL, and clears, reads and rebinds framebuffers beside it. Apply
 * sets blending, depth, stencil and culling in turn, switching each feature off when its settings
 * would have no effect. GL keeps its write masks between calls and they limit clears too, so each
 * clear first sets the masks it needs and leaves them so.
 */
#include "engine/render/gl/gl_state.h"

#include <GLES3/gl3.h>

#include "engine/render/screen.h"

namespace waystone::gl {
namespace {

using enum RenderState::Setting;

// In the order of BlendMode, CompareFunction and StencilOp.
constexpr GLenum c_BlendFactors[] = {GL_ZERO,
                                     GL_ONE,
                                     GL_DST_COLOR,
                                     GL_SRC_COLOR,
                                     GL_ONE_MINUS_DST_COLOR,
                                     GL_SRC_ALPHA,
                                     GL_ONE_MINUS_SRC_COLOR,
                                     GL_DST_ALPHA,
                                     GL_ONE_MINUS_DST_ALPHA,
                                     GL_SRC_ALPHA_SATURATE,
                                     GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum c_Comparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum c_StencilOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                   GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};

// Of the eight stencil operations, 12 gives entry 7, GL_DECR_WRAP, and -1 gives entry 0, GL_KEEP.
GLenum Translate(std::span<const GLenum> table, int value) {
  return table[Clamp(value, 0, Count(table) - 1)];
}

bool Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
  return on;
}

void ApplyBlending(const RenderState& state) {
  const auto factor = [&](RenderState::Setting setting) { return Translate(c_BlendFactors, state[setting]); };
  // One and Zero replace what is there, which needs no blending; 5 and 10, GL_SRC_ALPHA and
  // GL_ONE_MINUS_SRC_ALPHA, switch it on.
  if (Switch(GL_BLEND, factor(SrcBlend) != GL_ONE || factor(DstBlend) != GL_ZERO)) {
    glBlendFuncSeparate(factor(SrcBlend), factor(DstBlend), factor(SrcAlphaBlend), factor(DstAlphaBlend));
  }
  const auto writes = [&](int channel) { return (state[ColorMask] & channel) != 0; };
  glColorMask(writes(ColorWriteMask::c_Red), writes(ColorWriteMask::c_Green), writes(ColorWriteMask::c_Blue),
              writes(ColorWriteMask::c_Alpha));
}

void ApplyDepth(const RenderState& state) {
  const GLenum test = Translate(c_Comparisons, state[DepthTest]);
  // GL writes depth only while it tests it.
  if (Switch(GL_DEPTH_TEST, test != GL_ALWAYS || state[DepthWrite] != 0)) glDepthFunc(test);
  glDepthMask(state[DepthWrite] != 0);
  if (Switch(GL_POLYGON_OFFSET_FILL, state[OffsetFactor] != 0 || state[OffsetUnits] != 0)) {
    glPolygonOffset(static_cast<float>(state[OffsetFactor]), static_cast<float>(state[OffsetUnits]));
  }
}

void ApplyStencil(const RenderState& state) {
  // With the test off GL ignores the function and the operations, so the old ones may stay.
  if (!Switch(GL_STENCIL_TEST, state[StencilComp] != static_cast<int>(CompareFunction::Disabled))) return;
  glStencilFunc(Translate(c_Comparisons, state[StencilComp]), state[StencilRef], state[StencilReadMask]);
  // Only a pixel that passes both the stencil and the depth test changes the stencil.
  glStencilOp(GL_KEEP, GL_KEEP, Translate(c_StencilOps, state[StencilPass]));
  glStencilMask(state[StencilWriteMask]);
}

}  // namespace

void Apply(const RenderState& state) {
  ApplyBlending(state);
  ApplyDepth(state);
  ApplyStencil(state);
  if (Switch(GL_CULL_FACE, state[Cull] != static_cast<int>(CullMode::Off))) {
    glCullFace(state[Cull] == static_cast<int>(CullMode::Front) ? GL_FRONT : GL_BACK);
  }
}

void ClearColor(Color color) {
  glColorMask(true, true, true, true);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepthAndStencil() {
  glDepthMask(true);
  glStencilMask(RenderState::c_AllStencilBits);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Other bits survive: with the clear value at GL's initial 0, clearing 128 turns 131 into 3.
void ClearStencilBits(int bits) {
  glStencilMask(bits);
  glClear(GL_STENCIL_BUFFER_BIT);
}

Image ReadPixels(PixelRect area) {
  Image image(area.width, area.height);
  // Four bytes a pixel make each row a multiple of four long, so GL's default packing leaves no
  // gaps between rows.
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

// Draw and read bindings can differ in GL, so each is kept by itself.
KeepFramebuffers::KeepFramebuffers() {
  Screen::Open();
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_Draw);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_Read);
}

KeepFramebuffers::~KeepFramebuffers() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Draw);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Read);
}

}  // namespace waystone::gl
