/*
 * Wraps LAME to turn 16-bit samples into MP3 bytes that the caller gathers. The constructor
 * settles the form of the stream, Encode may then be called many times, and Finish flushes what
 * LAME still holds and closes the stream to further sound. FillInfoFrame comes last, because the
 * counts it writes are complete only after the flush. All calls share one State, including its
 * output buffer, so they must not overlap.
 */
#include "engine/audio/mp3_encoder.h"

#include <lame/lame.h>

#include <array>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/error.h"

namespace waystone {
namespace {

/// Past this many frames in one call, the buffer grows as the encoder's documentation asks.
constexpr int c_ChunkFrames = 8192;
/// The encoder's worst case: 1.25 times the frames and 7200 bytes.
constexpr int OutputBound(int frames) { return frames + frames / 4 + 7200; }
/// The largest frame of MPEG audio, at 320 kbit/s and 32 kHz with padding.
constexpr size_t c_MaxInfoFrameBytes = 1441;

}  // namespace

struct Mp3Encoder::State {
  lame_global_flags* flags = nullptr;
  int channels = 1;
  bool finished = false;
  bool hasInfoFrame = false;
  // Sized for one full chunk: 8192 + 2048 + 7200 = 17440 bytes.
  std::vector<unsigned char> output = std::vector<unsigned char>(OutputBound(c_ChunkFrames));
};

Mp3Encoder::Mp3Encoder(int frequency, int channels, int averageKbps, Header header)
    : m_State(std::make_unique<State>()) {
  if (channels < 1 || channels > 2) throw Error("MP3 has one or two channels, not {0}", channels);
  m_State->channels = channels;
  m_State->hasInfoFrame = header == Header::InfoFrame;
  m_State->flags = lame_init();
  if (!m_State->flags) throw Error("the MP3 encoder cannot start");
  lame_set_in_samplerate(m_State->flags, frequency);
  // The same rate on both sides keeps LAME from choosing another one and resampling.
  lame_set_out_samplerate(m_State->flags, frequency);
  lame_set_num_channels(m_State->flags, channels);
  lame_set_mode(m_State->flags, channels == 1 ? MONO : JOINT_STEREO);
  lame_set_VBR(m_State->flags, vbr_abr);
  lame_set_VBR_mean_bitrate_kbps(m_State->flags, averageKbps);
  // An ID3 tag at the front would take the place of the info frame, which FillInfoFrame writes at
  // byte 0.
  lame_set_write_id3tag_automatic(m_State->flags, 0);
  // Left out, the opening frame keeps the counts of an empty stream unless the caller fills it in.
  lame_set_bWriteVbrTag(m_State->flags, m_State->hasInfoFrame ? 1 : 0);
  if (frequency <= 0 || averageKbps <= 0 || lame_init_params(m_State->flags) < 0) {
    // The destructor does not run when a constructor throws, so the handle is closed here by hand.
    lame_close(m_State->flags);
    throw Error("MP3 cannot be encoded at {0} Hz and {1} kbit/s", frequency, averageKbps);
  }
}

Mp3Encoder::~Mp3Encoder() { lame_close(m_State->flags); }

// The result may be empty, even for some input, as LAME holds samples back until it can complete a
// frame. Pass whole frames: a left value without its right one is not encoded.
std::string Mp3Encoder::Encode(std::span<const int16_t> values) {
  if (m_State->finished) throw Error("the MP3 stream has ended");
  std::string bytes;
  // Counted in values, not frames: 16384 for stereo. A span of 20000 stereo values goes in as 8192
  // frames and then 1808, so the output buffer's bound holds for each call.
  const auto step = static_cast<size_t>(c_ChunkFrames) * m_State->channels;
  for (size_t at = 0; at < values.size(); at += step) {
    const std::span chunk = values.subspan(at, std::min(step, values.size() - at));
    const int frames = static_cast<int>(chunk.size()) / m_State->channels;
    // The encoder takes the interleaved form only for two channels.
    const int written =
        m_State->channels == 2
            ? lame_encode_buffer_interleaved(m_State->flags, const_cast<int16_t*>(chunk.data()), frames,
                                             m_State->output.data(), Count(m_State->output))
            : lame_encode_buffer(m_State->flags, chunk.data(), nullptr, frames, m_State->output.data(),
                                 Count(m_State->output));
    if (written < 0) throw Error("the MP3 encoder failed with {0}", written);
    bytes.append(reinterpret_cast<const char*>(m_State->output.data()), static_cast<size_t>(written));
  }
  return bytes;
}

std::string Mp3Encoder::Finish() {
  // Marked as finished before the flush, so a second call returns nothing and a failed flush ends
  // the stream too.
  if (std::exchange(m_State->finished, true)) return {};
  const int written = lame_encode_flush(m_State->flags, m_State->output.data(), Count(m_State->output));
  if (written < 0) throw Error("the MP3 encoder failed with {0}", written);
  return {reinterpret_cast<const char*>(m_State->output.data()), static_cast<size_t>(written)};
}

// The stream must be the joined output from its very first byte, as the frame goes over the start.
void Mp3Encoder::FillInfoFrame(std::string& stream) const {
  if (!m_State->hasInfoFrame) throw Error("the MP3 stream was begun without an info frame");
  if (!m_State->finished) throw Error("the MP3 stream's info frame is known only at its end");
  std::array<unsigned char, c_MaxInfoFrameBytes> frame{};
  const size_t size = lame_get_lametag_frame(m_State->flags, frame.data(), frame.size());
  // LAME returns the size it needs when the buffer is too small, and 0 when it has no frame to
  // give, so both are checked before the copy.
  if (size == 0 || size > frame.size() || size > stream.size())
    throw Error("the MP3 stream has no room for its info frame");
  // Replaces as many bytes as it writes, so the frames behind it do not move.
  stream.replace(0, size, reinterpret_cast<const char*>(frame.data()), size);
}

}  // namespace waystone
