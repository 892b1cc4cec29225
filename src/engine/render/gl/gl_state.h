#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/render/shading/render_state.h"
#include "engine/render/textures/image.h"

// Steps on the GL context and its bound framebuffers. Only for the renderer itself.
namespace waystone::gl {

/// Sets all of it. A number that names nothing counts as the nearest that does.
void Apply(const RenderState& state);

// These three change the write masks.
void ClearColor(Color color);
void ClearDepthAndStencil();
void ClearStencilBits(int bits);

Image ReadPixels(PixelRect area);

/// Binds, as it ends, the framebuffers that were bound when it began.
class KeepFramebuffers {
 public:
  KeepFramebuffers();
  KeepFramebuffers(const KeepFramebuffers&) = delete;
  ~KeepFramebuffers();

 private:
  int m_Draw = 0;
  int m_Read = 0;
};

}  // namespace waystone::gl
