#include "engine/render/textures/texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/gl_state.h"

namespace waystone {
namespace {

GLint MinifyingFilter(FilterMode mode, bool hasMipmaps) {
  if (mode == FilterMode::Point) return hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (!hasMipmaps) return GL_LINEAR;
  return mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint Wrapping(TextureWrapMode mode) {
  if (mode == TextureWrapMode::Repeat) return GL_REPEAT;
  return mode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

GLenum ChannelsOf(TextureFormat format) { return format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA; }

void SetSwizzle(TextureFormat format) {
  if (format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  if (format != TextureFormat::Alpha8) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

template <Color32 color>
Texture2D& SolidTexture(const char* name) {
  static Ref<Texture2D> texture;
  if (!texture) {
    texture = MakeAsset<Texture2D>(Image(1, 1, color));
    texture->set_name(name);
  }
  return *texture;
}

}  // namespace

Texture::Texture(int width, int height) : m_Width(width), m_Height(height) {
  Image::CheckSize(width, height);
}

void Texture::Bind() {
  BindCurrentContents();
  if (m_AppliedSampling != std::pair(filterMode, wrapMode)) ApplySampling();
}

void Texture::ApplySampling() {
  m_AppliedSampling = {filterMode, wrapMode};
  const FilterMode filter = canBeFiltered() ? filterMode : FilterMode::Point;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(filter, hasMipmaps()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrapping(wrapMode));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrapping(wrapMode));
}

void Texture::CreateGlTexture() {
  m_GlTexture = GlObject(GlObject::Kind::Texture);
  m_AppliedSampling.reset();
  glBindTexture(GL_TEXTURE_2D, m_GlTexture.name());
}

void Texture::CheckArea(PixelRect area) const {
  if (std::min({area.x, area.y, area.width, area.height}) < 0 || area.width > m_Width - area.x ||
      area.height > m_Height - area.y) {
    throw Error("{0} x {1} pixels at ({2}, {3}) do not lie inside a texture of {4} x {5}", area.width,
                area.height, area.x, area.y, m_Width, m_Height);
  }
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height), m_Format(format), m_HasMipmaps(mipmaps) {}

Texture2D::Texture2D(const Image& image, bool mipmaps)
    : Texture2D(image.width, image.height, TextureFormat::RGBA32, mipmaps) {
  SetPixels(image);
}

Texture2D& Texture2D::white() { return SolidTexture<Color32(Color::white)>("white"); }
Texture2D& Texture2D::black() { return SolidTexture<Color32(Color::black)>("black"); }
Texture2D& Texture2D::gray() { return SolidTexture<Color32(Color::gray)>("gray"); }
Texture2D& Texture2D::clear() { return SolidTexture<Color32(Color::clear)>("clear"); }
Texture2D& Texture2D::bump() { return SolidTexture<Color32(128, 128, 255)>("bump"); }

void Texture2D::Update(PixelRect area, std::span<const uint8_t> rows) {
  CheckArea(area);
  const size_t rowSize = area.width * bytesPerPixel();
  if (rows.size() != rowSize * area.height) {
    throw Error("{0} bytes are not {1} x {2} pixels", rows.size(), area.width, area.height);
  }
  if (rows.empty()) return;
  m_MipmapsAreStale = true;
  if (m_GlTexture) {
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, ChannelsOf(m_Format),
                    GL_UNSIGNED_BYTE, rows.data());
    return;
  }
  m_Pending.resize(bytesPerPixel() * m_Width * m_Height);
  for (int row = 0; row < area.height; ++row) {
    std::copy_n(&rows[row * rowSize], rowSize,
                &m_Pending[bytesPerPixel() * ((area.y + row) * m_Width + area.x)]);
  }
}

void Texture2D::SetPixels(const Image& image, int x, int y) {
  const PixelRect area{x, y, image.width, image.height};
  if (m_Format != TextureFormat::Alpha8) {
    return Update(
        area, {reinterpret_cast<const uint8_t*>(image.pixels.data()), image.pixels.size() * sizeof(Color32)});
  }
  Bytes alphas(image.pixels.size());
  std::ranges::transform(image.pixels, alphas.begin(), &Color32::a);
  Update(area, alphas);
}

void Texture2D::Reinitialize(int width, int height) {
  Image::CheckSize(width, height);
  m_Width = width;
  m_Height = height;
  m_GlTexture = {};
  m_Pending.clear();
}

bool Texture2D::LoadImage(std::string_view file) {
  Image image;
  try {
    image = Image::Decode(file);
  } catch (const Error&) {
    return false;
  }
  m_Format = TextureFormat::RGBA32;
  Reinitialize(image.width, image.height);
  SetPixels(image);
  return true;
}

Image Texture2D::ReadImage(PixelRect area) {
  CheckArea(area);
  Image image = m_GlTexture ? ReadFromDevice(area) : ReadFromMemory(area);
  if (m_Format == TextureFormat::RGB24) image.MakeOpaque();
  if (m_Format == TextureFormat::Alpha8) {
    for (Color32& pixel : image.pixels) pixel = {UINT8_MAX, UINT8_MAX, UINT8_MAX, pixel.r};
  }
  return image;
}

// Like the device, it gives a single channel as red.
Image Texture2D::ReadFromMemory(PixelRect area) const {
  Image image(area.width, area.height);
  if (m_Pending.empty()) return image;
  auto pixel = image.pixels.begin();
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      std::memcpy(&*pixel++, &m_Pending[bytesPerPixel() * (y * m_Width + x)], bytesPerPixel());
    }
  }
  return image;
}

Image Texture2D::ReadFromDevice(PixelRect area) {
  const GlObject framebuffer(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_GlTexture.name(), 0);
  return gl::ReadPixels(area);
}

void Texture2D::BindCurrentContents() {
  m_GlTexture ? glBindTexture(GL_TEXTURE_2D, m_GlTexture.name()) : Upload();
  if (m_HasMipmaps && std::exchange(m_MipmapsAreStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture2D::Upload() {
  CreateGlTexture();
  Bytes pixels = std::exchange(m_Pending, {});
  pixels.resize(bytesPerPixel() * m_Width * m_Height);
  glTexImage2D(GL_TEXTURE_2D, 0, m_Format == TextureFormat::Alpha8 ? GL_R8 : GL_RGBA8, m_Width, m_Height, 0,
               ChannelsOf(m_Format), GL_UNSIGNED_BYTE, pixels.data());
  SetSwizzle(m_Format);
  m_MipmapsAreStale = true;
}

}  // namespace waystone
