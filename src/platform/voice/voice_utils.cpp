/*
 * Prepares what goes to the voice server and converts sound and bytes. A query is built by
 * stripping each value, escaping it byte by byte, joining the pairs and signing the joined text. A
 * recording goes through WavPcm to the MP3 encoder in pieces and reaches the disk in one step at
 * the end. The sample conversions and the bzip2 pair stand alone, and no function here keeps state
 * between calls.
 */
#include "platform/voice/voice_utils.h"

#include <bzlib.h>

#include <cmath>
#include <fstream>

#include "engine/audio/mp3_encoder.h"
#include "engine/base/checked.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "platform/voice/wav_pcm.h"
#include "platform/web/web_sc_request.h"

namespace waystone {
namespace {

/// As the web requests read theirs: sound goes to the encoder this much at a time.
constexpr size_t c_CopyChunk = 16384;
// bzip2 counts this in units of 100,000 bytes, from 1 to 9, so blocks hold up to 900,000 bytes.
constexpr int c_Bzip2BlockSize = 9;

}  // namespace

bool VoiceUtils::isNumberChar(char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

// Works on single bytes, so a character of several bytes becomes several escapes: "é" in UTF-8
// gives "%C3%A9".
std::string VoiceUtils::UrlEncode(char byte) {
  return isNumberChar(byte) || PHPSpecialChar(byte) ? std::string(1, byte)
                                                    : Format("%{0:X2}", static_cast<uint8_t>(byte));
}

// Each removal goes over the whole text in turn, so one can bring a later one's text together.
std::string VoiceUtils::ReplaceSpecialCharExt(std::string_view text) {
  std::string result(text);
  // The order of this list shapes the result. "% 3D" loses its space first and then goes as "%3D",
  // but "%3%2FD" becomes "%3D" only after that removal has passed, and keeps it.
  for (const std::string_view removed : {"<", ">", " ", "=", "*", "%3D", "%3A", "%2F", "\n"})
    result = Replace(result, removed, "");
  return result;
}

std::string VoiceUtils::EscapeURLExt(std::string_view text) {
  std::string escaped;
  // Stripping must come before escaping: afterwards "%2F" would also match each escaped "/", and
  // those would be lost.
  for (const char byte : ValidUtf8(ReplaceSpecialCharExt(text))) escaped += UrlEncode(byte);
  return escaped;
}

std::string VoiceUtils::GenServiceMessageVoice(const WebParameters& dict) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : dict.entries) {
    const std::string escaped = EscapeURLExt(value.text);
    if (!escaped.empty()) pairs.push_back(key + "=" + escaped);
  }
  const std::string query = Join(pairs, "&");
  // The signature covers the text exactly as joined, so the order of entries and their escaping
  // are part of it. Values "1", "<>" and "x/y" under a, b and c sign "a=1&c=x%2Fy".
  return query + "&99=" + WebSCRequest::Signature(query);
}

void VoiceUtils::WaveToMP3(const std::string& wavPath, const std::string& mp3Path, int preset) {
  // The file's bytes outlive the call, as the views taken of them inside need.
  WaveToMP3Bytes(ReadFile(wavPath), mp3Path, preset);
}

void VoiceUtils::WaveToMP3Bytes(std::string_view wavBytes, const std::string& mp3Path, int preset) {
  const WavPcm wav = WavPcm::Read(wavBytes);
  // Other players' decoders learn the exact length from the info frame.
  Mp3Encoder encoder(wav.frequency, wav.channels, preset, Mp3Encoder::Header::InfoFrame);
  std::string mp3;
  std::vector<int16_t> values(c_CopyChunk / sizeof(int16_t));
  for (size_t at = 0; at < wav.data.size(); at += c_CopyChunk) {
    const std::string_view chunk = wav.data.substr(at, c_CopyChunk);
    // The last piece may be shorter: 20000 bytes come as 8192 values and then 1808. WavPcm leaves
    // an even number of bytes, so no value is split between pieces.
    values.resize(chunk.size() / sizeof(int16_t));
    for (size_t i = 0; i < values.size(); ++i)
      values[i] = static_cast<int16_t>(static_cast<uint8_t>(chunk[2 * i]) |
                                       static_cast<uint8_t>(chunk[2 * i + 1]) << 8);
    mp3 += encoder.Encode(values);
  }
  mp3 += encoder.Finish();
  // The info frame is filled in only after Finish has added the last of the sound. Nothing is
  // written before this point, so an encoding that throws leaves the file at mp3Path as it was.
  encoder.FillInfoFrame(mp3);
  ReplaceFile(mp3Path, mp3);
}

