#pragma once

#include "engine/render/textures/texture.h"

namespace waystone {

/// A Depth texture has no colour: it samples as the depth buffer.
enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, RGB565, ARGB4444, R8 };

/// A texture to draw into. Clear at first.
class RenderTexture final : public Texture {
 public:
  /// `depthBits` is 0, 16, or 24, which brings a stencil buffer. A format or a number of samples that
  /// the device lacks is replaced by the nearest that it has.
  RenderTexture(int width, int height, int depthBits = 0,
                RenderTextureFormat format = RenderTextureFormat::ARGB32, int antiAliasing = 1);

  /// From a pool, with any contents. One that is not asked for again is freed after some frames.
  static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                         RenderTextureFormat format = RenderTextureFormat::ARGB32,
                                         int antiAliasing = 1);
  /// Ignores an empty handle, and a texture that is not a temporary in use.
  static void ReleaseTemporary(Handle<RenderTexture> texture);
  static bool Supports(RenderTextureFormat format);

  int depthBits() const { return m_DepthBits; }
  RenderTextureFormat format() const { return m_Format; }
  int antiAliasing() const { return m_Samples; }

  void Clear(Color color);
  /// Gives its room on the device back. It is made again, clear, when next used.
  void Release();
  bool IsCreated() const { return static_cast<bool>(m_Framebuffer); }

  using Texture::ReadImage;
  Image ReadImage(PixelRect area) override;

  // For the renderer.
  /// Makes it where GL draws.
  void BindAsTarget();
  /// Makes it where GL reads, with its samples resolved.
  void BindAsSource();
  /// Both have the same size and depth bits.
  void CopyDepthFrom(RenderTexture& source);

 private:
  void BindCurrentContents() override;
  bool canBeFiltered() const override { return m_Format != RenderTextureFormat::Depth; }
  void Create();
  void AttachTexture();
  GlObject AttachBuffer(uint32_t attachment, uint32_t storage, int samples) const;
  uint32_t drawFramebuffer() const { return (m_Multisampled ? m_Multisampled : m_Framebuffer).name(); }
  void Resolve();

  int m_DepthBits;
  RenderTextureFormat m_Format;
  int m_Samples;
  GlObject m_Framebuffer;
  GlObject m_Multisampled;
  GlObject m_SampleBuffer;
  GlObject m_DepthBuffer;
  bool m_NeedsResolve = false;
};

}  // namespace waystone
