#include "engine/audio/mp3_decoder.h"

#include <mpg123.h>

#include <memory>

#include "engine/base/error.h"

namespace waystone {
namespace {

/// About half an hour of stereo, as for other sounds.
constexpr size_t c_MaxValues = 160'000'000;

bool LooksLikeMp3(std::string_view file) {
  if (file.starts_with("ID3")) return true;
  return file.size() >= 2 && static_cast<uint8_t>(file[0]) == 0xFF &&
         (static_cast<uint8_t>(file[1]) & 0xE0) == 0xE0;
}

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

Decoder Open() {
  int error = MPG123_OK;
  Decoder decoder(mpg123_new(nullptr, &error), &mpg123_delete);
  if (!decoder || mpg123_open_feed(decoder.get()) != MPG123_OK)
    throw Error("the MP3 decoder cannot start: {0}", mpg123_plain_strerror(error));
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  return decoder;
}

}  // namespace

std::optional<Samples> DecodeMp3(std::string_view file) {
  if (!LooksLikeMp3(file)) return std::nullopt;
  const Decoder decoder = Open();
  Samples samples;
  std::vector<unsigned char> block(1 << 16);
  const auto* input = reinterpret_cast<const unsigned char*>(file.data());
  size_t inputSize = file.size();
  for (;;) {
    size_t decoded = 0;
    const int result = mpg123_decode(decoder.get(), input, inputSize, block.data(), block.size(), &decoded);
    input = nullptr;
    inputSize = 0;
    const auto* values = reinterpret_cast<const int16_t*>(block.data());
    samples.values.insert(samples.values.end(), values, values + decoded / sizeof(int16_t));
    if (samples.values.size() > c_MaxValues) throw Error("the sound is too long to be held in memory");
    if (result == MPG123_NEW_FORMAT) {
      long rate = 0;
      int channels = 0;
      int encoding = 0;
      mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
      if (encoding != MPG123_ENC_SIGNED_16 || channels < 1 || channels > 2)
        throw Error("the MP3 stream has a form that cannot be played");
      samples.frequency = static_cast<int>(rate);
      samples.channels = channels;
    } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
      break;
    } else if (result != MPG123_OK) {
      throw Error("the MP3 stream is damaged: {0}", mpg123_plain_strerror(result));
    }
  }
  if (samples.values.empty()) throw Error("the MP3 stream holds no sound");
  return samples;
}

}  // namespace waystone
