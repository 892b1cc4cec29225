/*
 * Runs one microphone recording at a time and moves sound between clips and files. StartRecord
 * opens a clip, and StopRecord returns it with the count of samples captured, which SaveToWav
 * needs to cut off the unused rest. In the other direction ReadAudioClip loads a file and
 * PlayRecord passes the clip to RuntimeVoiceManager, which does the playing. The device name, the
 * recording flag and the current clip carry the state from one call to the next; the two file
 * functions are static and use none of it.
 */
#include "platform/voice/runtime_record_manager.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/logging/xlogger.h"
#include "engine/audio/microphone.h"
#include "engine/base/files.h"
#include "engine/objects/time.h"
#include "platform/voice/runtime_voice_manager.h"

namespace waystone {
namespace {

// Overwrites bytes that must already exist, lowest byte first: 8000 is 0x1F40 and becomes 40 1F 00
// 00. The size may be at most 4, as a shift by 32 is undefined for this type.
void PutLittle(std::string& bytes, size_t at, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// One channel at 8000 hertz with 16000 samples gives 32000 data bytes, a RIFF size of 32036, 16000
// bytes per second and 2 bytes per sample frame. Each text replaces as many characters as it has,
// so the fixed offsets hold.
std::string WavHeader(int channels, int frequency, int samples) {
  std::string header(RuntimeRecordManager::HEADS, '\0');
  const auto dataLength = static_cast<uint32_t>(channels * 2 * samples);
  header.replace(0, 4, "RIFF");
  // The RIFF size leaves out the 8 bytes of the tag and of the size field itself.
  PutLittle(header, 4, dataLength + RuntimeRecordManager::HEADS - 8, 4);
  header.replace(8, 8, "WAVEfmt ");
  // The format chunk is 16 bytes long, and its format code 1 means uncompressed PCM.
  PutLittle(header, 16, 16, 4);
  PutLittle(header, 20, 1, 2);
  PutLittle(header, 22, static_cast<uint32_t>(channels), 2);
  PutLittle(header, 24, static_cast<uint32_t>(frequency), 4);
  PutLittle(header, 28, static_cast<uint32_t>(frequency * channels * 2), 4);
  PutLittle(header, 32, static_cast<uint32_t>(channels * 2), 2);
  PutLittle(header, 34, 16, 2);
  header.replace(36, 4, "data");
  PutLittle(header, 40, dataLength, 4);
  return header;
}

}  // namespace

RuntimeRecordManager& RuntimeRecordManager::Instance() {
  static RuntimeRecordManager instance;
  return instance;
}

// The device is picked on the first call of Instance. Without a microphone the name stays empty,
// and StartRecord looks again.
RuntimeRecordManager::RuntimeRecordManager() : deviceName(GetDevice()) {
  XLogger::INFO("deviceName:" + deviceName);
}

std::string RuntimeRecordManager::GetDevice() const {
  const std::vector<std::string> names = Microphone::devices();
  return names.empty() ? "" : names.front();
}

// Besides setting the rate of the next recording, this value is the divisor when VoiceChatManager
// turns samples into seconds, so 0 must never get in.
void RuntimeRecordManager::SetRecordFrequency(int frequency) {
  if (frequency <= 0) throw Error("a recording's rate is positive, not {0}", frequency);
  Frequency = frequency;
}

Ref<AudioClip> RuntimeRecordManager::StartRecord() {
  XLogger::INFO(Format("StartRecord:{0} {1}", deviceName, Time::realTime()));
  if (deviceName.empty()) deviceName = GetDevice();
  if (IsRecording || deviceName.empty()) {
    XLogger::INFO("IsRecording now or deviceName is null");
    return audioClip;
  }
  // IsRecording knows only of recordings made through this class, so a capture otherwise left open
  // on the device is ended first.
  Microphone::End(deviceName);
  // At the defaults, 10 seconds at 8000 hertz, the clip has room for 80000 samples.
  audioClip = Microphone::Start(deviceName, false, maxLength, Frequency);
  IsRecording = true;
  return audioClip;
}

std::pair<int, Ref<AudioClip>> RuntimeRecordManager::StopRecord() {
  XLogger::INFO(Format("StopRecord{0}", Time::realTime()));
  if (!IsRecording || deviceName.empty()) {
    XLogger::INFO("no audio recording now");
    return {0, nullptr};
  }
  // The position belongs to the running capture, so it is asked for before End closes it.
  const int position = Microphone::GetPosition(deviceName);
  Microphone::End(deviceName);
  XLogger::INFO(Format("StopRecord pos={0}", position));
  IsRecording = false;
  // With nothing captured the caller gets no clip, which VoiceChatManager reports as code "100".
  return {position, position != 0 ? audioClip : Ref<AudioClip>()};
}

void RuntimeRecordManager::SaveToWav(Handle<AudioClip> clip, const std::string& path, int samplePosition) {
  if (!clip) throw Error("there is no clip to save as \"{0}\"", path);
  const int samples = samplePosition < 0 ? clip->samples() : std::min(samplePosition, clip->samples());
  // Samples are counted per channel: 24000 samples of a two-channel clip need 48000 values.
  std::vector<float> values(static_cast<size_t>(samples) * clip->channels());
  clip->GetData(values, 0);
  std::string bytes = WavHeader(clip->channels(), clip->frequency(), samples);
  bytes.reserve(bytes.size() + values.size() * 2);
  for (const float value : values) {
    // Clamped first: -1 gives -32767, and NaN 0.
    const auto sample =
        static_cast<int16_t>(std::trunc(std::clamp(std::isnan(value) ? 0.0f : value, -1.0f, 1.0f) * 32767));
    // WAV data is little-endian: 0.5 becomes 16383, or 0x3FFF, and is written as FF 3F.
    bytes += static_cast<char>(sample & 0xFF);
    bytes += static_cast<char>((sample >> 8) & 0xFF);
  }
  // The file is touched only now, so a failure while reading the clip leaves the one at the path
  // as it was.
  ReplaceFile(path, bytes);
  XLogger::INFO(" OK ");
}

Ref<AudioClip> RuntimeRecordManager::ReadAudioClip(const std::string& path) {
  XLogger::INFO("ReadWav=" + path);
  if (!std::filesystem::exists(path)) {
    XLogger::ERROR("path not found:" + path);
    return nullptr;
  }
  XLogger::INFO("path:" + path);
  try {
    Ref<AudioClip> clip = MakeAsset<AudioClip>(Samples::Read(path));
    // The clip is named after the file without folder and extension, so "download.mp3" gives
    // "download".
    clip->set_name(std::filesystem::path(path).stem().string());
    return clip;
  } catch (const Error& error) {
    XLogger::ERROR(error.what());
    return nullptr;
  }
}

// When the file gives no clip, nothing is played and no completion is scheduled.
void RuntimeRecordManager::PlayRecord(const std::string& path, float voiceSec) {
  XLogger::INFO("WriteWav:" + path);
  const Ref<AudioClip> clip = ReadAudioClip(path);
  if (!clip) return XLogger::INFO("playclip null");
  PlayRecordClip(clip, voiceSec);
}

// The player is empty during shutdown, and then the request is dropped silently.
void RuntimeRecordManager::PlayRecordClip(Ref<AudioClip> clip, float voiceSec) {
  if (const Handle<RuntimeVoiceManager> voice = RuntimeVoiceManager::instance())
    voice->PlayVoice(clip, voiceSec);
}

void RuntimeRecordManager::SetPlayCompelete(Callback<void()> callback) {
  if (const Handle<RuntimeVoiceManager> voice = RuntimeVoiceManager::instance())
    voice->SetPlayComplete(std::move(callback));
}

}  // namespace waystone
