/*
 * Decodes the pictures and sound of one MP4 file with FFmpeg. Next asks the picture decoder for a
 * frame and, while it has none, has ReadPacket feed it another packet; sound packets met on the
 * way are decoded, resampled and added to the same VideoFrame. Both tracks decode into the one
 * m_Frame, so its content must be converted before the next receive. Failures to open, read or
 * decode pictures are thrown, while sound that fails to decode is left out.
 */
#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/audio/audio_stream.h"

namespace waystone {
namespace {

constexpr int64_t c_MaxPixels = 4096 * 4096;
constexpr double c_UsualFrameSeconds = 1.0 / 30;
/// The scaler may write this many pixels past the last row.
constexpr int c_ScalerSlack = 64;

// FFmpeg's free functions take the address of a pointer and null it; here that is the deleter's
// own copy.
template <auto Free>
struct Freeing {
  void operator()(auto* pointer) const { Free(&pointer); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

// Passes counts and indexes through and turns FFmpeg's negative codes into an Error with the
// library's text.
int Check(int result) {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE];
  throw Error(av_make_error_string(text, sizeof text, result));
}

struct Track {
  /// Stays empty when the file has no such track, or none that can be decoded.
  void Open(AVFormatContext& file, AVMediaType type) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(&file, type, -1, -1, &decoder, 0);
    if (index < 0) return;
    stream = file.streams[index];
    codec.reset(avcodec_alloc_context3(decoder));
    Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    // The limit is on the area, not on a side: 8192 x 2048 just passes, 8192 x 4096 is refused.
    codec->max_pixels = c_MaxPixels;
    Check(avcodec_open2(codec.get(), decoder, nullptr));
  }
  bool Owns(const AVPacket& packet) const { return stream && stream->index == packet.stream_index; }

