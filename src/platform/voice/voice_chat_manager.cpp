/*
 * Takes a voice message from the microphone to the server and back to the speaker. On the way out,
 * StopRecord ends the recording, encodes it as WAV and then MP3, and uploads it with a signed
 * query; the reply ends in one of the two upload callbacks or in the log. On the way in, DownVoice
 * fetches a message into one fixed file and PlaySaved plays it. loginSdk must come first, because
 * it sets the file paths, the identity used in the query and the recording rate.
 */
#include "platform/voice/voice_chat_manager.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

#include "core/logging/xlogger.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/device/device.h"
#include "engine/objects/time.h"
#include "platform/device/xmobile_utility.h"
#include "platform/voice/runtime_record_manager.h"
#include "platform/voice/runtime_voice_manager.h"
#include "platform/voice/voice_utils.h"
#include "platform/web/web_sc_request.h"

namespace waystone {
namespace {

constexpr const char* c_OsCode = "2";
constexpr const char* c_Project = "shouyou";
/// 100-nanosecond intervals from 1601 to 1970.
constexpr int64_t c_FileTimeAtUnixEpoch = 116'444'736'000'000'000;

// The system clock counts from 1970, so the offset moves it to 1601: one second after the start of
// 1970 gives 116444736010000000.
std::string WindowsFileTime() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto now = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return std::to_string(now.count() + c_FileTimeAtUnixEpoch);
}

/// "{0}" and the like; a placeholder past the values gives the empty text, "{{" and "}}" a brace.
std::string FillFormat(std::string_view format, const std::vector<std::string>& values) {
  std::string filled;
  for (size_t at = 0; at < format.size(); ++at) {
    const char c = format[at];
    // Doubled braces are handled before placeholders, so "{{0}}" gives the text "{0}" and not the
    // first value.
    if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
      filled += c;
      ++at;
      continue;
    }
    const size_t close = c == '{' ? format.find('}', at) : std::string_view::npos;
    const std::string_view inside =
        close == std::string_view::npos ? "" : format.substr(at + 1, close - at - 1);
    // Only one to four digits count as an index, which keeps stoul from overflowing. Anything
    // else, such as "{}" or "{name}", is copied as it stands, beginning with this brace.
    if (inside.empty() || inside.size() > 4 ||
        !std::ranges::all_of(inside, [](char d) { return d >= '0' && d <= '9'; })) {
      filled += c;
      continue;
    }
    const size_t index = std::stoul(std::string(inside));
    // An inserted value is not scanned again, so a player's name that contains "{1}" stays as it
    // is. With one value "x", "a={0}&b={1}" gives "a=x&b=".
    if (index < values.size()) filled += values[index];
    at = close;
  }
  return filled;
}

/// What would steer the query, or cannot stand in a URL, is escaped; the rest goes as it is.
std::string WireValue(std::string_view value) {
  constexpr std::string_view c_Steering = "&#%+\"<>\\^`{|}";
  std::string wire;
  for (const char byte : value) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and would
    // compare as small codes. Escaping goes byte by byte, so "A&B 50%" becomes "A%26B%2050%25" and
    // a UTF-8 letter of two bytes becomes two escapes.
    const auto code = static_cast<uint8_t>(byte);
    const bool escaped = code <= 0x20 || code >= 0x7F || c_Steering.find(byte) != c_Steering.npos;
    wire += escaped ? Format("%{0:X2}", code) : std::string(1, byte);
  }
  return wire;
}

/// As the server sends them: a text as it is, a number as its digits, a boolean as "True"/"False".
std::string TextForm(const Json& value) {
  // Text comes first because dump would put quotes around it. The number 1 and the text "1" both
  // give "1", so a reply may carry its code either way.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return "";
  return value.dump();
}

// Arrays, numbers and plain texts are valid JSON too, but the callers look up members by key, so
// they are refused here with the caller's name in the error.
Json ParseObject(const std::string& text, std::string_view what) {
  Json json = ParseJson(text);
  if (!json.is_object()) throw Error("{0} takes a JSON object", what);
  return json;
}

WebParameters Dictionary(const std::string& json, std::string_view what) {
  // Named, so that it outlives the loop: a range over a member of a temporary would not.
  const Json object = ParseObject(json, what);
  WebParameters dict;
  for (const auto& [key, value] : object.items())
    dict.entries.emplace(key, WebParameters::Value(TextForm(value)));
  return dict;
}

