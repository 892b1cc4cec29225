/*
 * Compresses generated pictures and checks the format chosen, the likeness to the original, the
 * memory held and the mip level sampled. Tests hide graphics extensions to stand for devices that
 * lack a family of formats. Results are compared in two ways: `ReadImage` gives the texture's own
 * pixels, and `Drawn` gives what the device samples. What is hidden, and when, matters: before
 * `Compress` it decides the format, and after it the blocks have to be decoded before they can be
 * drawn.
 */
#include "engine/render/textures/texture_compression.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/heap.h"

namespace waystone {
namespace {

// The extensions of a family are hidden together, since any one left visible could still offer
// some of its formats.
const std::vector<std::string> c_S3tc{"GL_EXT_texture_compression_s3tc", "GL_EXT_texture_compression_dxt1",
                                      "GL_ANGLE_texture_compression_dxt5"};
const std::vector<std::string> c_Astc{"GL_KHR_texture_compression_astc_ldr",
                                      "GL_OES_texture_compression_astc"};

std::vector<std::string> Hidden(std::initializer_list<const std::vector<std::string>*> families) {
  std::vector<std::string> names;
  for (const auto* family : families) names.insert(names.end(), family->begin(), family->end());
  return names;
}

/// Smooth shading with a hard-edged disc in it, like a photograph: red across, green up. With
/// `alpha`, it fades out from the left.
Image Photograph(int side, bool alpha) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The disc has a radius of a quarter of the side, and its blue jumps from 40 to 230 at the
      // edge, which is hard for block formats to keep.
      const bool inDisc =
          (x - side / 2) * (x - side / 2) + (y - side / 3) * (y - side / 3) < side * side / 16;
      // This is also the alpha when `alpha` is set, so the leftmost column is fully transparent.
      const auto across = static_cast<uint8_t>(255 * x / side);
      image.pixels[y * side + x] = {across, static_cast<uint8_t>(255 * y / side),
                                    static_cast<uint8_t>(inDisc ? 230 : 40), alpha ? across : uint8_t{255}};
    }
  }
  return image;
}

/// Black and white pixels in turn: every level below the first is grey.
Image Checker(int side) {
  Image image(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      image.pixels[y * side + x] = (x + y) % 2 ? Color32(255, 255, 255) : Color32(0, 0, 0);
  }
  return image;
}

struct Likeness {
  double meanError = 0;
  int largestError = 0;
};

/// By channel, in steps of 1/255.
Likeness Compare(const Image& actual, const Image& expected) {
  Likeness likeness;
  int64_t total = 0;
  // The loop runs over `expected`, so `actual` must hold at least as many pixels.
  for (size_t pixel = 0; pixel < expected.pixels.size(); ++pixel) {
    const Color32 a = actual.pixels[pixel], b = expected.pixels[pixel];
    for (const int difference : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}) {
      total += std::abs(difference);
      likeness.largestError = std::max(likeness.largestError, std::abs(difference));
    }
  }
  // Each pixel adds four differences, one a channel.
  likeness.meanError = static_cast<double>(total) / (4.0 * static_cast<double>(expected.pixels.size()));
  return likeness;
}

/// What the device draws of it at its own size, through its sampling: the mip limit applies.
Image Drawn(Texture2D& texture) {
  // The target has the texture's own size, so each pixel shows one texel and no blending blurs the
  // comparison.
  const Ref<RenderTexture> target = MakeAsset<RenderTexture>(texture.width(), texture.height());
  Graphics::Blit(texture, *target);
  return target->ReadImage();
}

TEST(TextureCompression, APictureTakesTheFormatTheDeviceSamplesAndLooksAsItDid) {
  struct Case {
    std::vector<std::string> hidden;
    bool alpha;
    bool highQuality;
    TextureFormat format;
  };
  // With nothing hidden, alpha alone decides between DXT1 and DXT5, and quality does not change
  // the format. Without S3TC the two rows show ASTC with larger blocks for the lower quality. The
  // table needs a device that offers both families.
  for (const Case& row : {
           Case{{}, false, false, TextureFormat::DXT1},
           Case{{}, false, true, TextureFormat::DXT1},
           Case{{}, true, false, TextureFormat::DXT5},
           Case{{}, true, true, TextureFormat::DXT5},
           Case{c_S3tc, false, false, TextureFormat::ASTC_RGB_6x6},
           Case{c_S3tc, true, true, TextureFormat::ASTC_RGBA_4x4},
       }) {
    Device::hiddenGraphicsExtensions = row.hidden;
    // 98 leaves a remainder of 2 for blocks of 4 as well as of 6.
    const Image picture = Photograph(98, row.alpha);  // partly filled blocks at the edges
    const Ref<Texture2D> texture = MakeAsset<Texture2D>(picture);
    texture->Compress(row.highQuality);
    const std::string name(NameOf(row.format));
    ASSERT_EQ(texture->format(), row.format) << name;
    const Likeness likeness = Compare(texture->ReadImage(), picture);
    // The formats lose detail, so the picture only has to come close: under 3 steps of 255 on
    // average and under 24 at worst.
    EXPECT_LT(likeness.meanError, 3) << name;
    EXPECT_LT(likeness.largestError, 24) << name;
    // The device's decoding and the texture's own must agree exactly, not just closely.
    EXPECT_EQ(Compare(Drawn(*texture), texture->ReadImage()).largestError, 0) << name;
    // Reading one pixel and reading a region of one pixel must find the same place within the
    // blocks.
    EXPECT_EQ(texture->GetPixel(10, 90), texture->ReadImage({10, 90, 1, 1}).pixels[0].ToColor()) << name;
  }
}

