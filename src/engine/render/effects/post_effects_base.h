#pragma once

#include <string_view>

#include "engine/render/cameras/camera.h"
#include "engine/render/shading/material.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// A texture from the pool, which goes back when this ends.
class TemporaryTexture {
 public:
  /// In the format of `like`, with its sides halved so many times, but never empty.
  explicit TemporaryTexture(const RenderTexture& like, int halvings = 0);
  TemporaryTexture(const TemporaryTexture&) = delete;
  ~TemporaryTexture() { RenderTexture::ReleaseTemporary(m_Texture); }

  RenderTexture& operator*() const { return *m_Texture; }

 private:
  Ref<RenderTexture> m_Texture;
};

struct BlurSettings {
  /// How often the picture's sides are halved first.
  int downsample = 0;
  int iterations = 1;
  /// How far apart the samples lie, in pixels of the whole picture.
  float size = 3;
};

/// Blurs with a material whose pass 0 shrinks, pass 1 blurs up and down and pass 2 across, each by
/// the offsets in "_Parameter".
void Blur(RenderTexture& source, RenderTexture& destination, Material& material, BlurSettings settings);

/// An effect on a camera's picture that draws with one shader. Without that shader, or on a device
/// that cannot run it, the effect passes the picture on and switches itself off.
class PostEffectsBase : public Component, public ImageStep {
 public:
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) final;

  /// When not set, the one of the effect's usual name, once that is loaded.
  Ref<Shader> shader;

 protected:
  explicit PostEffectsBase(std::string_view usualShader) : m_UsualShader(usualShader) {}

  void OnDisable() override { m_Material = nullptr; }
  virtual void Apply(RenderTexture& source, RenderTexture& destination, Material& material) = 0;

 private:
  bool CheckResources();

  std::string_view m_UsualShader;
  Ref<Material> m_Material;
};

}  // namespace waystone