// A missing key and a null both give the empty text, so an incomplete identity is accepted.
std::string MemberText(const Json& object, const char* key) {
  return object.contains(key) ? TextForm(object.at(key)) : "";
}

}  // namespace

VoiceChatManager& VoiceChatManager::instance() {
  static VoiceChatManager instance;
  return instance;
}

void VoiceChatManager::loginSdk(const std::string& jsonStr, int frequency) {
  // Parsed before anything is assigned, so text that is not an object leaves the earlier paths and
  // identity in place.
  const Json identity = ParseObject(jsonStr, "loginSdk");
  m_LocalRecordPath = Device::saveFolder + "/recording.wav";
  m_LocalMp3Path = Device::saveFolder + "/recording.mp3";
  m_DownFilePath = Device::saveFolder + "/download.mp3";
  m_strPlayerId = MemberText(identity, "player_id");
  m_strPlayerName = MemberText(identity, "player_name");
  m_strServerId = MemberText(identity, "server_id");
  if (!Device::microphoneAuthorized) {
    XLogger::INFO("init RequestUserAuthorization");
    Device::RequestMicrophoneAuthorization();
  }
  // This throws for a rate of 0 or less, and by then the new paths and identity are already set.
  RuntimeRecordManager::Instance().SetRecordFrequency(frequency);
}

int VoiceChatManager::RequestPermissions() {
  return XMobileUtility::RequestPermission(XMobileUtility::c_AudioPermission);
}

void VoiceChatManager::StartRecord() {
  if (!Device::microphoneAuthorized) Device::RequestMicrophoneAuthorization();
  // Tested again because the request may not have led to a grant yet. Without one nothing is
  // recorded, and a later StopRecord that wants an upload reports "100".
  if (Device::microphoneAuthorized) RuntimeRecordManager::Instance().StartRecord();
}

// True means only that the upload was handed over; whether the server accepted it comes later
// through the callbacks. A recording dropped with isUpload false is still ended, but neither
// encoded nor reported.
bool VoiceChatManager::StopRecord(bool isUpload) {
  RuntimeRecordManager& recorder = RuntimeRecordManager::Instance();
  const auto [samples, clip] = recorder.StopRecord();
  if (!isUpload) return false;
  if (!clip) {
    Fail("100");
    return false;
  }
  const std::string query = CreateUpUrlParam();
  // Without a new file, the one on disk is an earlier message's: nothing goes out.
  if (!Encode(clip, samples)) {
    Fail("100");
    return false;
  }
  // 24000 samples at 8000 hertz are 3 seconds. The value is copied into the reply handler, because
  // the item it builds needs the length and the server's reply is not asked for it.
  const float seconds = static_cast<float>(samples) / static_cast<float>(recorder.GetRecordFrequency());
  UpLoadVoice(
      query, [this, seconds](const std::string& text) { OnUploadReply(text, seconds); },
      ReadFile(m_LocalMp3Path));
  return true;
}

// The order matters, since the MP3 is made from the WAV file just written. An Error from either
// step becomes false, so the caller can report it instead of letting it escape.
bool VoiceChatManager::Encode(const Ref<AudioClip>& clip, int samples) const {
  try {
    RuntimeRecordManager::SaveToWav(clip, m_LocalRecordPath, samples);
    VoiceUtils::WaveToMP3(m_LocalRecordPath, m_LocalMp3Path, VoiceUtils::c_VoicePreset);
    return true;
  } catch (const Error& error) {
    XLogger::ERROR(error.what());
    XLogger::ERROR("  at VoiceChatManager.StopRecord, making the message from the recording");
    return false;
  }
}

// A reply needs a "code", and a voiceId only when that code is 1; any other code goes to the
// failure callback. A reply that cannot be read is logged and calls neither callback. The same
// catch also covers an Error thrown by the callbacks themselves.
void VoiceChatManager::OnUploadReply(const std::string& text, float seconds) const {
  try {
    const Json reply = ParseObject(text, "the voice server's reply");
    if (!reply.contains("code")) throw Error("the reply has no \"code\"");
    const std::string code = TextForm(reply.at("code"));
    if (code != "1") return Fail(code);
    if (!reply.contains("voiceId")) throw Error("the reply has no \"voiceId\"");
    if (m_OnUploadFinish)
      m_OnUploadFinish(VoiceItem{"This is Voice", TextForm(reply.at("voiceId")), seconds});
  } catch (const Error& error) {
    XLogger::ERROR(std::string("UpLoadVoice Exception : ") + error.what());
  }
}

