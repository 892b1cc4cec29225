/*
 * Turns sound files into 16-bit samples and keeps them in clips that can be read, changed and
 * played. Decoding tries MP3 first, then hands the bytes to libsndfile through callbacks that read
 * from memory. A clip's samples are the master copy: the OpenAL buffer is made from them when
 * first asked for, and SetData drops it so that the next request uploads the new values.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/audio/mp3_decoder.h"
#include "engine/audio/openal.h"
#include "engine/base/checked.h"
#include "engine/base/files.h"

namespace waystone {
namespace {

/// About half an hour of stereo; a file that claims more is refused.
constexpr size_t c_MaxValues = 160'000'000;
constexpr int c_BlockFrames = 4096;

struct MemoryFile {
  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }
  // The target is held between 0 and the length: at position 40 of 100 bytes, a seek of +90 from
  // there is cut to +60 and lands at 100.
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    return Of(self).position = origin + std::clamp(offset, -origin, Length(self) - origin);
  }
  // The copy stops at the end of the bytes, so a read there returns 0, which tells the library
  // that the file has ended. It would throw for a position past the end, which the clamp in Seek
  // rules out.
  static sf_count_t Read(void* to, sf_count_t count, void* self) {
    const auto copied =
        static_cast<sf_count_t>(Of(self).bytes.copy(static_cast<char*>(to), count, Tell(self)));
    Of(self).position += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t position = 0;
};

}  // namespace

Samples Samples::Decode(std::string_view file) {
  if (std::optional<Samples> mp3 = DecodeMp3(file)) return std::move(*mp3);
  // Declared before `sound`, which keeps a pointer to it and so has to be destroyed first.
  MemoryFile memory{file};
  SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open_virtual(&io, SFM_READ, &info, &memory),
                                                            &sf_close);
  if (!sound) throw Error("it is no sound file that can be read");
  if (info.channels > 2) throw Error("a sound has one or two channels, not {0}", info.channels);

  // As floats: compressed sound can peak above full scale, which would wrap round.
  Samples samples{info.channels, info.samplerate};
  std::vector<float> block(static_cast<size_t>(c_BlockFrames) * info.channels);
  while (const sf_count_t frames = sf_readf_float(sound.get(), block.data(), c_BlockFrames)) {
    // Counts what has been decoded, not what the header claims, before each block is added.
    if (samples.values.size() > c_MaxValues) throw Error("the sound is too long to be held in memory");
    // Full scale is 32768, so 0.5 is stored as 16384; GetData divides by the same number to give
    // 0.5 back.
    for (sf_count_t i = 0; i < frames * info.channels; ++i)
      samples.values.push_back(Truncate<int16_t>(block[i] * 32768));
  }
  return samples;
}

// Reading stays outside the try, so that only errors from decoding have the path put in front.
Samples Samples::Read(const std::filesystem::path& path) {
  const std::string file = ReadFile(path);
  try {
    return Decode(file);
  } catch (const Error& error) {
    throw Error("{0}: {1}", path.string(), error.what());
  }
}

// The length is worked out from m_Samples, which is initialised first because it is declared
// first. 88200 values in stereo at 44100 Hz last one second.
AudioClip::AudioClip(Samples samples)
    : m_Samples(std::move(samples)),
      m_Length(static_cast<float>(m_Samples.values.size()) / static_cast<float>(channels() * frequency())) {}

Ref<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
  if (channels < 1 || channels > 2) throw Error("a sound has one or two channels, not {0}", channels);
  if (frequency <= 0) throw Error("a sound's rate is positive, not {0}", frequency);
  // Widened before the product, which could overflow an int: 2,000,000,000 frames of stereo are
  // 4,000,000,000 values.
  if (frames < 0 || static_cast<size_t>(frames) * channels > c_MaxValues)
    throw Error("a sound of {0} samples cannot be held in memory", frames);
  Samples samples{channels, frequency};
  samples.values.resize(static_cast<size_t>(frames) * channels);
  Ref<AudioClip> clip = MakeAsset<AudioClip>(std::move(samples));
  clip->set_name(std::move(name));
  return clip;
}

AudioClip::~AudioClip() { DropBuffer(); }

int AudioClip::samples() const { return Count(m_Samples.values) / channels(); }

// An offset equal to samples() is allowed and reads nothing. Offsets count frames, so in stereo
// frame 10 starts at value 20.
int AudioClip::GetData(std::span<float> values, int offsetFrames) const {
  if (offsetFrames < 0 || offsetFrames > samples())
    throw Error("frame {0} is outside a sound of {1}", offsetFrames, samples());
  const auto from = m_Samples.values.begin() + static_cast<ptrdiff_t>(offsetFrames) * channels();
  const auto count = std::min<ptrdiff_t>(std::ssize(values), m_Samples.values.end() - from);
  std::transform(from, from + count, values.begin(), [](int16_t value) { return value / 32768.0f; });
  return static_cast<int>(count);
}

int AudioClip::SetData(std::span<const float> values, int offsetFrames) {
  if (offsetFrames < 0 || offsetFrames > samples())
    throw Error("frame {0} is outside a sound of {1}", offsetFrames, samples());
  const auto to = m_Samples.values.begin() + static_cast<ptrdiff_t>(offsetFrames) * channels();
  const auto count = std::min<ptrdiff_t>(std::ssize(values), m_Samples.values.end() - to);
  // The upper limit is one step below 1, because 1 * 32768 does not fit in 16 bits while -1 *
  // 32768 does.
  std::transform(values.begin(), values.begin() + count, to, [](float value) {
    return Truncate<int16_t>(std::clamp(std::isnan(value) ? 0.0f : value, -1.0f, 32767.0f / 32768) * 32768);
  });
  DropBuffer();
  return static_cast<int>(count);
}

// Once the output has closed there is no context to delete from, so the buffer's name is only
// forgotten. 0 means that nothing is uploaded.
void AudioClip::DropBuffer() {
  if (m_Buffer && AudioOutput::isOpen()) alDeleteBuffers(1, &m_Buffer);
  m_Buffer = 0;
}

// The values stay, so that scripts can still read and change them.
unsigned AudioClip::buffer() {
  // Needs an open output, which AudioSource::Play sees to before it asks.
  if (m_Buffer) return m_Buffer;
  alGenBuffers(1, &m_Buffer);
  alBufferData(m_Buffer, channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, m_Samples.values.data(),
               Count(m_Samples.values) * static_cast<int>(sizeof(int16_t)), frequency());
  return m_Buffer;
}

}  // namespace waystone
