#include "bench/bench.h"
#include "engine/render/textures/texture.h"
#include "tests/support/harness.h"
#include "tests/support/heap.h"

namespace waystone {
namespace {

constexpr int c_Side = 1024;
constexpr int c_Pictures = 4;
constexpr double c_Kibibyte = 1024;

/// A PNG of smooth shading, like a photograph; with `alpha` it fades out from the left.
std::string Photograph(bool alpha) {
  Image image(c_Side, c_Side);
  for (int y = 0; y < c_Side; ++y) {
    for (int x = 0; x < c_Side; ++x) {
      const auto across = static_cast<uint8_t>(255 * x / c_Side);
      image.pixels[y * c_Side + x] = {across, static_cast<uint8_t>(255 * y / c_Side),
                                      static_cast<uint8_t>((x ^ y) & 255), alpha ? across : uint8_t{255}};
    }
  }
  return std::string(AsText(image.EncodePng()));
}

/// Kibibytes that a picture holds once it is on the device, read as a web image is, and compressed
/// with the fast compression or not. The heap holds what the software rasteriser keeps of a texture.
double HeldByPicture(const std::string& file, bool compressed) {
  const size_t before = test::HeapInUse();
  std::vector<Ref<Texture2D>> pictures;
  for (int picture = 0; picture < c_Pictures; ++picture) {
    pictures.push_back(MakeAsset<Texture2D>(1, 1));
    if (!pictures.back()->LoadImage(file)) throw Error("the picture does not decode");
    if (compressed) pictures.back()->Compress(false);
    pictures.back()->Bind();
  }
  return static_cast<double>(test::HeapInUse() - before) / c_Pictures / c_Kibibyte;
}

}  // namespace

BENCHMARK(textures) {
  HeldByPicture(Photograph(false), true);  // the codecs' own first allocations
  for (const auto& [name, alpha, bar] :
       {std::tuple("textures: KiB held by an opaque 1024x1024 picture", false, 0.25),
        std::tuple("textures: KiB held by one with alpha", true, 0.3)}) {
    const std::string file = Photograph(alpha);
    bench::ReportRatio(name, HeldByPicture(file, true), HeldByPicture(file, false), "KiB", bar);
  }
}

}  // namespace waystone
