/*
 * Turns WAV bytes into clips and clips back into WAV bytes. Reading goes from a path, checked
 * against the two data folders, to the raw bytes, then to header fields at places set by the
 * format's length, and last to one float per sample; the claimed sound length is checked before
 * samples are decoded. Writing puts a 44-byte header in front of 16-bit values. The functions keep
 * no state between calls.
 */
#include "platform/voice/voice_file_helper.h"

#include <cmath>
#include <filesystem>

#include "core/logging/xlogger.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/device/device.h"

namespace waystone {
namespace {

uint32_t Little(const std::string& bytes, size_t at, int size) {
  if (at + static_cast<size_t>(size) > bytes.size())
    throw Error("the WAV data ends at {0} bytes, before the field at {1}", bytes.size(), at);
  uint32_t value = 0;
  // Goes from the highest byte down, so the bytes 40 1F give 0x1F40, which is 8000. The cast to
  // uint8_t keeps a byte of 0x80 or more from spreading its sign over the higher bits.
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

float Sample(const std::string& bytes, size_t at, int bitDepth) {
  switch (bitDepth) {
    case 8:
      // 8-bit WAV sound is unsigned, with silence at 128: 128 gives 0 and 255 gives 1.
      return (static_cast<float>(static_cast<uint8_t>(bytes[at])) - 128) / 127;
    case 16:
      return static_cast<float>(static_cast<int16_t>(Little(bytes, at, 2))) / 32767;
    case 24:
      // The shift moves the sample's sign bit to where int32_t has its own: the bytes 00 00 C0
      // become 0xC0000000, which scales to -0.5.
      return static_cast<float>(static_cast<int32_t>(Little(bytes, at, 3) << 8)) * 0x1p-31f;
    case 32:
      return static_cast<float>(static_cast<int32_t>(Little(bytes, at, 4))) * 0x1p-31f;
    default:
      throw Error("{0} bit depth is not supported.", bitDepth);
  }
}

bool IsBelow(const std::filesystem::path& path, const std::string& folder) {
  std::error_code error;
  const auto root = std::filesystem::weakly_canonical(folder, error);
  if (error) return false;
  const auto relative = path.lexically_relative(root);
  // Compares whole path components, so "/data/save2" is not below "/data/save": its relative path
  // is "../save2". An empty result means that no relative path exists, as between different roots.
  return !relative.empty() && *relative.begin() != "..";
}

void PutLittle(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Ref<AudioClip> VoiceFileHelper::FileToAudioClip(const std::string& path) {
  std::error_code error;
  const auto resolved = std::filesystem::weakly_canonical(path, error);
  if (error || !(IsBelow(resolved, Device::saveFolder) || IsBelow(resolved, Device::packageFolder))) {
    XLogger::WARNING("only files under the application's data folders are supported: " + path);
    return nullptr;
  }
  // Reads the resolved path that was checked, not the text that came in.
  return ByteToAudioClip(ReadFile(resolved));
}

Ref<AudioClip> VoiceFileHelper::ByteToAudioClip(const std::string& bytes) {
  const uint32_t fmtLength = Little(bytes, 16, 4);
  FormatCode(static_cast<int>(Little(bytes, 20, 2)));
  const auto channels = static_cast<int>(Little(bytes, 22, 2));
  const auto frequency = static_cast<int>(Little(bytes, 24, 4));
  const auto bitDepth = static_cast<int>(Little(bytes, 34, 2));
  // The format's fields begin at byte 20, and the next chunk's four-letter name stands between
  // them and its length: a format of 16 bytes puts that length at 40, one of 18 at 42.
  const size_t lengthAt = 24 + size_t{fmtLength};
  const uint32_t dataLength = Little(bytes, lengthAt, 4);
  if (bitDepth != 8 && bitDepth != 16 && bitDepth != 24 && bitDepth != 32)
    throw Error("{0} bit depth is not supported.", bitDepth);
  const size_t start = lengthAt + 4;
  if (start + dataLength > bytes.size())
    throw Error("the WAV data claims {0} bytes of sound, and holds {1}", dataLength, bytes.size() - start);
  const size_t width = static_cast<size_t>(bitDepth) / 8;
  // A remainder smaller than one sample is dropped, so 7 bytes at 16 bits give 3 values and the
  // loop stays within the claimed length.
  std::vector<float> values(dataLength / width);
  for (size_t i = 0; i < values.size(); ++i) values[i] = Sample(bytes, start + i * width, bitDepth);
  // The test for less than 1 must come first, since a remainder by 0 is undefined.
  if (channels < 1 || values.size() % static_cast<size_t>(channels) != 0)
    throw Error("the WAV data's {0} samples do not fill {1} channels", values.size(), channels);
  Ref<AudioClip> clip =
      AudioClip::Create("wav", static_cast<int>(values.size()) / channels, channels, frequency);
  clip->SetData(values, 0);
  return clip;
}

std::string VoiceFileHelper::AudioClipToByte(Handle<AudioClip> clip) {
  if (!clip) throw Error("there is no clip to write");
  std::vector<float> values(static_cast<size_t>(clip->samples()) * clip->channels());
  clip->GetData(values, 0);
  const auto dataLength = static_cast<uint32_t>(values.size() * 2);
  std::string bytes = "RIFF";
  // The RIFF length leaves out the first 8 bytes of the 44-byte header: 16000 bytes of sound give
  // 16036 here.
  PutLittle(bytes, dataLength + 36, 4);
  bytes += "WAVEfmt ";
  PutLittle(bytes, 16, 4);
  PutLittle(bytes, 1, 2);
  PutLittle(bytes, 1, 2);
  PutLittle(bytes, static_cast<uint32_t>(clip->frequency()), 4);
  PutLittle(bytes, static_cast<uint32_t>(clip->frequency() * 2), 4);
  PutLittle(bytes, 2, 2);
  PutLittle(bytes, 16, 2);
  bytes += "data";
  PutLittle(bytes, dataLength, 4);
  for (const float value : values) {
    // The negated range also refuses NaN, for which every comparison is false.
    if (!(value >= -1 && value <= 1)) throw Error("the sample {0} is outside -1..1", value);
    // Rounds to the nearest value, halves to the even one in the default rounding mode: 0.5 gives
    // 16383.5 and is stored as 16384.
    PutLittle(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::nearbyint(value * 32767))), 2);
  }
  XLogger::INFO(Format("bytes={0}", bytes.size()));
  return bytes;
}

// An unknown code is logged and gives an empty string; it does not throw.
std::string VoiceFileHelper::FormatCode(int code) {
  switch (code) {
    case 1:
      return "PCM";
    case 2:
      return "ADPCM";
    case 3:
      return "IEEE";
    case 7:
      return "μ-law";
    case 65534:
      return "WaveFormatExtensable";
    default:
      XLogger::INFO(Format("Unknown wav code format:{0}", code));
      return "";
  }
}

int VoiceFileHelper::BlockSize(int bitDepth) {
  switch (bitDepth) {
    case 8:
      return 1;
    case 16:
      return 2;
    case 32:
      return 4;
    default:
      throw Error("{0} bit depth is not supported.", bitDepth);
  }
}

}  // namespace waystone
