/*
 * Makes sounds and movies for tests and measures what the mixer plays. A tone is put together in
 * memory, while a movie is written by the FFmpeg libraries to a file in the scratch folder,
 * through one encoder for each track, and read back. Listening gathers the mixed samples while
 * frames run, then works out loudness and pitch from them. All of it counts in samples of the
 * mixer's offline rate.
 */
#include "tests/support/media.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <complex>
#include <cstring>

#include "engine/audio/audio_output.h"
#include "engine/base/files.h"
#include "tests/support/harness.h"

namespace waystone::test {
namespace {

constexpr int c_Rate = AudioOutput::c_OfflineRate;
constexpr int c_Width = 64, c_Height = 48, c_PicturesPerSecond = 10;

float Sine(float hertz, int64_t sample) {
  return static_cast<float>(0.5 *
                            std::sin(2 * std::numbers::pi * hertz * static_cast<double>(sample) / c_Rate));
}

// Gives the bytes as they lie in memory, so the WAV fields come out right on a little-endian
// machine.
template <class T>
std::string Raw(T value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// One track: a codec, the frame that the caller fills again and again, and a packet. The stream
// belongs to the file's context, so it is not freed here.
class Encoder {
 public:
  Encoder(AVFormatContext& file, AVCodecID id, const auto& configure)
      : codec(avcodec_alloc_context3(avcodec_find_encoder(id))),
        m_File(file),
        m_Stream(avformat_new_stream(&file, nullptr)) {
    // MP4 keeps the codec's setup in the file's header, so the codec has to hand it over there.
    // The flag counts only if set before opening.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    configure(*codec, *frame);
    if (avcodec_open2(codec, nullptr, nullptr) < 0) throw Error("cannot open an encoder");
    avcodec_parameters_from_context(m_Stream->codecpar, codec);
    // Known only once the codec is open. It is 0 for pictures, whose buffer is sized by width and
    // height instead.
    frame->nb_samples = codec->frame_size;
    av_frame_get_buffer(frame, 0);
  }
  ~Encoder() {
    av_packet_free(&m_Packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
  }

  /// Null ends the stream.
  void Write(const AVFrame* next) const {
    avcodec_send_frame(codec, next);
    // One frame may give no packet or several, so this takes what there is until the codec wants
    // more input or has ended.
    while (avcodec_receive_packet(codec, m_Packet) >= 0) {
      // Counted in the codec's ticks, so it must come before the rescaling. A picture without a
      // length gets one tick, a tenth of a second.
      m_Packet->duration = std::max<int64_t>(m_Packet->duration, 1);
      av_packet_rescale_ts(m_Packet, codec->time_base, m_Stream->time_base);
      m_Packet->stream_index = m_Stream->index;
      av_interleaved_write_frame(&m_File, m_Packet);
    }
    // The codec may still hold the frame's buffers. This gives the frame its own copy then, so the
    // caller can paint over it.
    av_frame_make_writable(frame);
  }

  AVCodecContext* codec;
  AVFrame* frame = av_frame_alloc();

 private:
  AVFormatContext& m_File;
  AVStream* m_Stream;
  AVPacket* m_Packet = av_packet_alloc();
};

void Paint(AVFrame& frame, Color c) {
  // Limited-range luma and chroma from parts of 0 to 1. White gives 16 + 65.5 + 128.6 + 25, which
  // rounds to 235, and 128 for both chroma planes.
  const float top[] = {16 + 65.5f * c.r + 128.6f * c.g + 25 * c.b,
                       128 - 37.8f * c.r - 74.2f * c.g + 112 * c.b,
                       128 + 112 * c.r - 93.8f * c.g - 18.2f * c.b};
  for (int plane = 0; plane < 3; ++plane) {
    // Half the bytes of a plane, padding included. Chroma has half the rows, so the edge lies at
    // row 24 of 48 in luma and at 12 of 24 in chroma.
    const int half = frame.linesize[plane] * (plane == 0 ? c_Height : c_Height / 2) / 2;
    std::memset(frame.data[plane], RoundToInt(top[plane]), half);
    std::memset(frame.data[plane] + half, plane == 0 ? 16 : 128, half);
  }
}

void WriteTracks(AVFormatContext& file, const std::vector<Color>& colors) {
  const Encoder pictures(file, AV_CODEC_ID_MPEG4, [](AVCodecContext& codec, AVFrame& frame) {
    frame.width = codec.width = c_Width;
    frame.height = codec.height = c_Height;
    frame.format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.time_base = {1, c_PicturesPerSecond};
  });
  const Encoder sound(file, AV_CODEC_ID_AAC, [](AVCodecContext& codec, AVFrame& frame) {
    av_channel_layout_default(&codec.ch_layout, 1);
    frame.ch_layout = codec.ch_layout;
    frame.sample_rate = codec.sample_rate = c_Rate;
    frame.format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.time_base = {1, c_Rate};
  });
  if (avformat_write_header(&file, nullptr) < 0) throw Error("cannot write a movie");
  for (int64_t picture = 0, sample = 0; picture < Count(colors); ++picture) {
    Paint(*pictures.frame, colors[picture]);
    pictures.frame->pts = picture;
    pictures.Write(pictures.frame);
    // The sound catches up with the end of the picture, which keeps the tracks interleaved. It
    // goes in whole blocks, so it may run past, and the next picture then needs less.
    while (sample < (picture + 1) * c_Rate / c_PicturesPerSecond) {
      // Set before the loop, which moves `sample` on.
      sound.frame->pts = sample;
      for (int i = 0; i < sound.frame->nb_samples; ++i)
        reinterpret_cast<float*>(sound.frame->data[0])[i] = Sine(440, sample++);
      sound.Write(sound.frame);
    }
  }
  // Both codecs may hold back packets, which must be in the file before the trailer.
  pictures.Write(nullptr);
  sound.Write(nullptr);
  av_write_trailer(&file);
}

// Tries each pitch in steps of 10 Hz on the first tenth of a second, which is c_Rate / 5
// interleaved samples. The channels are added up, and multiplying the sum by `turn` at each step
// lines up a wave of that pitch, so it grows longest there. Equal sums go to the higher pitch, so
// silence gives 2000.
float StrongestPitch(const std::vector<float>& samples) {
  std::pair<float, int> strongest;
  for (int hertz = 100; hertz <= 2000; hertz += 10) {
    const std::complex<float> turn = std::polar(1.0f, 2 * c_Pi * static_cast<float>(hertz) / c_Rate);
    std::complex<float> sum;
    for (size_t i = 0; i < std::min<size_t>(samples.size(), c_Rate / 5); i += 2)
      sum = sum * turn + samples[i] + samples[i + 1];
    strongest = std::max(strongest, {std::abs(sum), hertz});
  }
  return static_cast<float>(strongest.second);
}

}  // namespace

std::string Tone(float hertz, float seconds) {
  std::string data;
  for (int i = 0; i < RoundToInt(seconds * c_Rate); ++i)
    data += Raw(Truncate<int16_t>(Sine(hertz, i) * INT16_MAX));
  // PCM, one channel, the rate, bytes per second, bytes per sample and bits per sample: 16 bytes
  // in all. The sizes below must be four bytes wide too, so they rest on the type that Count
  // returns.
  const std::string format =
      Raw<int16_t>(1) + Raw<int16_t>(1) + Raw(c_Rate) + Raw(2 * c_Rate) + Raw<int16_t>(2) + Raw<int16_t>(16);
  const std::string body = "WAVEfmt " + Raw(Count(format)) + format + "data" + Raw(Count(data)) + data;
  return "RIFF" + Raw(Count(body)) + body;
}

std::string Movie(const std::vector<Color>& colors) {
  av_log_set_level(AV_LOG_ERROR);
  const std::string path = ScratchFolder() / "made.mp4";
  AVFormatContext* file = nullptr;
  avformat_alloc_output_context2(&file, nullptr, nullptr, path.c_str());
  avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
  WriteTracks(*file, colors);
  // Writes out what is still buffered, so it has to come before the file is read.
  avio_closep(&file->pb);
  avformat_free_context(file);
  return ReadFile(path);
}

Heard Listen(float seconds) {
  std::vector<float> samples;
  AudioOutput::onMixed().Add(
      [&](std::span<const float> mixed) { samples.insert(samples.end(), mixed.begin(), mixed.end()); });
  RunSeconds(seconds);
  // The listener refers to the local `samples`, so it must be gone before this returns.
  AudioOutput::onMixed().Clear();
  const auto level = [&](size_t channel) {
    float sum = 0;
    for (size_t i = channel; i < samples.size(); i += 2) sum += samples[i] * samples[i];
    // The size counts both channels, hence the 2. A sine that peaks at 0.5 gives about 0.354.
    return samples.empty() ? 0 : std::sqrt(2 * sum / static_cast<float>(samples.size()));
  };
  return {level(0), level(1), StrongestPitch(samples)};
}

}  // namespace waystone::test