TEST(TextureCompression, TheHighQualityOneComesCloser) {
  const Image picture = Photograph(64, false);
  for (const auto& hidden : {std::vector<std::string>{}, c_S3tc}) {
    Device::hiddenGraphicsExtensions = hidden;
    std::array<double, 2> errors{};
    for (const bool highQuality : {false, true}) {
      const Ref<Texture2D> texture = MakeAsset<Texture2D>(picture);
      texture->Compress(highQuality);
      // The bool serves as the index: 0 holds the error of the quick compression, 1 that of the
      // better one.
      errors[highQuality] = Compare(texture->ReadImage(), picture).meanError;
    }
    EXPECT_LT(errors[1], errors[0]) << (hidden.empty() ? "DXT1" : "ASTC");
  }
}

TEST(TextureCompression, WithoutS3tcOrAstcAPictureStaysAsItWasDecoded) {
  Device::hiddenGraphicsExtensions = Hidden({&c_S3tc, &c_Astc});
  const Image picture = Photograph(40, true);
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(picture);
  // Bound first, so that `Compress` meets a texture that has already been in use.
  texture->Bind();
  texture->Compress(true);
  EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
  // No difference at all is allowed here, which a lossy round trip would not achieve.
  EXPECT_EQ(Compare(texture->ReadImage(), picture).largestError, 0);
  EXPECT_EQ(Compare(Drawn(*texture), picture).largestError, 0);
}

TEST(TextureCompression, BlocksOfAFormatTheDeviceLacksAreDecodedOnTheirWayToIt) {
  const Image picture = Photograph(32, false);
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(picture);
  texture->Compress(false);
  ASSERT_EQ(texture->format(), TextureFormat::DXT1);
  const Image inMemory = texture->ReadImage();
  // Hidden only after the blocks were made and before the first draw, so drawing finds DXT1 blocks
  // that the device does not take.
  Device::hiddenGraphicsExtensions = c_S3tc;
  EXPECT_EQ(Compare(Drawn(*texture), inMemory).largestError, 0);
  EXPECT_EQ(Compare(texture->ReadImage(), inMemory).largestError, 0);

  // The stand-in that a picture file is loaded into draws black until it is.
  for (const auto& hidden : {std::vector<std::string>{}, c_S3tc}) {
    Device::hiddenGraphicsExtensions = hidden;
    const Ref<Texture2D> standIn = MakeAsset<Texture2D>(4, 4, TextureFormat::DXT1, false);
    EXPECT_EQ(Drawn(*standIn).pixels[5], Color32(0, 0, 0, 255));
    // Loading replaces the size and the format too: 4 by 4 in DXT1 becomes 32 by 32 in RGBA32.
    EXPECT_TRUE(standIn->LoadImage(AsText(picture.EncodePng())));
    EXPECT_EQ(standIn->format(), TextureFormat::RGBA32);
    EXPECT_EQ(Compare(Drawn(*standIn), picture).largestError, 0);
  }
}

TEST(TextureCompression, ACompressedPictureHoldsAFractionOfTheMemory) {
  constexpr int c_Pictures = 4;
  const std::string file(AsText(Photograph(512, false).EncodePng()));
  MakeAsset<Texture2D>(1, 1)->Compress(false);  // the codec's own first allocations
  std::array<size_t, 2> held{};
  for (const bool compressed : {false, true}) {
    const size_t before = test::HeapInUse();
    std::vector<Ref<Texture2D>> pictures;
    for (int picture = 0; picture < c_Pictures; ++picture) {
      pictures.push_back(MakeAsset<Texture2D>(1, 1));
      ASSERT_TRUE(pictures.back()->LoadImage(file));
      if (compressed) pictures.back()->Compress(false);
      // Binding is part of what is measured, so the figure includes what a texture keeps in memory
      // once it is in use.
      pictures.back()->Bind();
    }
    // Taken while `pictures` still holds them all, and shared out to give the bytes for one.
    held[compressed] = (test::HeapInUse() - before) / c_Pictures;
  }
  EXPECT_GT(held[0], size_t{512 * 512 * 4});
  // DXT1 takes half a byte a pixel against four, an eighth, so a quarter leaves room for smaller
  // levels and bookkeeping.
  EXPECT_LT(held[1], held[0] / 4) << held[1] << " bytes against " << held[0];
}

