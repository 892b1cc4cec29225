/*
 * Keeps a texture's pixels in memory until its first bind moves them to a GL texture. Later
 * changes go straight to the GL texture, except that new blocks of a compressed format drop it, so
 * that the next bind makes another. Binding first brings the contents up to date and then applies
 * the sampling, if it differs from what was last applied. Reading back uses the GL texture when
 * there is one and the memory otherwise. The GL calls act on the texture bound to the active unit,
 * so binding comes before parameters and uploads.
 */
#include "engine/render/textures/texture.h"

#include <GLES3/gl32.h>

#include "engine/render/gl/gl_state.h"
#include "engine/render/graphics.h"
#include "engine/render/textures/texture_compression.h"

namespace waystone {
namespace {

// Without a mip chain the filter must not be one of the mipmap kinds: GL would count the texture
// as incomplete. Trilinear then comes down to GL_LINEAR. With a chain, Bilinear takes the nearest
// level and Trilinear blends two.
GLint MinifyingFilter(FilterMode mode, bool hasMipmaps) {
  if (mode == FilterMode::Point) return hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (!hasMipmaps) return GL_LINEAR;
  return mode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint Wrapping(TextureWrapMode mode) {
  if (mode == TextureWrapMode::Repeat) return GL_REPEAT;
  return mode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

// Alpha8 is kept in the red channel; SetSwizzle makes shaders see it as alpha.
GLenum ChannelsOf(TextureFormat format) { return format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA; }

// Of the S3TC extension, which the ES headers declare only beside their ES 2 functions.
constexpr GLenum c_Dxt1Rgb = 0x83F0;
constexpr GLenum c_Dxt5Rgba = 0x83F3;

GLenum BlockFormatOf(TextureFormat format) {
  static constexpr std::array<GLenum, 6> c_Astc{GL_COMPRESSED_RGBA_ASTC_4x4,   GL_COMPRESSED_RGBA_ASTC_5x5,
                                                GL_COMPRESSED_RGBA_ASTC_6x6,   GL_COMPRESSED_RGBA_ASTC_8x8,
                                                GL_COMPRESSED_RGBA_ASTC_10x10, GL_COMPRESSED_RGBA_ASTC_12x12};
  if (format == TextureFormat::DXT1) return c_Dxt1Rgb;
  if (format == TextureFormat::DXT5) return c_Dxt5Rgba;
  // Relies on the ASTC enumerators following one another in the order of the array, with the same
  // six block sizes repeated. An offset of 7 gives 7 % 6 = 1, the 5x5 entry.
  const auto index =
      static_cast<size_t>(static_cast<int>(format) - static_cast<int>(TextureFormat::ASTC_RGB_4x4));
  return c_Astc[index % c_Astc.size()];
}

/// The compressed format that the device samples for a picture with or without alpha, if any.
std::optional<TextureFormat> CompressedFormatFor(bool hasAlpha) {
  // The order is the preference: the DXT pair is tried first, and ASTC only when the device lacks
  // the DXT format wanted.
  for (const auto [opaque, translucent] :
       {std::pair(TextureFormat::DXT1, TextureFormat::DXT5),
        std::pair(TextureFormat::ASTC_RGB_6x6, TextureFormat::ASTC_RGBA_4x4)}) {
    const TextureFormat format = hasAlpha ? translucent : opaque;
    if (SupportsTextureFormat(format)) return format;
  }
  return std::nullopt;
}

bool IsOpaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Color32 pixel) { return pixel.a == UINT8_MAX; });
}

// The side of a mip level, which stops at 1: a side of 5 gives 5, 2, 1, 1.
int Smaller(int side, int level) { return std::max(side >> level, 1); }

// Needs the new texture bound, and leaves channels it does not name at GL's defaults. A format
// without alpha samples as opaque whatever its fourth byte holds; Alpha8 samples as white with the
// stored value as alpha.
void SetSwizzle(TextureFormat format) {
  if (!HasAlpha(format)) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  if (format != TextureFormat::Alpha8) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Each colour gives its own instantiation and so its own static texture, made and named at the
// first call.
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
  // Must come first: ApplySampling writes to the bound texture, and this step may also clear the
  // remembered sampling.
  BindCurrentContents();
  // Read afresh at each bind, so a change to the public fields or to the mip limit takes effect at
  // the next one.
  const Sampling sampling{filterMode, wrapMode, firstSampledLevel()};
  if (m_AppliedSampling != sampling) ApplySampling(sampling);
}

void Texture::ApplySampling(const Sampling& sampling) {
  m_AppliedSampling = sampling;
  const FilterMode filter = canBeFiltered() ? sampling.filter : FilterMode::Point;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(filter, hasMipmaps()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrapping(sampling.wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrapping(sampling.wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampling.firstLevel);
}

void Texture::CreateGlTexture() {
  m_GlTexture = GlObject(GlObject::Kind::Texture);
  // A new GL texture starts with GL's default parameters, so what was applied to the old one no
  // longer counts.
  m_AppliedSampling.reset();
  glBindTexture(GL_TEXTURE_2D, m_GlTexture.name());
}

void Texture::CheckArea(PixelRect area) const {
  // Subtracting from the texture's size, once negative values are ruled out, cannot overflow as x
  // + width could. In a texture 64 wide, x = 60 admits a width of 4 but not 5. An empty area
  // passes.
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
// Spread from 0..255 to -1..1, 128 comes to about 0 and 255 to 1: a normal pointing straight out.
Texture2D& Texture2D::bump() { return SolidTexture<Color32(128, 128, 255)>("bump"); }

int Texture2D::levelCount() const {
  if (!m_HasMipmaps) return 1;
  // The longer side decides: 256 x 64 has bit_width(256) = 9 levels, down to 1 x 1.
  return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(m_Width, m_Height))));
}

// Uncompressed textures store the first level alone, as GL generates the rest. Compressed ones
// store the whole chain: an 8 x 8 DXT1 texture with mipmaps takes 32 + 8 + 8 + 8 = 56 bytes.
size_t Texture2D::storedSize() const {
  if (!IsCompressed(m_Format)) return LevelSize(m_Format, m_Width, m_Height);
  size_t size = 0;
  for (int level = 0; level < levelCount(); ++level)
    size += LevelSize(m_Format, Smaller(m_Width, level), Smaller(m_Height, level));
  return size;
}

int Texture2D::firstSampledLevel() const {
  if (!m_HasMipmaps || m_IsReadBack) return 0;
  // A limit of 10 on a texture of 4 levels gives level 3, the last.
  return std::clamp(QualitySettings::textureMipLimit, 0, levelCount() - 1);
}

void Texture2D::Update(PixelRect area, std::span<const uint8_t> rows) {
  CheckArea(area);
  if (IsCompressed(m_Format)) return UpdateBlocks(area, rows);
  const size_t rowSize = area.width * bytesPerPixel();
  if (rows.size() != rowSize * area.height) {
    throw Error("{0} bytes are not {1} x {2} pixels", rows.size(), area.width, area.height);
  }
  // An empty area ends here, before anything is marked stale or an element of the empty span is
  // addressed.
  if (rows.empty()) return;
  // Only the first level is written below; the next bind generates the others from it.
  m_MipmapsAreStale = true;
  if (m_GlTexture) {
    glBindTexture(GL_TEXTURE_2D, m_GlTexture.name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, ChannelsOf(m_Format),
                    GL_UNSIGNED_BYTE, rows.data());
    return;
  }
  // The first write allocates the whole picture as zeros; later ones find the size already right
  // and keep what is there.
  m_Pending.resize(bytesPerPixel() * m_Width * m_Height);
  for (int row = 0; row < area.height; ++row) {
    // The area's rows are packed, the texture's are not: in an RGBA32 texture 8 wide, an area at
    // (2, 1) starts at byte 4 * (1 * 8 + 2) = 40.
    std::copy_n(&rows[row * rowSize], rowSize,
                &m_Pending[bytesPerPixel() * ((area.y + row) * m_Width + area.x)]);
  }
}

void Texture2D::UpdateBlocks(PixelRect area, std::span<const uint8_t> blocks) {
  if (area.x != 0 || area.y != 0 || area.width != m_Width || area.height != m_Height) {
    throw Error("{0} is compressed as {1}: it is replaced only whole", name(), NameOf(m_Format));
  }
  if (blocks.size() != storedSize()) {
    throw Error("{0} bytes are not the {1} blocks of {2} x {3} pixels{4}", blocks.size(), NameOf(m_Format),
                m_Width, m_Height, m_HasMipmaps ? " and their mip chain" : "");
  }
  m_Pending.assign(blocks.begin(), blocks.end());
  // With no GL texture, the next bind uploads the new blocks, and until then reads come from
  // memory.
  m_GlTexture = {};
}

void Texture2D::SetPixels(const Image& image, int x, int y) {
  if (IsCompressed(m_Format))
    throw Error("{0} is compressed as {1}: its pixels cannot be set", name(), NameOf(m_Format));
  const PixelRect area{x, y, image.width, image.height};
  // The other uncompressed formats take the four bytes of a Color32 as they lie, even where alpha
  // is later ignored.
  if (m_Format != TextureFormat::Alpha8) {
    return Update(
        area, {reinterpret_cast<const uint8_t*>(image.pixels.data()), image.pixels.size() * sizeof(Color32)});
  }
  Bytes alphas(image.pixels.size());
  std::ranges::transform(image.pixels, alphas.begin(), &Color32::a);
  Update(area, alphas);
}

void Texture2D::Reinitialize(int width, int height) {
  // Checked before anything changes, so a size that is refused leaves the texture as it was.
  Image::CheckSize(width, height);
  m_Width = width;
  m_Height = height;
  m_GlTexture = {};
  // No pending bytes stand for all zeros; Upload fills them in.
  m_Pending.clear();
}

bool Texture2D::LoadImage(std::string_view file) {
  Image image;
  try {
    // Decoded in full before any member is touched, which is what lets a failure change nothing.
    image = Image::Decode(file);
  } catch (const Error&) {
    return false;
  }
  // Set before SetPixels, which throws while the format is a compressed one.
  m_Format = TextureFormat::RGBA32;
  Reinitialize(image.width, image.height);
  SetPixels(image);
  return true;
}

void Texture2D::Compress(bool highQuality) {
  if (IsCompressed(m_Format) || m_Format == TextureFormat::Alpha8) return;
  Image level = ReadImage();
  // Alpha is judged by the first level: one pixel below 255 is enough to choose the format with
  // alpha for the whole chain.
  const std::optional<TextureFormat> format = CompressedFormatFor(HasAlpha(m_Format) && !IsOpaque(level));
  if (!format) return;
  Bytes blocks = CompressLevel(level, *format, highQuality);
  // Levels are appended from the largest down, the order in which UploadBlocks takes them off.
  // Each is halved from the uncompressed level before it, so compression losses do not add up.
  for (int next = 1; next < levelCount(); ++next) {
    level = HalfSize(level);
    const Bytes smaller = CompressLevel(level, *format, highQuality);
    blocks.insert(blocks.end(), smaller.begin(), smaller.end());
  }
  // The members change only after the last level is compressed, so an error on the way leaves the
  // texture intact.
  m_Format = *format;
  m_Pending = std::move(blocks);
  m_GlTexture = {};
}

Image Texture2D::ReadImage(PixelRect area) {
  CheckArea(area);
  Image image = m_GlTexture ? ReadFromDevice(area) : ReadFromMemory(area);
  // The stored fourth byte may hold anything, so it is overwritten to match what shaders see.
  if (!HasAlpha(m_Format)) image.MakeOpaque();
  if (m_Format == TextureFormat::Alpha8) {
    // Both ways of reading deliver Alpha8 in red; this moves it to alpha over white, as the
    // swizzle does for shaders.
    for (Color32& pixel : image.pixels) pixel = {UINT8_MAX, UINT8_MAX, UINT8_MAX, pixel.r};
  }
  return image;
}

// Like the device, it gives a single channel as red.
Image Texture2D::ReadFromMemory(PixelRect area) const {
  Image image(area.width, area.height);
  if (m_Pending.empty()) return image;
  if (IsCompressed(m_Format)) {
    // Decodes the whole first level, even for a small area, and leaves out the smaller levels
    // stored after it.
    const Image level = DecompressLevel(std::span(m_Pending).first(LevelSize(m_Format, m_Width, m_Height)),
                                        m_Width, m_Height, m_Format);
    for (int row = 0; row < area.height; ++row) {
      std::copy_n(&level.pixels[(area.y + row) * m_Width + area.x], area.width,
                  &image.pixels[row * area.width]);
    }
    return image;
  }
  auto pixel = image.pixels.begin();
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      // For Alpha8 this copies one byte, into red.
      std::memcpy(&*pixel++, &m_Pending[bytesPerPixel() * (y * m_Width + x)], bytesPerPixel());
    }
  }
  return image;
}