void VoiceUtils::ToShortArray(std::span<const float> floats, std::span<int16_t> shorts) {
  if (shorts.size() < floats.size()) throw Error("in: {0}, out: {1}", floats.size(), shorts.size());
  // Cuts toward zero where the WAV writer of VoiceFileHelper rounds: 0.5 gives 16383 here and
  // 16384 there.
  for (size_t i = 0; i < floats.size(); ++i) shorts[i] = Truncate<int16_t>(double{floats[i]} * 32767);
}

void VoiceUtils::ToFloatArray(std::span<const int16_t> shorts, std::span<float> floats, int length) {
  if (length < 0 || shorts.size() < static_cast<size_t>(length) ||
      floats.size() < static_cast<size_t>(length))
    throw Error("in: {0}, out: {1}, length: {2}", shorts.size(), floats.size(), length);
  for (size_t i = 0; i < static_cast<size_t>(length); ++i) floats[i] = shorts[i] / 32767.0f;
}

std::string VoiceUtils::CompressByteToByte(std::string_view bytes) {
  // The library's own bound: 1 % and 600 bytes more than the input.
  std::string compressed(bytes.size() + bytes.size() / 100 + 601, '\0');
  auto length = static_cast<unsigned>(compressed.size());
  // Half the 32-bit range leaves room for the bound's extra bytes, so both sizes fit the library's
  // unsigned lengths.
  if (bytes.size() > UINT32_MAX / 2) throw Error("{0} bytes are too many to compress at once", bytes.size());
  // `length` goes in as the room available and comes back as the bytes used, to which the result
  // is then cut.
  const int result = BZ2_bzBuffToBuffCompress(compressed.data(), &length, const_cast<char*>(bytes.data()),
                                              static_cast<unsigned>(bytes.size()), c_Bzip2BlockSize, 0, 0);
  if (result != BZ_OK) throw Error("bzip2 compression failed with {0}", result);
  compressed.resize(length);
  return compressed;
}

std::string VoiceUtils::DecompressByteToByte(std::string_view bytes) {
  if (bytes.empty()) throw Error("there is no bzip2 stream in no bytes");
  bz_stream stream{};
  if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) throw Error("bzip2 cannot start");
  std::string result;
  // The output piece is as large as the input, and never empty because empty input was refused
  // above; with no room for output the loop could not advance.
  std::string chunk(bytes.size(), '\0');
  stream.next_in = const_cast<char*>(bytes.data());
  stream.avail_in = static_cast<unsigned>(std::min<size_t>(bytes.size(), UINT32_MAX));
  int status = BZ_OK;
  while (status == BZ_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<unsigned>(chunk.size());
    status = BZ2_bzDecompress(&stream);
    result.append(chunk.data(), chunk.size() - stream.avail_out);
    // Input used up with room still left means that the stream wants bytes that are not there. A
    // full piece is different: more output may be waiting, so the loop goes round again.
    if (status == BZ_OK && stream.avail_in == 0 && stream.avail_out != 0) status = BZ_UNEXPECTED_EOF;
  }
  // Frees the library's state before a bad status throws.
  BZ2_bzDecompressEnd(&stream);
  if (status != BZ_STREAM_END) throw Error("the bzip2 stream is damaged or cut short ({0})", status);
  return result;
}

}  // namespace waystone
