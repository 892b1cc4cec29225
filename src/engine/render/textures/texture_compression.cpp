/*
 * Turns one mip level into compressed blocks and back, and halves a level to make the next. The
 * format decides the library: squish for DXT, astcenc for ASTC. The ASTC side keeps its contexts
 * in a static map behind one lock, so ASTC calls from several threads run one after another. A
 * caller building a chain alternates halving and compressing, level by level.
 */
#include "engine/render/textures/texture_compression.h"

#include <squish.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/threads.h"

// The library's header declares its functions for C without saying so.
extern "C" {
#include <astcenc.h>
}

namespace waystone {
namespace {

constexpr int c_MostThreads = 8;
constexpr int c_BytesPerPixel = 4;

/// How many threads a level is shared out over: as many as the machine has, a few at most.
int ThreadsToUse() {
  // hardware_concurrency() may return 0 when the number is unknown, hence the lower bound of 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, c_MostThreads);
}

// The libraries read these as packed bytes in the order r, g, b, a, so the layout of Color32 must
// stay that way.
const uint8_t* BytesOf(const Image& image) { return reinterpret_cast<const uint8_t*>(image.pixels.data()); }
uint8_t* BytesOf(Image& image) { return reinterpret_cast<uint8_t*>(image.pixels.data()); }

// Cluster fit searches longer for the two end colours of a block than range fit does. The choice
// matters to compression alone, so decompression may pass either.
int SquishFlags(TextureFormat format, bool highQuality) {
  const int kind = format == TextureFormat::DXT1 ? squish::kDxt1 : squish::kDxt5;
  return kind | (highQuality ? squish::kColourClusterFit : squish::kColourRangeFit);
}

// The library shares the rows of blocks out over threads of its own.
Bytes CompressDxt(const Image& level, TextureFormat format, bool highQuality) {
  Bytes blocks(LevelSize(format, level.width, level.height));
  squish::CompressImage(BytesOf(level), level.width, level.height, blocks.data(),
                        SquishFlags(format, highQuality));
  return blocks;
}

Image DecompressDxt(std::span<const uint8_t> blocks, int width, int height, TextureFormat format) {
  Image image(width, height);
  squish::DecompressImage(BytesOf(image), width, height, blocks.data(), SquishFlags(format, false));
  return image;
}

/// The library's contexts are costly to make and serve one level at a time: one is kept for each
/// block size and effort, and a lock keeps its use to one thread.
class AstcCodec {
 public:
  // Part of the key under which contexts are kept, as a context is bound to its effort and
  // direction when it is made.
  enum class Use { Fast, HighQuality, Decompress };

  static Bytes Compress(const Image& level, TextureFormat format, bool highQuality) {
    // Held for the whole call, since it guards the map of contexts as well as the context taken
    // from it. The pool's threads below do not take it.
    const std::lock_guard lock(Mutex());
    const int side = BlockSide(format);
    Context& codec = ContextFor(side, highQuality ? Use::HighQuality : Use::Fast);
    Bytes blocks(LevelSize(format, level.width, level.height));
    // The library's image type has no const form; compression only reads through this pointer.
    void* slice = const_cast<Color32*>(level.pixels.data());
    astcenc_image image = Describe(level, slice);
    const astcenc_swizzle swizzle = SwizzleFor(format);
    // One slot for each part, so the threads write without a lock, and an error is thrown on the
    // calling thread only after all parts are done.
    std::vector<astcenc_error> results(codec.threads, ASTCENC_SUCCESS);
    // The context was allocated for exactly this many callers, and each passes its own index from
    // 0. Between them they share out the blocks of one image.
    ThreadPool::RunEach(codec.threads, [&](int part) {
      results[part] = astcenc_compress_image(codec.context.get(), &image, &swizzle, blocks.data(),
                                             blocks.size(), static_cast<unsigned>(part));
    });
    // Comes before the check: the context stays in the map, and an error must not leave it in the
    // middle of an image for the next caller.
    astcenc_compress_reset(codec.context.get());
    for (const astcenc_error result : results) Check(result, "compress");
    return blocks;
  }

  static Image Decompress(std::span<const uint8_t> blocks, int width, int height, TextureFormat format) {
    const std::lock_guard lock(Mutex());
    Context& codec = ContextFor(BlockSide(format), Use::Decompress);
    Image level(width, height);
    void* slice = level.pixels.data();
    astcenc_image image = Describe(level, slice);
    const astcenc_swizzle swizzle = SwizzleFor(format);
    // Index 0 alone, as contexts for decompression are made for one thread.
    const astcenc_error result =
        astcenc_decompress_image(codec.context.get(), blocks.data(), blocks.size(), &image, &swizzle, 0);
    astcenc_decompress_reset(codec.context.get());
    Check(result, "decompress");
    return level;
  }