// Blocks on the device cannot be read back as they are, nor be drawn into.
Image Texture2D::ReadFromDevice(PixelRect area) {
  // Blocks that were decoded on upload lie there as plain RGBA8 and can be attached to a
  // framebuffer like any other texture.
  if (m_DeviceHoldsBlocks) return ReadByDrawing(area);
  const GlObject framebuffer(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_GlTexture.name(), 0);
  return gl::ReadPixels(area);
}

// Drawn at its own size, each pixel samples the middle of its texel: the texel as it is.
Image Texture2D::ReadByDrawing(PixelRect area) {
  const Ref<RenderTexture> target = RenderTexture::GetTemporary(m_Width, m_Height);
  // Clears the flag even when the drawing throws. While it is set, firstSampledLevel gives 0, so a
  // mip limit cannot make the copy blurred. The next ordinary bind sees another first level and
  // applies the limit again.
  struct ReadBack {
    explicit ReadBack(bool& flag) : flag(flag) { flag = true; }
    ReadBack(const ReadBack&) = delete;
    ~ReadBack() { flag = false; }
    bool& flag;
  };
  {
    const ReadBack reading(m_IsReadBack);
    Graphics::Blit(*this, *target);
  }
  Image image = target->ReadImage(area);
  RenderTexture::ReleaseTemporary(target);
  return image;
}

