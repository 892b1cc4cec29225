/*
 * Publishes the voice classes to the reflection registry, tying each text name to a C++ member.
 * Callers normally go through VoiceChatManager, which drives the recorder and the player, and
 * those two are registered as well for direct use. Most entries bind a member as it is. The two
 * array conversions go through lambdas instead, because their C++ forms fill a buffer the caller
 * owns, while the registered forms take a length and return a new array. Those lambdas check the
 * length before they allocate.
 */
#include "engine/reflect/describe.h"
#include "platform/voice/runtime_record_manager.h"
#include "platform/voice/runtime_voice_manager.h"
#include "platform/voice/voice_chat_manager.h"
#include "platform/voice/voice_file_helper.h"
#include "platform/voice/voice_utils.h"

namespace waystone {
namespace {

// More than two hours of sound at the voice rate: a longer output is a mistake, not a message.
constexpr int c_MaxOutputSamples = 1 << 26;

// The range test has to come before the cast, since -1 as a size_t would ask for an enormous
// buffer. 67108864 samples still pass and one more throws; as 16-bit samples the largest buffer
// takes 128 MiB.
size_t OutputLength(int length) {
  if (length < 0 || length > c_MaxOutputSamples)
    throw Error("a voice buffer cannot hold {0} samples", length);
  return static_cast<size_t>(length);
}

}  // namespace

// The text in each entry is the name that gets looked up, and it may differ from the C++ name. A
// C++ member can be renamed freely as long as its text stays.
BINDINGS(Voice) {
  using V = VoiceChatManager;
  // The item handed to m_OnUploadFinish: OnUploadReply fills content with a fixed text, fid with
  // the server's voiceId and second with the recorded length.
  registry.Class<V::VoiceItem>("VoiceChatManager.VoiceItem")
      .Field("content", &V::VoiceItem::content)
      .Field("fid", &V::VoiceItem::fid)
      .Field("second", &V::VoiceItem::second);

  // The two upload callbacks are writable because results come back only through them. The three
  // paths are read-only: loginSdk derives them from the save folder, and recording, encoding and
  // downloading must agree on them. The static field sf is the format of the upload query, with
  // {0} to {5} filled by CreateUpUrlParam.
  registry.Class<V>("VoiceChatManager")
      .StaticProperty("instance", &V::instance)
      .StaticField("sf", &V::sf)
      .Field("m_OnUploadFinish", &V::m_OnUploadFinish)
      .Field("m_OnUploadFailed", &V::m_OnUploadFailed)
      .Field("m_CurrentVoiceId", &V::m_CurrentVoiceId)
      .Field("m_LocalRecordPath", &V::m_LocalRecordPath, ReadOnly)
      .Field("m_LocalMp3Path", &V::m_LocalMp3Path, ReadOnly)
      .Field("m_DownFilePath", &V::m_DownFilePath, ReadOnly)
      .Method("loginSdk", &V::loginSdk)
      .Method("RequestPermissions", &V::RequestPermissions, Outward)
      .Method("StartRecord", &V::StartRecord, Outward)
      .Method("StopRecord", &V::StopRecord, Outward)
      .Method("CreateUpUrlParam", &V::CreateUpUrlParam)
      .Static("CreateDownUrlParam", &V::CreateDownUrlParam)
      .Static("UpLoadVoice", &V::UpLoadVoice, Outward)
      .Static("UpLoadVoiceJson", &V::UpLoadVoiceJson, Outward)
      .Method("DownVoice", &V::DownVoice, Outward)
      .Static("DownLoadVoice", &V::DownLoadVoice, Outward)
      .Static("DownLoadVoiceJson", &V::DownLoadVoiceJson, Outward)
      .Method("PlayVoice", &V::PlayVoice)
      .Method("StopVoice", &V::StopVoice)
      .Method("SetMicVolume", &V::SetMicVolume)
      .Method("SetHold", &V::SetHold)
      .Method("SetErrHold", &V::SetErrHold)
      .Method("SetPlayComplete", &V::SetPlayComplete)
      .Method("OnApplicationPause", &V::OnApplicationPause)
      .Method("SetSpeakerVolume", &V::SetSpeakerVolume)
      .Method("SetMaxMessageLength", &V::SetMaxMessageLength);

  using R = RuntimeRecordManager;
  // Frequency is read-only here so that changes go through SetRecordFrequency, which refuses 0 and
  // less. The clip is given out as a Handle through a getter, so the recorder's own Ref cannot be
  // replaced from outside. PlayRecord is registered twice, once for a path and once for a clip.
  registry.Class<R>("RuntimeRecordManager")
      .StaticProperty("Instance", &R::Instance)
      .Field("deviceName", &R::deviceName)
      .Field("IsRecording", &R::IsRecording, ReadOnly)
      .Field("maxLength", &R::maxLength, ReadOnly)
      .Field("Frequency", &R::Frequency, ReadOnly)
      .Property("audioClip", [](const R& r) { return Handle<AudioClip>(r.audioClip); })
      .Method("GetDevice", &R::GetDevice)
      .Method("SetRecordFrequency", &R::SetRecordFrequency)
      .Method("GetRecordFrequency", &R::GetRecordFrequency)
      .Method("StartRecord", &R::StartRecord, Outward)
      .Method("StopRecord", &R::StopRecord, Outward)
      .Static("SaveToWav", &R::SaveToWav, Outward)
      .Static("ReadAudioClip", &R::ReadAudioClip)
      .Method("PlayRecord", &R::PlayRecord)
      .Method("PlayRecord", &R::PlayRecordClip)
      .Method("SetPlayCompelete", &R::SetPlayCompelete);

  // A read of m_Volume can show a value outside 1..5, because SetAudioVolume stores what it is
  // given and only PlayVoice clamps it: after setting 9 it reads 9, and after the next play 5.
  registry.Class<RuntimeVoiceManager, Component>("RuntimeVoiceManager")
      .StaticProperty("instance", &RuntimeVoiceManager::instance)
      .Field("m_Volume", &RuntimeVoiceManager::m_Volume, ReadOnly)
      .Method("PlayVoice", &RuntimeVoiceManager::PlayVoice)
      .Method("StopVoice", &RuntimeVoiceManager::StopVoice)
      .Method("SetAudioVolume", &RuntimeVoiceManager::SetAudioVolume)
      .Method("SetPlayComplete", &RuntimeVoiceManager::SetPlayComplete);

  registry.Class<VoiceUtils>("VoiceUtils")
      .Static("WaveToMP3", &VoiceUtils::WaveToMP3, Outward)
      .Static("ToShortArray",
              [](const std::vector<float>& floats, int length) {
                // Too short an output fails before anything is made for it.
                if (length < 0 || static_cast<size_t>(length) < floats.size())
                  throw Error("in: {0}, out: {1}", floats.size(), length);
                // The check above bounds the length only from below, so OutputLength has to supply
                // the upper limit. The output may be longer than the input: 3 floats with length 5
                // give 5 shorts, of which the last two start out as 0.
                std::vector<int16_t> shorts(OutputLength(length));
                VoiceUtils::ToShortArray(floats, shorts);
                return shorts;
              })
      .Static("ToFloatArray",
              [](const std::vector<int16_t>& shorts, int length) {
                // A length past the input fails before its output is made.
                if (length < 0 || static_cast<size_t>(length) > shorts.size())
                  VoiceUtils::ToFloatArray(shorts, {}, length);
                // No OutputLength is needed here: a length that passed the check is at most the
                // input's size, so the input itself bounds the allocation. 5 shorts with length 3
                // give 3 floats.
                std::vector<float> floats(static_cast<size_t>(length));
                VoiceUtils::ToFloatArray(shorts, floats, length);
                return floats;
              })
      .Static("CompressByteToByte", &VoiceUtils::CompressByteToByte)
      .Static("DecompressByteToByte", &VoiceUtils::DecompressByteToByte);

  registry.Class<VoiceFileHelper>("VoiceFileHelper")
      .Static("FileToAudioClip", &VoiceFileHelper::FileToAudioClip)
      .Static("ByteToAudioClip", &VoiceFileHelper::ByteToAudioClip)
      .Static("AudioClipToByte", &VoiceFileHelper::AudioClipToByte)
      .Static("FormatCode", &VoiceFileHelper::FormatCode)
      .Static("BytesPerSample", &VoiceFileHelper::BytesPerSample)
      .Static("BlockSize", &VoiceFileHelper::BlockSize);
}

}  // namespace waystone