TEST(TextureCompression, BlocksAreReplacedWholeAndPixelsCannotBeSet) {
  // Steep, in partly filled blocks.
  const Image picture = Photograph(22, true);
  const Bytes blocks = CompressLevel(picture, TextureFormat::DXT5, false);
  // 22 pixels need 6 blocks a side, the last ones half filled, and a DXT5 block takes 16 bytes.
  ASSERT_EQ(blocks.size(), 6 * 6 * 16);
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(22, 22, TextureFormat::DXT5);
  texture->Update({0, 0, 22, 22}, blocks);
  EXPECT_LT(Compare(Drawn(*texture), picture).meanError, 8);
  // A single block where 36 are needed.
  EXPECT_THROW(texture->Update({0, 0, 22, 22}, std::span(blocks).first(16)), Error);
  // 64 bytes are the right amount for 8 by 8 pixels, so it is the partial region that is refused.
  EXPECT_THROW(texture->Update({0, 0, 8, 8}, std::span(blocks).first(64)), Error);
  EXPECT_THROW(texture->SetPixel(1, 1, Color::red), Error);
  EXPECT_THROW(DecompressLevel(std::span(blocks).first(16), 22, 22, TextureFormat::DXT5), Error);
  // RGBA32 has no blocks to compress into.
  EXPECT_THROW(CompressLevel(picture, TextureFormat::RGBA32, false), Error);

  // Opaque formats sample as opaque, whatever their blocks say.
  const Ref<Texture2D> opaque = MakeAsset<Texture2D>(22, 22, TextureFormat::ASTC_RGB_4x4);
  // The blocks carry the picture's alpha, which is 0 at the left edge, but the texture's format
  // has none: drawing and reading must both give 255.
  opaque->Update({0, 0, 22, 22}, CompressLevel(picture, TextureFormat::ASTC_RGBA_4x4, false));
  EXPECT_EQ(Drawn(*opaque).pixels[0].a, 255);
  EXPECT_EQ(opaque->ReadImage().pixels[0].a, 255);
}

TEST(TextureMipLimit, ATextureWithAMipChainSamplesTheLevelThatTheLimitNames) {
  const Image checker = Checker(16);
  const Ref<Texture2D> plain = MakeAsset<Texture2D>(checker, false);
  const Ref<Texture2D> chained = MakeAsset<Texture2D>(checker, true);
  const Ref<Texture2D> compressed = MakeAsset<Texture2D>(checker, true);
  compressed->Compress(true);
  ASSERT_EQ(compressed->format(), TextureFormat::DXT1);
  plain->set_name("plain");
  chained->set_name("chained");
  compressed->set_name("compressed");
  for (Texture2D* texture : {plain.Get(), chained.Get(), compressed.Get()}) {
    // 0 and -1 leave the first level in use. A side of 16 has five levels, so 10 names one past
    // the end and must still give a grey one.
    for (const int limit : {0, 1, 2, 10, -1}) {
      QualitySettings::textureMipLimit = limit;
      const bool halved = limit > 0 && texture != plain.Get();
      const Image drawn = Drawn(*texture);
      // The first two pixels are black and white at full size; in the smaller levels both average
      // to about 128.
      EXPECT_NEAR(drawn.pixels[0].r, halved ? 128 : 0, 4) << texture->name() << " at " << limit;
      EXPECT_NEAR(drawn.pixels[1].r, halved ? 128 : 255, 4) << texture->name() << " at " << limit;
      EXPECT_EQ(Compare(texture->ReadImage(), checker).largestError, 0) << "it reads its first level";
    }
  }

  // The chain is made again from the first level, whatever the limit.
  QualitySettings::textureMipLimit = 1;
  chained->SetPixels(Image(16, 16, Color32(200, 0, 0)));
  // At limit 1 the second level is drawn, which would still show the checker's grey had it not
  // been made again.
  EXPECT_EQ(Drawn(*chained).pixels[0].r, 200);
}

}  // namespace
}  // namespace waystone