 private:
  struct Context {
    std::unique_ptr<astcenc_context, decltype(&astcenc_context_free)> context{nullptr, &astcenc_context_free};
    int threads = 1;
  };

  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }

  static Context& ContextFor(int side, Use use) {
    static std::map<std::pair<int, Use>, Context> contexts;
    // Adds an empty entry for a new key. If Make throws, the entry stays without a context and the
    // next call tries again. References into the map stay valid as it grows.
    Context& codec = contexts[{side, use}];
    if (!codec.context) Make(codec, side, use);
    return codec;
  }

  static void Make(Context& codec, int side, Use use) {
    const float effort = use == Use::HighQuality ? ASTCENC_PRE_MEDIUM : ASTCENC_PRE_FASTEST;
    const unsigned flags = use == Use::Decompress ? ASTCENC_FLG_DECOMPRESS_ONLY : 0;
    astcenc_config config{};
    // A depth of 1 asks for flat blocks, side x side pixels.
    Check(astcenc_config_init(ASTCENC_PRF_LDR, side, side, 1, effort, flags, &config), "configure");
    codec.threads = use == Use::Decompress ? 1 : ThreadsToUse();
    astcenc_context* made = nullptr;
    Check(astcenc_context_alloc(&config, codec.threads, &made), "start");
    // Reached only when the allocation succeeded; from here the entry owns the context and frees
    // it.
    codec.context.reset(made);
  }

  /// A level as one slice, whose pointer must outlive the description.
  static astcenc_image Describe(const Image& level, void*& slice) {
    return {static_cast<unsigned>(level.width), static_cast<unsigned>(level.height), 1, ASTCENC_TYPE_U8,
            &slice};
  }

  // What is opaque spends no bits on alpha, and reads back as opaque.
  static astcenc_swizzle SwizzleFor(TextureFormat format) {
    return {ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, HasAlpha(format) ? ASTCENC_SWZ_A : ASTCENC_SWZ_1};
  }

  static void Check(astcenc_error result, std::string_view step) {
    if (result != ASTCENC_SUCCESS)
      throw Error("cannot {0} ASTC blocks: {1}", step, astcenc_get_error_string(result));
  }
};

void CheckCompressed(TextureFormat format) {
  if (!IsCompressed(format)) throw Error("{0} is no compressed format", NameOf(format));
}

}  // namespace

Bytes CompressLevel(const Image& level, TextureFormat format, bool highQuality) {
  CheckCompressed(format);
  return IsAstc(format) ? AstcCodec::Compress(level, format, highQuality)
                        : CompressDxt(level, format, highQuality);
}

Image DecompressLevel(std::span<const uint8_t> blocks, int width, int height, TextureFormat format) {
  CheckCompressed(format);
  Image::CheckSize(width, height);
  // An exact match is required, and squish depends on it: it is given a bare pointer and could not
  // notice that blocks are missing.
  if (blocks.size() != LevelSize(format, width, height)) {
    throw Error("{0} bytes are not the {1} blocks of {2} x {3} pixels", blocks.size(), NameOf(format), width,
                height);
  }
  return IsAstc(format) ? AstcCodec::Decompress(blocks, width, height, format)
                        : DecompressDxt(blocks, width, height, format);
}

// Averages squares of 2 x 2 pixels. An odd side loses its last row or column: 5 wide becomes 2,
// from columns 0 to 3. Sides are rounded down as in the texture's own level sizes, so 13 gives 6,
// 3, 1 in both.
Image HalfSize(const Image& level) {
  Image half(std::max(level.width / 2, 1), std::max(level.height / 2, 1));
  // A side of 1 cannot be halved, so it steps by 1 and stays inside the picture: 1 x 4 becomes 1 x
  // 2, each pixel the mean of two.
  const int stepX = level.width > 1 ? 2 : 1;
  const int stepY = level.height > 1 ? 2 : 1;
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::array<int, c_BytesPerPixel> sum{};
      for (int dy = 0; dy < stepY; ++dy) {
        for (int dx = 0; dx < stepX; ++dx) {
          const Color32 pixel = level.pixels[(y * stepY + dy) * level.width + x * stepX + dx];
          sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
        }
      }
      const int count = stepX * stepY;
      const auto average = [&](int channel) {
        // Adding half the count rounds to the nearest instead of down: a sum of 11 over 4 pixels
        // gives (11 + 2) / 4 = 3, not 2.
        return static_cast<uint8_t>((sum[channel] + count / 2) / count);
      };
      half.pixels[y * half.width + x] = {average(0), average(1), average(2), average(3)};
    }
  }
  return half;
}

}  // namespace waystone