// Three codes originate here: "100" when there is no message to send, "101" for a repeated
// download and "102" for a failed one. Others are passed on from the server.
void VoiceChatManager::Fail(const std::string& code) const {
  if (m_OnUploadFailed) m_OnUploadFailed(code);
}

// The signature is over the values as they are; on the wire they are escaped where they would
// otherwise steer the query, and the server reads them back to the same text.
std::string VoiceChatManager::CreateUpUrlParam() const {
  // The order fixes which placeholder of sf each value fills, from {0} for the system code to {5}
  // for the time. The list is built once so that the query and its signature contain the same
  // time.
  const std::vector<std::string> values{c_OsCode,  m_strPlayerId, m_strPlayerName,
                                        c_Project, m_strServerId, WindowsFileTime()};
  std::vector<std::string> wire;
  for (const std::string& value : values) wire.push_back(WireValue(value));
  return FillFormat(sf, wire) + "&sign=" + WebSCRequest::Signature(FillFormat(sf, values));
}

// The id "a&b" is sent as "voiceId=a%26b", while the signature is taken over "voiceId=a&b".
std::string VoiceChatManager::CreateDownUrlParam(const std::string& id) {
  return "voiceId=" + WireValue(id) + "&sign=" + WebSCRequest::Signature("voiceId=" + id);
}

void VoiceChatManager::UpLoadVoice(const std::string& query, OnText onReply, std::string bytes) {
  VoicePhpManager::SendVoice(query, std::move(onReply), std::move(bytes));
}

void VoiceChatManager::UpLoadVoiceJson(const std::string& json, OnText onReply, std::string bytes) {
  // Text that is not a JSON object throws here, before anything is sent, and onReply is then not
  // called.
  VoicePhpManager::SendVoiceDict(Dictionary(json, "UpLoadVoiceJson"), std::move(onReply), std::move(bytes));
}

void VoiceChatManager::DownVoice(const std::string& fileId, float voiceSec) {
  // After a request at 10.0 seconds, the same id is refused at 11.0 and accepted at 11.5, while
  // another id goes through at once. A refused call does not restart the second.
  if (Time::time() - m_CurrentTime <= 1 && fileId == m_CurrentVoiceId) {
    XLogger::INFO("only down one voice in 1s");
    return Fail("101");
  }
  // Noted before the download begins, so a repeat is refused even while the first is still under
  // way.
  m_CurrentTime = Time::time();
  m_CurrentVoiceId = fileId;
  VoicePhpManager::DownLoadVoiceTo(
      CreateDownUrlParam(fileId), m_DownFilePath,
      [this, fileId, voiceSec](bool saved) { PlaySaved(fileId, voiceSec, saved); });
}

void VoiceChatManager::DownLoadVoice(const std::string& query, OnBytes onBytes) {
  VoicePhpManager::DownLoadVoice(query, std::move(onBytes));
}

void VoiceChatManager::DownLoadVoiceJson(const std::string& json, OnBytes onBytes) {
  VoicePhpManager::DownLoadVoiceDict(Dictionary(json, "DownLoadVoiceJson"), std::move(onBytes));
}

// The id serves only the log; the sound comes from the fixed download file.
void VoiceChatManager::PlaySaved(const std::string& fileId, float voiceSec, bool saved) {
  if (!saved) {
    XLogger::ERROR("down voice failed : " + fileId);
    return Fail("102");
  }
  PlayVoice(voiceSec);
}

// Plays whatever the download file holds, so the last message can be heard again without fetching
// it.
void VoiceChatManager::PlayVoice(float voiceSec) {
  RuntimeRecordManager::Instance().PlayRecord(m_DownFilePath, voiceSec);
}

void VoiceChatManager::StopVoice() {
  if (const Handle<RuntimeVoiceManager> voice = RuntimeVoiceManager::instance()) voice->StopVoice();
}

// The value ends up as the playback volume, not as a recording level, and is clamped to 1..5 at
// the next play.
void VoiceChatManager::SetMicVolume(float vol) {
  XLogger::INFO("Set Audio Volume");
  if (const Handle<RuntimeVoiceManager> voice = RuntimeVoiceManager::instance()) voice->SetAudioVolume(vol);
}

// The callback passes through the recorder to the player, where it replaces the previous one and
// serves every later completion.
void VoiceChatManager::SetPlayComplete(Callback<void()> callback) {
  RuntimeRecordManager::Instance().SetPlayCompelete(std::move(callback));
}

}  // namespace waystone
