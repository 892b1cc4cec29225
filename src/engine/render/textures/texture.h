#pragma once

#include <span>

#include "engine/base/vector.h"
#include "engine/objects/asset.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/textures/image.h"
#include "engine/render/textures/texture_format.h"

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

  /// Makes it what the active GL texture unit samples. For the renderer. A texture with a mip chain
  /// samples from the level QualitySettings::textureMipLimit names, or its last when it has fewer.
  void Bind();

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

 protected:
  Texture(int width, int height);

  /// Makes the GL texture if need be, brings it up to date and binds it.
  virtual void BindCurrentContents() = 0;
  virtual bool hasMipmaps() const { return false; }
  virtual bool canBeFiltered() const { return true; }
  /// The level that sampling starts from.
  virtual int firstSampledLevel() const { return 0; }
  /// Makes a new GL texture and binds it.
  void CreateGlTexture();
  void CheckArea(PixelRect area) const;
  /// The sampling is set again at the next bind: the texture's parameters were changed behind it.
  void ForgetSampling() { m_AppliedSampling.reset(); }

  int m_Width;
  int m_Height;
  GlObject m_GlTexture;

 private:
  struct Sampling {
    FilterMode filter;
    TextureWrapMode wrap;
    int firstLevel;
    bool operator==(const Sampling&) const = default;
  };

  void ApplySampling(const Sampling& sampling);

  std::optional<Sampling> m_AppliedSampling;
};

/// A texture whose pixels come from memory. Changes show at once.
///
/// One in a compressed format keeps its blocks on the device as they are where the device samples
/// that format, and decodes them on their way to it where it does not. Compressing a texture with a
/// mip chain compresses each of its levels, made anew from the first.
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

  /// Replaces an area with rows in the texture's format, from the bottom up and without padding. A
  /// compressed texture takes only the whole of it: its blocks, row by row from the bottom, and those
  /// of every smaller level after them when it has a mip chain.
  void Update(PixelRect area, std::span<const uint8_t> rows);
  /// Throws for a compressed texture.
  void SetPixels(const Image& image, int x = 0, int y = 0);
  void SetPixel(int x, int y, Color color) { SetPixels(Image(1, 1, color), x, y); }
  /// Another size, all zeros, in the same format.
  void Reinitialize(int width, int height);
  /// Takes size and pixels from a PNG or JPEG file, as RGBA32. False, changing nothing, when it is
  /// neither.
  bool LoadImage(std::string_view file);

  /// Compresses it into the format that the device samples and that keeps the picture best: DXT1,
  /// or DXT5 when some pixel is not opaque, where the device has S3TC; else ASTC, 6 x 6 or with alpha
  /// 4 x 4. Where it has neither, and for Alpha8 and a texture that is compressed already, nothing
  /// changes. `highQuality` takes several times as long, for a closer likeness.
  void Compress(bool highQuality);

  using Texture::ReadImage;
  Image ReadImage(PixelRect area) override;

 private:
  void BindCurrentContents() override;
  bool hasMipmaps() const override { return m_HasMipmaps; }
  int firstSampledLevel() const override;
  size_t bytesPerPixel() const { return m_Format == TextureFormat::Alpha8 ? 1 : sizeof(Color32); }
  int levelCount() const;
  /// Of everything kept in memory until it moves to the device.
  size_t storedSize() const;
  void Upload();
  void UploadBlocks(std::span<const uint8_t> blocks);
  void UpdateBlocks(PixelRect area, std::span<const uint8_t> blocks);
  Image ReadFromMemory(PixelRect area) const;
  Image ReadFromDevice(PixelRect area);
  /// Draws it, as the device samples it, and reads what was drawn.
  Image ReadByDrawing(PixelRect area);

  TextureFormat m_Format;
  bool m_HasMipmaps;
  bool m_MipmapsAreStale = true;
  /// The device holds the blocks of a compressed format as they are, not decoded.
  bool m_DeviceHoldsBlocks = false;
  /// While it is read back: the first level is sampled, whatever the mip limit.
  bool m_IsReadBack = false;
  /// The pixels or blocks until they move to the device; empty while all are zero.
  Bytes m_Pending;
};

}  // namespace waystone
