/*
 * Registers the texture, render texture and sprite types, with their enums, in the reflection
 * registry under "Engine." names. Most entries point straight at C++ members; small lambdas stand
 * in where a call has to create an asset or join two steps, such as reading a texture's pixels and
 * encoding them. Texture comes before Texture2D and RenderTexture, which name it as their base and
 * add only what is their own.
 */
#include "engine/reflect/describe.h"
#include "engine/render/screen.h"
#include "engine/render/textures/render_texture.h"
#include "engine/render/textures/render_texture_descriptor.h"
#include "engine/render/textures/sprite.h"

namespace waystone {
namespace {

/// Copies an area of a render texture, or of the screen, to (x, y).
void ReadPixels(Texture2D& texture, Rect area, int x, int y, RenderTexture* source) {
  // Without a source, the pixels come from the back buffer of the screen. The area arrives in
  // floats and is cut to whole pixels, as PixelRect needs.
  Image image =
      (source ? *source : Screen::backBuffer())
          .ReadImage({Truncate(area.x), Truncate(area.y), Truncate(area.width), Truncate(area.height)});
  // Alpha in the back buffer is only what blending left there and does not show on the screen.
  // Kept, it could make the copy partly transparent.
  if (!source) image.MakeOpaque();
  texture.SetPixels(image, x, y);
}

// Only formats listed here are registered. The array takes its size from the list, so a new format
// needs just one more entry.
constexpr std::array c_TextureFormats{TextureFormat::RGBA32,         TextureFormat::RGB24,
                                      TextureFormat::Alpha8,         TextureFormat::DXT1,
                                      TextureFormat::DXT5,           TextureFormat::ASTC_RGB_4x4,
                                      TextureFormat::ASTC_RGB_5x5,   TextureFormat::ASTC_RGB_6x6,
                                      TextureFormat::ASTC_RGB_8x8,   TextureFormat::ASTC_RGB_10x10,
                                      TextureFormat::ASTC_RGB_12x12, TextureFormat::ASTC_RGBA_4x4,
                                      TextureFormat::ASTC_RGBA_5x5,  TextureFormat::ASTC_RGBA_6x6,
                                      TextureFormat::ASTC_RGBA_8x8,  TextureFormat::ASTC_RGBA_10x10,
                                      TextureFormat::ASTC_RGBA_12x12};

}  // namespace

// The registered names are strings of their own, so renaming a C++ member does not change them.
// Whoever looks a type up by name depends on these strings.
BINDINGS(Textures) {
  registry.Enum<FilterMode>("Engine.FilterMode")
      .Value("Point", FilterMode::Point)
      .Value("Bilinear", FilterMode::Bilinear)
      .Value("Trilinear", FilterMode::Trilinear);

  registry.Enum<TextureWrapMode>("Engine.TextureWrapMode")
      .Value("Repeat", TextureWrapMode::Repeat)
      .Value("Clamp", TextureWrapMode::Clamp)
      .Value("Mirror", TextureWrapMode::Mirror);

  auto formats = registry.Enum<TextureFormat>("Engine.TextureFormat");
  // The names come from NameOf, so they cannot drift from those used elsewhere for the same
  // formats.
  for (const TextureFormat format : c_TextureFormats) formats.Value(NameOf(format), format);

  registry.Enum<RenderTextureFormat>("Engine.RenderTextureFormat")
      .Value("ARGB32", RenderTextureFormat::ARGB32)
      .Value("Depth", RenderTextureFormat::Depth)
      .Value("ARGBHalf", RenderTextureFormat::ARGBHalf)
      .Value("RGB565", RenderTextureFormat::RGB565)
      .Value("ARGB4444", RenderTextureFormat::ARGB4444)
      .Value("R8", RenderTextureFormat::R8);
  registry.Value<RenderTextureDescriptor>("Engine.RenderTextureDescriptor")
      .Constructor<>()
      .Field("width", &RenderTextureDescriptor::width, Stored)
      .Field("height", &RenderTextureDescriptor::height, Stored)
      .Field("colorFormat", &RenderTextureDescriptor::colorFormat, Stored)
      .Field("depthBufferBits", &RenderTextureDescriptor::depthBufferBits, Stored)
      .Field("msaaSamples", &RenderTextureDescriptor::msaaSamples, Stored);

  // The two encoders read the whole texture back first, so each call pays for a full copy of the
  // pixels. Without a quality, EncodeToJPG uses Image::c_DefaultJpegQuality, which is 75.
  registry.Class<Texture, Asset>("Engine.Texture")
      .Property("width", &Texture::width)
      .Property("height", &Texture::height)
      .Field("filterMode", &Texture::filterMode)
      .Field("wrapMode", &Texture::wrapMode)
      .Method("GetPixel", &Texture::GetPixel)
      .Method("EncodeToPNG", [](Texture& self) { return self.ReadImage().EncodePng(); })
      .Method(
          "EncodeToJPG", [](Texture& self, int quality) { return self.ReadImage().EncodeJpeg(quality); },
          Defaults(Image::c_DefaultJpegQuality));

  // Defaults stand for the last parameters, in order, and must be kept in step with them. A width
  // and a height alone give RGBA32 without mipmaps. ReadPixels with only an area copies from the
  // screen to (0, 0).
  registry.Class<Texture2D, Texture>("Engine.Texture2D")
      .Factory([](int width, int height, TextureFormat format,
                  bool mipmaps) { return MakeAsset<Texture2D>(width, height, format, mipmaps); },
               Defaults(TextureFormat::RGBA32, false))
      .StaticProperty("white", &Texture2D::white)
      .StaticProperty("black", &Texture2D::black)
      .Property("format", &Texture2D::format)
      .Method("SetPixel", &Texture2D::SetPixel)
      .Method("Reinitialize", &Texture2D::Reinitialize)
      .Method("LoadImage", &Texture2D::LoadImage)
      .Method("Compress", &Texture2D::Compress)
      .Method("ReadPixels", &ReadPixels, Defaults(0, 0, nullptr));

  // For the depth bits, the format and the samples, the last three parameters of both the factory
  // and GetTemporary. With these values a render texture has no depth buffer and is not
  // multisampled.
  const Defaults plainTarget(0, RenderTextureFormat::ARGB32, 1);
  // Release drops only the GL objects. The texture keeps its size and format, and makes new
  // objects when it is next bound.
  registry.Class<RenderTexture, Texture>("Engine.RenderTexture")
      .Factory(
          [](int width, int height, int depthBits, RenderTextureFormat format, int samples) {
            return MakeAsset<RenderTexture>(width, height, depthBits, format, samples);
          },
          plainTarget)
      .Static("GetTemporary", &RenderTexture::GetTemporary, plainTarget)
      .Static("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
      .Static("Supports", &RenderTexture::Supports)
      .Property("depthBits", &RenderTexture::depthBits)
      .Property("format", &RenderTexture::format)
      .Property("antiAliasing", &RenderTexture::antiAliasing)
      .Method("Clear", &RenderTexture::Clear)
      .Method("Release", &RenderTexture::Release)
      .Method("IsCreated", &RenderTexture::IsCreated);

  // The rect has no default, so the number of arguments tells the factories apart: one for the
  // whole of a texture, two to five for a part of it. A part has its pivot in the middle and no
  // border unless told otherwise.
  registry.Class<Sprite, Asset>("Engine.Sprite")
      .Factory([](Texture& texture) { return MakeAsset<Sprite>(texture); })
      .Factory([](Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                  Vector4 border) { return MakeAsset<Sprite>(texture, rect, pivot, pixelsPerUnit, border); },
               Defaults(Vector2(0.5f, 0.5f), Sprite::c_DefaultPixelsPerUnit, Vector4::zero))
      .Property("texture", &Sprite::texture)
      .Property("rect", &Sprite::rect)
      .Property("pivot", &Sprite::pivot)
      .Property("border", &Sprite::border)
      .Property("pixelsPerUnit", &Sprite::pixelsPerUnit)
      .Property("bounds", &Sprite::bounds);

  // No factory is registered for an atlas; the picture importer makes one when a picture's
  // settings list sprites.
  registry.Class<SpriteAtlas, Asset>("Engine.SpriteAtlas")
      .Method("GetSprite", &SpriteAtlas::GetSprite)
      .Method("GetSprites", &SpriteAtlas::GetSprites);
}

}  // namespace waystone