  // Borrowed from the AVFormatContext, which must outlive it.
  AVStream* stream = nullptr;
  Owned<AVCodecContext, avcodec_free_context> codec;
};

}  // namespace

class VideoDecoder::State {
 public:
  explicit State(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);
    // Only this file: a playlist must not lead the library to other files or to the network.
    AVFormatContext* file = nullptr;
    // The "file:" prefix keeps a colon in the path from being read as a protocol name.
    Check(avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr));
    // A failed open frees its own context, so ownership starts only after the check.
    m_File.reset(file);
    Check(avformat_find_stream_info(file, nullptr));
    m_Picture.Open(*file, AVMEDIA_TYPE_VIDEO);
    if (!m_Picture.stream) throw Error("it holds no pictures that can be decoded");
    m_Sound.Open(*file, AVMEDIA_TYPE_AUDIO);
  }
  ~State() { sws_freeContext(m_Scaler); }

  // The library counts in microseconds: 2,500,000 gives 2.5. Its mark for an unknown duration is
  // negative and so gives 0.
  double length() const {
    const int64_t duration = m_File->duration;
    return duration > 0 ? static_cast<double>(duration) / AV_TIME_BASE : 0;
  }

  std::optional<VideoFrame> Next() {
    VideoFrame frame;
    for (;;) {
      // EAGAIN means the decoder wants more input. EOF comes only after ReadPacket has announced
      // the end and the pictures still held back have been handed out.
      const int result = avcodec_receive_frame(m_Picture.codec.get(), m_Frame.get());
      if (result == AVERROR_EOF) return std::nullopt;
      if (result != AVERROR(EAGAIN)) {
        Check(result);
        ConvertPicture(frame);
        return frame;
      }
      ReadPacket(frame.sound);
    }
  }

  void Rewind() {
    Check(av_seek_frame(m_File.get(), m_Picture.stream->index, 0, AVSEEK_FLAG_BACKWARD));
    // Drops pictures held from the old position and ends the drained state, in which the decoder
    // would go on answering EOF.
    avcodec_flush_buffers(m_Picture.codec.get());
    if (m_Sound.codec) avcodec_flush_buffers(m_Sound.codec.get());
  }

 private:
  void ReadPacket(std::vector<int16_t>& sound) {
    av_packet_unref(m_Packet.get());
    const int result = av_read_frame(m_File.get(), m_Packet.get());
    if (result == AVERROR_EOF) {
      // A null packet starts draining. From then on the decoder gives pictures or EOF, never
      // EAGAIN, so Next does not read past the end.
      Check(avcodec_send_packet(m_Picture.codec.get(), nullptr));
    } else if (Check(result); m_Picture.Owns(*m_Packet)) {
      // Next has just emptied the decoder, so it has room for this packet.
      Check(avcodec_send_packet(m_Picture.codec.get(), m_Packet.get()));
    } else if (m_Sound.Owns(*m_Packet) && avcodec_send_packet(m_Sound.codec.get(), m_Packet.get()) >= 0) {
      while (avcodec_receive_frame(m_Sound.codec.get(), m_Frame.get()) >= 0) ConvertSound(sound);
    }
  }

  void ConvertPicture(VideoFrame& frame) {
    const AVStream& stream = *m_Picture.stream;
    // Timestamps need not start at 0. With a time base of 1/90000 and a start of 9000, timestamp
    // 99000 becomes 1 second.
    const int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
    frame.time = (static_cast<double>(m_Frame->best_effort_timestamp) - static_cast<double>(start)) *
                 av_q2d(stream.time_base);
    frame.duration = stream.avg_frame_rate.num > 0 ? 1 / av_q2d(stream.avg_frame_rate) : c_UsualFrameSeconds;
    const int width = frame.width = m_Frame->width;
    const int height = frame.height = m_Frame->height;
    // Keeps the context while size and format stay the same and replaces it when they change
    // midway. Input and output sizes are equal, so only the pixel format is converted.
    m_Scaler = sws_getCachedContext(m_Scaler, width, height, static_cast<AVPixelFormat>(m_Frame->format),
                                    width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_Scaler) throw Error("its pictures cannot be converted");

    frame.pixels.resize(static_cast<size_t>(width) * height + c_ScalerSlack);
    uint8_t* const target[4] = {reinterpret_cast<uint8_t*>(frame.pixels.data())};
    const int stride[4] = {width * static_cast<int>(sizeof(Color32))};
    sws_scale(m_Scaler, m_Frame->data, m_Frame->linesize, 0, height, target, stride);
    // Without the slack, end() is the end of the last row, which the flip below counts back from.
    frame.pixels.resize(static_cast<size_t>(width) * height);
    // Turns the picture upside down in place. With 5 rows, 0 swaps with 4 and 1 with 3, and row 2
    // stays.
    for (int row = 0; row < height / 2; ++row) {
      const auto top = frame.pixels.begin() + row * width;
      std::swap_ranges(top, top + width, frame.pixels.end() - (row + 1) * width);
    }
  }

  void ConvertSound(std::vector<int16_t>& sound) {
    // Unref also resets the frame's fields, so layout, rate and format are set anew for each
    // conversion.
    av_frame_unref(m_Resampled.get());
    av_channel_layout_default(&m_Resampled->ch_layout, 2);
    m_Resampled->sample_rate = AudioStream::c_Frequency;
    m_Resampled->format = AV_SAMPLE_FMT_S16;
    if (swr_convert_frame(m_Resampler.get(), m_Resampled.get(), m_Frame.get()) < 0) return;
    const auto* values = reinterpret_cast<const int16_t*>(m_Resampled->data[0]);
    // Left and right alternate and nb_samples counts one channel: 1024 samples are 2048 values.
    sound.insert(sound.end(), values, values + 2 * m_Resampled->nb_samples);
  }

  Owned<AVFormatContext, avformat_close_input> m_File;
  Track m_Picture;
  Track m_Sound;
  Owned<AVPacket, av_packet_free> m_Packet{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> m_Frame{av_frame_alloc()};
  Owned<AVFrame, av_frame_free> m_Resampled{av_frame_alloc()};
  Owned<SwrContext, swr_free> m_Resampler{swr_alloc()};
  // A plain pointer, because sws_getCachedContext frees or reuses the old context itself.
  SwsContext* m_Scaler = nullptr;
};

VideoDecoder::VideoDecoder(const std::string& path) : m_State(std::make_unique<State>(path)) {}
VideoDecoder::~VideoDecoder() = default;

std::optional<VideoFrame> VideoDecoder::Next() { return m_State->Next(); }
void VideoDecoder::Rewind() { m_State->Rewind(); }
double VideoDecoder::length() const { return m_State->length(); }

}  // namespace waystone
