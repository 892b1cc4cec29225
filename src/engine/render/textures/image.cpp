/*
 * Turns PNG and JPEG files into RGBA pixels and back, by way of SDL_image. An Image has its bottom
 * row first and an SDL surface its top row, so both directions flip the rows. Decode reads the
 * size from the file's header and checks it before the decoder runs, and Encode collects the
 * written file in memory.
 */
#include "engine/render/textures/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace waystone {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view c_PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view c_JpegSignature = "\xff\xd8\xff";
// The 8 bytes of the signature, then 4 for the chunk's length and 4 for its type, come before the
// width.
constexpr size_t c_PngWidthOffset = 16;
constexpr size_t c_PngHeightOffset = 20;

// SDL_image would start them on first use, but not safely on two threads at once.
void StartCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

int BigEndianAt(std::string_view file, size_t offset, size_t length) {
  if (offset + length > file.size()) throw Error("the picture is cut short");
  uint32_t value = 0;
  // Without the cast, a byte from 0x80 up could be negative and would set all the higher bits.
  for (const char byte : file.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
  // A size too large for an int becomes the largest int, which CheckSize then refuses.
  return Saturate(value);
}

bool IsJpegFrameHeader(int marker) {
  constexpr int c_First = 0xffc0, c_Last = 0xffcf, c_HuffmanTable = 0xffc4, c_ArithmeticTable = 0xffcc;
  return marker >= c_First && marker <= c_Last && marker != c_HuffmanTable && marker != c_ArithmeticTable;
}

/// Before the decoder allocates what a few hostile bytes ask for.
void CheckClaimedSize(std::string_view file) {
  if (file.starts_with(c_PngSignature)) {
    return Image::CheckSize(BigEndianAt(file, c_PngWidthOffset, 4), BigEndianAt(file, c_PngHeightOffset, 4));
  }
  if (!file.starts_with(c_JpegSignature)) throw Error("not a PNG or JPEG picture");
  constexpr int c_Padding = 0xffff;
  size_t segment = 2;
  for (int marker; !IsJpegFrameHeader(marker = BigEndianAt(file, segment, 2));) {
    // A segment's length counts its own two bytes but not the marker: a length of 16 moves on by
    // 18. Each step goes forward, so a file without a frame header ends in the "cut short" error.
    segment += marker == c_Padding ? 1 : 2 + BigEndianAt(file, segment + 2, 2);
  }
  // After the marker and the length come one byte of precision, the height and then the width.
  Image::CheckSize(BigEndianAt(file, segment + 7, 2), BigEndianAt(file, segment + 5, 2));
}

/// Runs one of SDL_image's savers into memory.
Bytes Encode(Image image, const auto& save) {
  StartCodecs();
  Image::CheckSize(image.width, image.height);
  // The image was passed by value, so the caller's rows stay as they are.
  image.FlipVertically();
  // The surface only borrows the pixels, so the image must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  Bytes file;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &file;
  // The output can only grow at its end, so seeking reports failure.
  sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
  };
  if (!surface || save(surface.get(), &sink) != 0)
    throw Error("cannot encode the picture: {0}", SDL_GetError());
  return file;
}

}  // namespace

Image::Image(int width, int height, Color32 fill) : width(width), height(height) {
  // Must come before the allocation, where a negative side would turn into a huge size.
  CheckSize(width, height);
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Image::CheckSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > c_MaxSide) {
    throw Error("a picture cannot be {0} x {1}: its sides run from 1 to {2}", width, height, c_MaxSide);
  }
}

Image Image::Decode(std::string_view file) {
  CheckClaimedSize(file);
  StartCodecs();
  // With true, SDL_image closes the reader itself, even when decoding fails.
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), Saturate(file.size())), true),
                        &SDL_FreeSurface);
  const Surface converted(
      decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      &SDL_FreeSurface);
  if (!converted) throw Error("the picture is damaged: {0}", SDL_GetError());
  Image image(converted->w, converted->h);
  // Rows of 32-bit pixels have no padding in SDL, so one copy takes them all.
  std::copy_n(static_cast<const Color32*>(converted->pixels), image.pixels.size(), image.pixels.begin());
  image.FlipVertically();
  return image;
}

Bytes Image::EncodePng() const {
  return Encode(*this,
                [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, false); });
}

Bytes Image::EncodeJpeg(int quality) const {
  return Encode(*this, [&](SDL_Surface* surface, SDL_RWops* sink) {
    return IMG_SaveJPG_RW(surface, sink, false, Clamp(quality, 1, 100));
  });
}

void Image::FlipVertically() {
  const auto row = [this](int y) { return pixels.begin() + static_cast<ptrdiff_t>(y) * width; };
  // With an odd height the middle row stays: of five rows, 0 and 4 change places, then 1 and 3.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

void Image::MakeOpaque() {
  for (Color32& pixel : pixels) pixel.a = UINT8_MAX;
}

}  // namespace waystone
