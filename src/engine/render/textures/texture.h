#pragma once

#include <span>

#include "engine/base/vector.h"
#include "engine/objects/asset.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/textures/image.h"

namespace waystone {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

/// A picture that shaders can sample; (0, 0) is its bottom left. It takes no room on the graphics
/// device until it is first used.
class Texture : public Asset {
 public:
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  Vector2 size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

  /// Reads back from the graphics device, which waits for what is being drawn.
  virtual Image ReadImage(PixelRect area) = 0;
  Image ReadImage() { return ReadImage({0, 0, m_Width, m_Height}); }
  Color GetPixel(int x, int y) { return ReadImage({x, y, 1, 1}).pixels[0].ToColor(); }

  /// Makes it what the active GL texture unit samples. For the renderer.
  void Bind();

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

 protected:
  Texture(int width, int height);

  /// Makes the GL texture if need be, brings it up to date and binds it.
  virtual void BindCurrentContents() = 0;
  virtual bool hasMipmaps() const { return false; }
  virtual bool canBeFiltered() const { return true; }
  /// Makes a new GL texture and binds it.
  void CreateGlTexture();
  void CheckArea(PixelRect area) const;

  int m_Width;
  int m_Height;
  GlObject m_GlTexture;

 private:
  void ApplySampling();

  std::optional<std::pair<FilterMode, TextureWrapMode>> m_AppliedSampling;
};

/// Alpha8 has one byte a pixel and samples as white with that alpha. RGB24 takes four bytes a pixel
/// like RGBA32, and is opaque whatever the fourth says.
enum class TextureFormat { RGBA32, RGB24, Alpha8 };

/// A texture whose pixels come from memory. Changes show at once.
class Texture2D final : public Texture {
 public:
  /// All zeros at first.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
  explicit Texture2D(const Image& image, bool mipmaps = false);

  // Shared textures of one pixel.
  static Texture2D& white();
  static Texture2D& black();
  static Texture2D& gray();
  static Texture2D& clear();
  /// The normal map of a flat surface.
  static Texture2D& bump();

  TextureFormat format() const { return m_Format; }

  /// Replaces an area with rows in the texture's format, from the bottom up and without padding.
  void Update(PixelRect area, std::span<const uint8_t> rows);
  void SetPixels(const Image& image, int x = 0, int y = 0);
  void SetPixel(int x, int y, Color color) { SetPixels(Image(1, 1, color), x, y); }
  /// Another size, all zeros.
  void Reinitialize(int width, int height);
  /// Takes size and pixels from a PNG or JPEG file. False, changing nothing, when it is neither.
  bool LoadImage(std::string_view file);

  using Texture::ReadImage;
  Image ReadImage(PixelRect area) override;

 private:
  void BindCurrentContents() override;
  bool hasMipmaps() const override { return m_HasMipmaps; }
  size_t bytesPerPixel() const { return m_Format == TextureFormat::Alpha8 ? 1 : sizeof(Color32); }
  void Upload();
  Image ReadFromMemory(PixelRect area) const;
  Image ReadFromDevice(PixelRect area);

  TextureFormat m_Format;
  bool m_HasMipmaps;
  bool m_MipmapsAreStale = true;
  /// The pixels until they move to the device; empty while all are zero.
  Bytes m_Pending;
};

}  // namespace waystone
