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

/// A run of frames of one form. A stream may change its channels between frames.
struct Segment {
  int channels = 0;
  std::vector<int16_t> values;
};

/// False when the stream has changed its rate: what follows belongs to no sound of this one.
bool TakeFormat(mpg123_handle* decoder, Samples& samples, std::vector<Segment>& segments) {
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  mpg123_getformat(decoder, &rate, &channels, &encoding);
  if (encoding != MPG123_ENC_SIGNED_16 || channels < 1 || channels > 2)
    throw Error("the MP3 stream has a form that cannot be played");
  if (!segments.empty() && samples.frequency != rate) return false;
  samples.frequency = static_cast<int>(rate);
  samples.channels = std::max(samples.channels, channels);
  segments.push_back({channels});
  return true;
}

/// Mono frames of a stream that has stereo ones too are heard in both channels.
void Join(std::vector<Segment>& segments, Samples& samples) {
  if (segments.size() == 1) {
    samples.values = std::move(segments.front().values);
    return;
  }
  for (Segment& segment : segments) {
    if (segment.channels == samples.channels) {
      samples.values.insert(samples.values.end(), segment.values.begin(), segment.values.end());
    } else {
      for (const int16_t value : segment.values) samples.values.insert(samples.values.end(), 2, value);
    }
    segment.values = {};
  }
}

}  // namespace

std::optional<Samples> DecodeMp3(std::string_view file) {
  if (!LooksLikeMp3(file)) return std::nullopt;
  const Decoder decoder = Open();
  Samples samples{.channels = 0};
  std::vector<Segment> segments;
  size_t held = 0;
  std::vector<unsigned char> block(1 << 16);
  const auto* input = reinterpret_cast<const unsigned char*>(file.data());
  size_t inputSize = file.size();
  for (;;) {
    size_t decoded = 0;
    const int result = mpg123_decode(decoder.get(), input, inputSize, block.data(), block.size(), &decoded);
    input = nullptr;
    inputSize = 0;
    if (decoded > 0) {
      if (segments.empty()) throw Error("the MP3 stream has sound before its form");
      const auto* values = reinterpret_cast<const int16_t*>(block.data());
      segments.back().values.insert(segments.back().values.end(), values, values + decoded / sizeof(int16_t));
      held += decoded / sizeof(int16_t) * (segments.back().channels == 1 ? 2 : 1);
      if (held > c_MaxValues) throw Error("the sound is too long to be held in memory");
    }
    // Bytes that follow the sound, such as a tag or a cut, can pass for frames of another form or
    // for damage: once there is sound, they end it rather than spoil it.
    if (result == MPG123_NEW_FORMAT) {
      if (!TakeFormat(decoder.get(), samples, segments)) break;
    } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
      break;
    } else if (result != MPG123_OK) {
      if (held > 0) break;
      throw Error("the MP3 stream is damaged: {0}", mpg123_plain_strerror(result));
    }
  }
  Join(segments, samples);
  if (samples.values.empty()) throw Error("the MP3 stream holds no sound");
  return samples;
}

}  // namespace waystone
