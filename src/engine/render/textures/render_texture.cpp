/*
 * Gives a texture the framebuffers needed to draw into it, made when it is first bound. With
 * multisampling, drawing goes to a second framebuffer, and its samples must be resolved into the
 * texture before that is read. BindAsTarget marks the texture as needing this, and BindAsSource
 * and BindCurrentContents do it when it is due. Release drops the GL objects, and the next bind
 * makes them again.
 */
#include "engine/render/textures/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gl_extensions.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/graphics.h"

namespace waystone {
namespace {

constexpr int c_ShallowDepthBits = 16;
constexpr int c_DeepDepthBits = 24;

// Asking for 1 to 16 bits gives 16, and anything above gives 24. Asking for none leaves a colour
// texture without depth, but a depth texture still gets 24.
int NearestDepthBits(int wanted, RenderTextureFormat format) {
  if (wanted <= 0) return format == RenderTextureFormat::Depth ? c_DeepDepthBits : 0;
  return wanted <= c_ShallowDepthBits ? c_ShallowDepthBits : c_DeepDepthBits;
}

// Only the deep format brings a stencil. DepthAttachment must make the same choice, or the
// framebuffer is incomplete.
GLenum DepthStorage(int bits) {
  return bits == c_ShallowDepthBits ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
}
GLenum DepthAttachment(int bits) {
  return bits == c_ShallowDepthBits ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;
}

GLenum ColorStorage(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::ARGBHalf:
      return RenderTexture::Supports(format) ? GL_RGBA16F : GL_RGBA8;
    case RenderTextureFormat::RGB565:
      return GL_RGB565;
    case RenderTextureFormat::ARGB4444:
      return GL_RGBA4;
    case RenderTextureFormat::R8:
      return GL_R8;
    default:
      return GL_RGBA8;
  }
}

/// 0 where the storage cannot be multisampled.
int MostSamples(GLenum storage) {
  GLint samples = 0;
  // GL lists the sample counts from the highest down, so one value is enough. If there are none it
  // writes nothing, and the 0 stays.
  glGetInternalformativ(GL_RENDERBUFFER, storage, GL_SAMPLES, 1, &samples);
  return samples;
}

}  // namespace

// A depth texture always has one sample, since Resolve copies only colour.
RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format,
                             int antiAliasing)
    : Texture(width, height),
      m_DepthBits(NearestDepthBits(depthBits, format)),
      m_Format(format),
      m_Samples(format == RenderTextureFormat::Depth ? 1 : std::max(antiAliasing, 1)) {}

bool RenderTexture::Supports(RenderTextureFormat format) {
  return format != RenderTextureFormat::ARGBHalf || gl::HasExtension("GL_EXT_color_buffer_half_float") ||
         gl::HasExtension("GL_EXT_color_buffer_float");
}

// It may be needed in the middle of a camera's draws, as a texture that nothing has drawn into yet.
void RenderTexture::Create() {
  const gl::KeepFramebuffers keep;
  m_Framebuffer = GlObject(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.name());
  AttachTexture();

  // Eight samples on a device that has four give four. A result of 0 means drawing straight into
  // the texture.
  const int samples = m_Samples > 1 ? std::min(m_Samples, MostSamples(ColorStorage(m_Format))) : 0;
  if (samples > 0) {
    // The clear at the end reaches only the framebuffer bound by then, which will be the
    // multisampled one, so the texture is cleared here.
    gl::ClearColor(Color::clear);
    m_Multisampled = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Multisampled.name());
    m_SampleBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, ColorStorage(m_Format), samples);
  }
  if (m_DepthBits > 0 && m_Format != RenderTextureFormat::Depth) {
    // Goes to the framebuffer that is drawn into, with the same number of samples as its colour,
    // as GL demands.
    m_DepthBuffer = AttachBuffer(DepthAttachment(m_DepthBits), DepthStorage(m_DepthBits), samples);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Leaves nothing half made behind for a later bind to find.
    Release();
    throw Error("the graphics device cannot make the render texture \"{0}\" of {1} x {2}", name(), m_Width,
                m_Height);
  }
  // New GL storage has undefined contents, which a draw would otherwise show if it samples the
  // texture first.
  gl::ClearColor(Color::clear);
  gl::ClearDepthAndStencil();
}

void RenderTexture::AttachTexture() {
  const bool isDepth = m_Format == RenderTextureFormat::Depth;
  CreateGlTexture();
  glTexStorage2D(GL_TEXTURE_2D, 1, isDepth ? DepthStorage(m_DepthBits) : ColorStorage(m_Format), m_Width,
                 m_Height);
  glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? DepthAttachment(m_DepthBits) : GL_COLOR_ATTACHMENT0,
                         GL_TEXTURE_2D, m_GlTexture.name(), 0);
}

GlObject RenderTexture::AttachBuffer(uint32_t attachment, uint32_t storage, int samples) const {
  GlObject buffer(GlObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, m_Width, m_Height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
  return buffer;
}

void RenderTexture::Release() {
  for (GlObject* object : {&m_Framebuffer, &m_Multisampled, &m_SampleBuffer, &m_DepthBuffer, &m_GlTexture})
    *object = {};
  // The samples are gone, so a resolve after this would have nothing to copy.
  m_NeedsResolve = false;
}

// Leaves this texture bound as the target, with the viewport set to its size.
void RenderTexture::Clear(Color color) {
  BindAsTarget();
  gl::ClearColor(color);
  gl::ClearDepthAndStencil();
}

void RenderTexture::BindAsTarget() {
  if (!IsCreated()) Create();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer());
  glViewport(0, 0, m_Width, m_Height);
  // Set when binding, not when drawing. Whoever draws on after a Resolve must bind again, or the
  // new draws never reach the texture.
  m_NeedsResolve = static_cast<bool>(m_Multisampled);
}

void RenderTexture::BindAsSource() {
  Resolve();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.name());
}

void RenderTexture::BindCurrentContents() {
  Resolve();
  glBindTexture(GL_TEXTURE_2D, m_GlTexture.name());
}

void RenderTexture::Resolve() {
  if (!IsCreated()) Create();
  if (!std::exchange(m_NeedsResolve, false)) return;
  const gl::KeepFramebuffers keep;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Multisampled.name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer.name());
  // GL resolves samples only between areas of the same size and place.
  glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::CopyDepthFrom(RenderTexture& source) {
  BindAsTarget();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.drawFramebuffer());
  // The size of this texture serves for both sides, and GL copies depth only between equal depth
  // formats, so the source has to match in both. The stencil is not copied.
  glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Image RenderTexture::ReadImage(PixelRect area) {
  CheckArea(area);
  // Nothing has been drawn yet, so a blank picture will do and no GL objects are made.
  if (!IsCreated()) return {area.width, area.height};
  // GL reads neither of these as bytes.
  if (m_Format == RenderTextureFormat::ARGBHalf || m_Format == RenderTextureFormat::Depth) {
    // The copy has the full size, so the same area fits it. Its own format must be readable as
    // bytes, or this would call itself without end.
    const Ref<RenderTexture> copy = MakeAsset<RenderTexture>(m_Width, m_Height);
    Graphics::Blit(*this, *copy);
    return copy->ReadImage(area);
  }
  BindAsSource();
  return gl::ReadPixels(area);
}

}  // namespace waystone