void Texture2D::BindCurrentContents() {
  m_GlTexture ? glBindTexture(GL_TEXTURE_2D, m_GlTexture.name()) : Upload();
  // The exchange stands last so that the flag is cleared only when the chain is really generated.
  // Compressed textures bring their own chain.
  if (!m_HasMipmaps || IsCompressed(m_Format) || !std::exchange(m_MipmapsAreStale, false)) return;
  // The chain is made from the level that sampling starts at.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glGenerateMipmap(GL_TEXTURE_2D);
  // The base level was just set to 0 directly; without this, Bind would take the mip limit as
  // still applied.
  ForgetSampling();
}

void Texture2D::Upload() {
  CreateGlTexture();
  // Empties the memory copy, as the GL texture holds the pixels from here on. The resize supplies
  // zeros when nothing was ever written.
  Bytes stored = std::exchange(m_Pending, {});
  stored.resize(storedSize());
  SetSwizzle(m_Format);
  m_MipmapsAreStale = true;
  // Set before UploadBlocks, which chooses by it, and kept for ReadFromDevice.
  m_DeviceHoldsBlocks = IsCompressed(m_Format) && SupportsTextureFormat(m_Format);
  if (IsCompressed(m_Format)) return UploadBlocks(stored);
  glTexImage2D(GL_TEXTURE_2D, 0, m_Format == TextureFormat::Alpha8 ? GL_R8 : GL_RGBA8, m_Width, m_Height, 0,
               ChannelsOf(m_Format), GL_UNSIGNED_BYTE, stored.data());
}

// Walks the levels from the largest down, cutting each one's bytes off the front. Upload has sized
// the buffer to storedSize(), the sum of these same sizes, so the cuts fit exactly.
void Texture2D::UploadBlocks(std::span<const uint8_t> blocks) {
  for (int level = 0; level < levelCount(); ++level) {
    const int width = Smaller(m_Width, level);
    const int height = Smaller(m_Height, level);
    const std::span<const uint8_t> ofLevel = blocks.first(LevelSize(m_Format, width, height));
    blocks = blocks.subspan(ofLevel.size());
    if (m_DeviceHoldsBlocks) {
      glCompressedTexImage2D(GL_TEXTURE_2D, level, BlockFormatOf(m_Format), width, height, 0,
                             static_cast<GLsizei>(ofLevel.size()), ofLevel.data());
    } else {
      // The device cannot sample the format, so each level is decoded and sent as RGBA8; the chain
      // is still the one stored.
      const Image decoded = DecompressLevel(ofLevel, width, height, m_Format);
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   decoded.pixels.data());
    }
  }
}

}  // namespace waystone
