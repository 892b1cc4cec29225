/*
 * Measures two costs of a voice message: encoding ten seconds of speech from WAV to MP3, and the
 * time a frame waits in StopRecord. The speech is synthetic and the same in each run. It is saved
 * as a WAV by the recorder's own code, and that file feeds the encoder comparison and then serves
 * as the microphone for whole recordings, with a local web server answering the upload.
 */
#include <lame/lame.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "bench/bench.h"
#include "core/config/xconfig.h"
#include "engine/audio/microphone.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "platform/voice/runtime_record_manager.h"
#include "platform/voice/voice_chat_manager.h"
#include "platform/voice/voice_utils.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

constexpr int c_Rate = 8000;
constexpr int c_Seconds = 10;

/// Voiced syllables: a gliding pitch with its harmonics, shaped by an envelope, between pauses, and
/// a little breath noise.
std::vector<int16_t> Speech() {
  std::vector<int16_t> values(static_cast<size_t>(c_Rate) * c_Seconds);
  double phase = 0;
  uint32_t noise = 12345;
  for (size_t i = 0; i < values.size(); ++i) {
    const double t = static_cast<double>(i) / c_Rate;
    const double syllable = std::fmod(t, 0.3) / 0.3;
    // A syllable lasts 0.3 s: the first 0.24 s rise and fall as half a sine wave, which is zero at
    // both ends and so starts and stops without a click, and the other 0.06 s are the pause.
    const double envelope = syllable < 0.8 ? std::sin(std::numbers::pi * syllable / 0.8) : 0;
    // The phase is summed from sample to sample because the pitch glides between 80 and 160 Hz; a
    // changing frequency multiplied by the time would not give that pitch. The 12th harmonic
    // reaches 1,920 Hz, below the 4,000 Hz that this rate can hold.
    phase += 2 * std::numbers::pi * (120 + 40 * std::sin(2 * std::numbers::pi * 0.7 * t)) / c_Rate;
    double voiced = 0;
    for (int harmonic = 1; harmonic <= 12; ++harmonic) voiced += std::sin(harmonic * phase) / harmonic;
    noise = noise * 1664525 + 1013904223;
    // The upper 24 bits of the noise become a number from 0 up to 1, then one within 0.025 of
    // zero.
    const double breath = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.05;
    values[i] =
        static_cast<int16_t>(std::clamp((0.4 * envelope * voiced + breath) * 32767, -32768.0, 32767.0));
  }
  return values;
}

std::string WavOf(const std::vector<int16_t>& values) {
  const Ref<AudioClip> clip = AudioClip::Create("speech", static_cast<int>(values.size()), 1, c_Rate);
  std::vector<float> floats(values.size());
  // Dividing by 32768 maps the whole 16-bit range to floats from -1 to just under 1.
  std::ranges::transform(values, floats.begin(), [](int16_t v) { return static_cast<float>(v) / 32768; });
  clip->SetData(floats, 0);
  const std::string path = Device::saveFolder + "/speech.wav";
  RuntimeRecordManager::SaveToWav(clip, path, -1);
  return ReadFile(path);
}

/// The encoder called once over all the samples, as a program that did nothing else would.
size_t BareEncode(const std::vector<int16_t>& values) {
  lame_global_flags* flags = lame_init();
  lame_set_in_samplerate(flags, c_Rate);
  lame_set_out_samplerate(flags, c_Rate);
  lame_set_num_channels(flags, 1);
  lame_set_mode(flags, MONO);
  lame_set_VBR(flags, vbr_abr);
  lame_set_VBR_mean_bitrate_kbps(flags, VoiceUtils::c_VoicePreset);
  lame_set_bWriteVbrTag(flags, 0);
  // Takes in the settings made above, so they must all come before it.
  lame_init_params(flags);
  // LAME's own bound for the worst case: 80,000 samples get 107,200 bytes.
  std::vector<unsigned char> out(values.size() * 5 / 4 + 7200);
  int written = lame_encode_buffer(flags, values.data(), nullptr, static_cast<int>(values.size()), out.data(),
                                   static_cast<int>(out.size()));
  // The encoder holds back the last frames, so the flush writes them straight after what is
  // already there.
  written += lame_encode_flush(flags, out.data() + written, static_cast<int>(out.size()) - written);
  lame_close(flags);
  return static_cast<size_t>(written);
}

}  // namespace

BENCHMARK(voice) {
  const std::vector<int16_t> speech = Speech();
  const std::string wav = WavOf(speech);
  // The reference encodes exactly the samples the file holds.
  std::vector<int16_t> held((wav.size() - RuntimeRecordManager::HEADS) / 2);
  // WAV samples are little-endian, so the bytes after the header can be copied as they are on a
  // little-endian machine.
  std::memcpy(held.data(), wav.data() + RuntimeRecordManager::HEADS, held.size() * 2);
  const std::string mp3Path = Device::saveFolder + "/speech.mp3";
  bench::Compare(
      "voice: 10 s of speech to MP3 from its WAV", 1,
      [&] { VoiceUtils::WaveToMP3Bytes(wav, mp3Path, VoiceUtils::c_VoicePreset); },
      [&] { bench::Keep(BareEncode(held)); }, 1.2, bench::Clock::Thread);

  // A whole message: the recording is written, encoded and read while the frame waits.
  test::WebServer server;
  // The address of the test server has to be in the file before the config is read.
  ReplaceFile(Device::packageFolder + "/default.xcfg",
              Format(R"({{"m_VoiceUrl": "{0}", "m_RequestSigningKey": "0123456789abcdef"}})", server.url()));
  XConfig::ReadConfigAtFile();
  server.Answer("/sy_voice/upVoice.php", {R"({"code": 1, "voiceId": "v"})"});
  ReplaceFile(Device::saveFolder + "/mic.wav", wav);
  Microphone::UseFile(Device::saveFolder + "/mic.wav");
  VoiceChatManager& voice = VoiceChatManager::instance();
  voice.loginSdk(R"({"player_id": 1, "player_name": "a", "server_id": 1})", c_Rate);
  std::vector<double> stalls;
  for (int round = 0; round < 5; ++round) {
    voice.StartRecord();
    test::RunSeconds(c_Seconds + 0.5f);
    // Recording runs half a second past the ten, and only the call that stops it is timed.
    stalls.push_back(bench::SecondsOf([&] { voice.StopRecord(true); }));
    test::RunFrames(3);
  }
  // The shortest of the five stalls is the one least disturbed by other work on the machine.
  bench::ReportLimit("voice: the frame's stall in StopRecord(true) after 10 s",
                     *std::ranges::min_element(stalls) * 1000, "ms", 100);
}

}  // namespace waystone
