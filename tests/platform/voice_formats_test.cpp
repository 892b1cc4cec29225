/*
 * Checks how voice is recorded, stored as WAV or MP3, read back, converted for scripts and played.
 * Files are built in memory or written by the recorder, and their bytes are compared with sizes
 * worked out from the sample count. Most of the sound is mono at 8000 samples a second with 16
 * bits, so ten seconds are 80000 samples or 160000 bytes. Recording and playback depend on time,
 * so those tests run the harness clock between start and stop.
 */
#include <gmock/gmock.h>

#include <cmath>

using namespace std::string_literals;

#include "engine/audio/microphone.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/script/lua_state.h"
#include "platform/voice/runtime_record_manager.h"
#include "platform/voice/runtime_voice_manager.h"
#include "platform/voice/voice_file_helper.h"
#include "platform/voice/voice_utils.h"
#include "tests/support/harness.h"
#include "tests/support/media.h"

namespace waystone {
namespace {

// Reads a little-endian number of up to four bytes by starting from the last one: 40 1F gives
// 0x1F40, which is 8000. The cast keeps bytes from 0x80 up from being sign-extended. The caller
// has to stay within the text.
uint32_t At(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Samples follow a header of 44 bytes and take two bytes each, so index 3 starts at byte 50.
int16_t SampleAt(const std::string& wav, int index) {
  return static_cast<int16_t>(At(wav, 44 + 2 * index, 2));
}

TEST(VoiceWav, TheRecorderWritesItsHeaderAndClampsEachSample) {
  const Ref<AudioClip> clip = AudioClip::Create("c", 80000, 1, 8000);
  // The writer limits a value to -1 to 1, multiplies by 32767 and drops the fraction: 0.5 gives
  // 16383.5 and is stored as 16383, and -2 gives -32767. NaN becomes silence.
  const std::vector<float> values{-1.0f, 0.99999f, 1.5f, NAN, -2.0f, 0.5f};
  clip->SetData(values, 0);
  const std::string path = Device::saveFolder + "/r.wav";
  RuntimeRecordManager::SaveToWav(clip, path, 20000);
  const std::string wav = ReadFile(path);
  // 20000 samples make 40000 bytes, plus 44 for the header. The size field at byte 4 leaves out
  // the first eight bytes, hence 40036.
  EXPECT_EQ(wav.size(), 40044u);
  EXPECT_EQ(wav.substr(0, 4) + wav.substr(8, 8) + wav.substr(36, 4), "RIFFWAVEfmt data");
  EXPECT_EQ(At(wav, 4, 4), 40036u);
  EXPECT_EQ(At(wav, 24, 4), 8000u);
  EXPECT_EQ(At(wav, 28, 4), 16000u);
  EXPECT_EQ(At(wav, 40, 4), 40000u);
  // Clip values are 16-bit already: 0.99999 is stored as 32767/32768.
  for (const auto& [index, expected] : std::vector<std::pair<int, int16_t>>{
           {0, -32767}, {1, 32766}, {2, 32766}, {3, 0}, {4, -32767}, {5, 16383}})
    EXPECT_EQ(SampleAt(wav, index), expected) << index;

  // -1 writes the whole clip, and a count past the clip is cut to it.
  RuntimeRecordManager::SaveToWav(clip, path, -1);
  EXPECT_EQ(At(ReadFile(path), 40, 4), 160000u);
  // Doubled to bytes, this count would be 2^31 and no longer fit an int, so it also checks that
  // the cut holds for extreme counts.
  RuntimeRecordManager::SaveToWav(clip, path, 1 << 30);
  EXPECT_EQ(At(ReadFile(path), 40, 4), 160000u);
}

// Builds a mono WAV file whose data length is claimed separately from the data given, so that a
// test can make the two disagree. The s suffix keeps the zero bytes of the RIFF size, which a
// plain literal would end at.
std::string Wav(int bitDepth, const std::string& data, uint32_t claimed) {
  std::string bytes = "RIFF\0\0\0\0WAVEfmt "s;
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  // The format block is 16 bytes long: PCM, one channel, sample rate, bytes a second, bytes a
  // sample and bits a sample.
  put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(8000 * bitDepth / 8, 4), put(bitDepth / 8, 2),
      put(static_cast<uint32_t>(bitDepth), 2);
  bytes += "data";
  put(claimed, 4);
  return bytes + data;
}

TEST(VoiceWav, TheReaderTakesEachDepthAndRefusesWhatItCannotHold) {
  // 8-bit samples are unsigned with silence at 0x80; the wider ones are signed. 01 80 is -32767,
  // and 00 00 00 40 is 2^30, half of the 32-bit range. Literals with zero bytes need the s suffix
  // to keep their full length.
  for (const auto& [depth, data, expected] :
       std::vector<std::tuple<int, std::string, float>>{{8, "\xFF", 1.0f},
                                                        {8, "\x80", 0.0f},
                                                        {16, "\x01\x80", -1.0f},
                                                        {24, "\x00\x00\x80"s, -1.0f},
                                                        {32, "\x00\x00\x00\x40"s, 0.5f}}) {
    const Ref<AudioClip> clip =
        VoiceFileHelper::ByteToAudioClip(Wav(depth, data, static_cast<uint32_t>(data.size())));
    std::vector<float> value(1);
    clip->GetData(value, 0);
    EXPECT_EQ(clip->name(), "wav");
    EXPECT_NEAR(value[0], expected, 1.0f / 16384) << depth;
  }
  EXPECT_THROW(VoiceFileHelper::ByteToAudioClip(Wav(16, "\x01\x02", 4000)),
               Error);  // claims more than it has
  // Thirty bytes end inside the header, before the data block is reached.
  EXPECT_THROW(VoiceFileHelper::ByteToAudioClip(Wav(16, "", 0).substr(0, 30)), Error);
  EXPECT_THROW(VoiceFileHelper::ByteToAudioClip(Wav(12, "\x01\x02", 2)), Error);
  EXPECT_THROW(VoiceFileHelper::BlockSize(24), Error);
  EXPECT_EQ(VoiceFileHelper::FormatCode(65534), "WaveFormatExtensable");
  EXPECT_EQ(VoiceFileHelper::FormatCode(9), "");

  // Written and read again; a value out of range is refused.
  const Ref<AudioClip> clip = AudioClip::Create("c", 3, 1, 8000);
  clip->SetData(std::vector<float>{0.5f, -0.25f, 0}, 0);
  const std::string bytes = VoiceFileHelper::AudioClipToByte(clip);
  // Three samples of two bytes and the header of 44 make 50; the size field is eight less.
  EXPECT_EQ(bytes.size(), 50u);
  EXPECT_EQ(At(bytes, 4, 4), 42u);
  EXPECT_EQ(VoiceFileHelper::ByteToAudioClip(bytes)->samples(), 3);

  // Only below the game's own folders, however the path is spelt.
  ReplaceFile(Device::saveFolder + "/v.wav", bytes);
  // This file is really written, so that the refusal below can rest on its place and not on its
  // absence.
  ReplaceFile(test::ScratchFolder() / "outside.wav", bytes);
  EXPECT_TRUE(VoiceFileHelper::FileToAudioClip(Device::saveFolder + "/v.wav"));
  EXPECT_FALSE(VoiceFileHelper::FileToAudioClip(Device::saveFolder + "/../outside.wav"));
}

TEST(VoiceUtils, ConvertsSamplesAndCompressesBytes) {
  std::vector<int16_t> shorts(4);
  // Here the limit comes after the scaling, so -1.5 reaches -32768, while the recorder stops at
  // -32767.
  VoiceUtils::ToShortArray(std::vector<float>{1.5f, -1.5f, 0.5f, NAN}, shorts);
  EXPECT_THAT(shorts, testing::ElementsAre(32767, -32768, 16383, 0));
  std::vector<int16_t> tooShort(1);
  EXPECT_THROW(VoiceUtils::ToShortArray(std::vector<float>{1, 2}, tooShort), Error);
  std::vector<float> floats(2);
  // Dividing by 32767 makes the two ends exactly 1 and -1. The count must not be larger than the
  // input, as the last call shows.
  VoiceUtils::ToFloatArray(std::vector<int16_t>{32767, -32767}, floats, 2);
  EXPECT_THAT(floats, testing::ElementsAre(1.0f, -1.0f));
  EXPECT_THROW(VoiceUtils::ToFloatArray(std::vector<int16_t>{1}, floats, 2), Error);

  const std::string text(10000, 'a');
  const std::string packed = VoiceUtils::CompressByteToByte(text);
  EXPECT_TRUE(packed.starts_with("BZh9"));
  EXPECT_EQ(VoiceUtils::DecompressByteToByte(packed), text);
  // Empty text still packs to a proper stream, whereas an empty stream is refused below.
  EXPECT_EQ(VoiceUtils::DecompressByteToByte(VoiceUtils::CompressByteToByte("")), "");
  // The three inputs are nothing at all, a stream cut in half, and the right signature with the
  // wrong contents.
  for (const std::string& bad :
       {std::string(), packed.substr(0, packed.size() / 2), std::string("BZh9 not bzip2")})
    EXPECT_THROW(VoiceUtils::DecompressByteToByte(bad), Error) << bad.size();
}

TEST(VoiceUtils, ScriptsGetTheirOutputsAndAreRefusedHostileLengthsBeforeAnythingIsMade) {
  LuaState lua;
  // Takes the first value a script returns, so the code passed in has to return at least one.
  const auto eval = [&](std::string_view code) { return lua.DoString(code).at(0).As<std::string>(); };
  // The output may be longer than the input, and the rest is zero. The host array counts from 0,
  // unlike a Lua table.
  EXPECT_EQ(
      eval(
          "local s = Host.VoiceUtils.ToShortArray({ 0.5, -1 }, 3) return s[0] .. ',' .. s[1] .. ',' .. s[2]"),
      "16383,-32767,0");
  // For floats the count picks the first two of three inputs.
  EXPECT_EQ(eval("local f = Host.VoiceUtils.ToFloatArray({ 32767, 0, 5 }, 2) return f.Count .. ',' .. f[0]"),
            "2,1.0");
  for (const char* call :
       {"ToFloatArray, { 1 }, 0x7fffffff", "ToFloatArray, { 1 }, -1", "ToShortArray, {}, 0x7fffffff",
        "ToShortArray, { 1, 2 }, 1", "ToShortArray, {}, -1"}) {
    SCOPED_TRACE(call);
    // pcall gives false when the call raised an error; it is made into text because the helper
    // reads text.
    EXPECT_EQ(eval(std::string("return tostring(pcall(Host.VoiceUtils.") + call + "))"), "false");
  }
  // The message gives both lengths as the script asked for them.
  EXPECT_THAT(eval("return select(2, pcall(Host.VoiceUtils.ToShortArray, { 1, 2, 3 }, 2))"),
              testing::HasSubstr("in: 3, out: 2"));
}

// Without the info frame a decoder keeps the encoder's delay and guesses at the end.
TEST(VoiceMp3, AMessageTellsItsExactLengthAndABadFileIsNamed) {
  const std::string wav = Device::saveFolder + "/ten.wav", mp3 = Device::saveFolder + "/ten.mp3";
  const Ref<AudioClip> tone = AudioClip::Create("t", 80000, 1, 8000);
  std::vector<float> values(80000);
  // A steady tone of about 380 Hz at half volume gives the encoder real sound to work on.
  for (size_t i = 0; i < values.size(); ++i) values[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
  tone->SetData(values, 0);
  RuntimeRecordManager::SaveToWav(tone, wav, -1);
  VoiceUtils::WaveToMP3(wav, mp3, VoiceUtils::c_VoicePreset);
  const std::string bytes = ReadFile(mp3);
  const std::string opening = bytes.substr(0, 400);
  EXPECT_TRUE(opening.find("Info") != std::string::npos || opening.find("Xing") != std::string::npos);
  EXPECT_THAT(opening, testing::HasSubstr("LAME"));
  const Ref<AudioClip> clip = RuntimeRecordManager::ReadAudioClip(mp3);
  ASSERT_TRUE(clip);
  // At this rate an MP3 frame holds 576 samples, and 80000 is no multiple of that, so the exact
  // length has to come from the info frame.
  EXPECT_EQ(clip->samples(), 80000);
  EXPECT_EQ(clip->length(), 10);

  // The first two bytes are kept so that the file still opens like an MP3, and what follows cannot
  // be decoded.
  ReplaceFile(mp3, bytes.substr(0, 2) + std::string(4000, '\xAB'));
  EXPECT_FALSE(RuntimeRecordManager::ReadAudioClip(mp3));
  EXPECT_EQ(test::CountLogs(mp3 + ": the MP3 stream"), 1);
  // The recorder reports the bad file by an empty clip and a log line; the microphone throws an
  // error with the same opening.
  EXPECT_THAT([&] { Microphone::UseFile(mp3); },
              testing::ThrowsMessage<Error>(testing::StartsWith(mp3 + ": the MP3 stream")));
}

TEST(VoiceRecorder, KeepsTheFirstTenSecondsAndStartsOnlyOnce) {
  ReplaceFile(test::ScratchFolder() / "tone.wav", test::Tone(440, 12));
  Microphone::UseFile((test::ScratchFolder() / "tone.wav").string());
  RuntimeRecordManager& recorder = RuntimeRecordManager::Instance();
  EXPECT_EQ(recorder.deviceName, Microphone::c_FileDevice);
  // Stopping without a recording is allowed and gives zero samples.
  EXPECT_EQ(recorder.StopRecord().first, 0);
  EXPECT_THROW(recorder.SetRecordFrequency(0), Error);
  const Ref<AudioClip> clip = recorder.StartRecord();
  test::RunSeconds(1);
  // A second start returns the clip already being recorded and does not begin again.
  EXPECT_EQ(recorder.StartRecord(), clip);
  test::RunSeconds(11);
  const auto [samples, recorded] = recorder.StopRecord();
  // Twelve seconds have passed, but the clip holds ten, so the count stops at 80000.
  EXPECT_EQ(samples, 80000);
  EXPECT_EQ(recorded, clip);
  EXPECT_FLOAT_EQ(clip->length(), 10);
  std::vector<float> end(1);
  clip->GetData(end, 79990);
  EXPECT_NE(end[0], 0);  // sound to the very end, not wrapped round
}

TEST(VoicePlayback, ClampsTheVolumeAndTheCompletion) {
  // The delay stays between 2 and 8 seconds: 0.5 is raised to 2, 9.9 is cut to 8, and NaN takes
  // the lower end.
  for (const auto& [seconds, delay] :
       std::vector<std::pair<float, int>>{{0.5f, 2}, {3.7f, 4}, {9.9f, 8}, {NAN, 2}})
    EXPECT_EQ(RuntimeVoiceManager::CompletionDelay(seconds), delay) << seconds;
  const Handle<RuntimeVoiceManager> voice = RuntimeVoiceManager::instance();
  int completed = 0;
  voice->SetPlayComplete([&] { ++completed; });
  // The volume is held between 1 and 5. Each round also schedules one completion, two seconds
  // after its play.
  for (const auto& [volume, played] : std::vector<std::pair<float, float>>{{0.3f, 1}, {7, 5}, {3, 3}}) {
    voice->SetAudioVolume(volume);
    voice->PlayVoice(AudioClip::Create("c", 8000, 1, 8000), 0.5f);
    EXPECT_EQ(voice->m_Volume, played);
  }
  test::RunSeconds(2.2f);
  EXPECT_EQ(completed, 3);  // a new play does not cancel what an earlier one scheduled
  voice->PlayVoice(AudioClip::Create("c", 8000, 1, 8000), 0.5f);
  // Stopping cancels the completion still due, so the count stays at three although its time
  // passes.
  voice->StopVoice();
  test::RunSeconds(2.2f);
  EXPECT_EQ(completed, 3);
}

}  // namespace
}  // namespace waystone
