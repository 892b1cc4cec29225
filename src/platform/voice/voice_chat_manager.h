#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/reflect/callback.h"
#include "platform/web/web_parameters.h"

namespace waystone {

/// The voice messages that scripts send and play: records the microphone, uploads the recording as
/// MP3 to the voice server, which answers with its id, and downloads and plays a message by id.
/// Results come through the callbacks that scripts set; a transport failure is only logged. Main
/// thread only; `loginSdk` comes first.
///
///     voice:loginSdk('{"player_id": 7, "player_name": "Ann", "server_id": 1}', 8000)
///     voice:SetHold(function(item) send(item.fid, item.second) end)
///     voice:StartRecord()  ...  voice:StopRecord(true)
class VoiceChatManager {
 public:
  struct VoiceItem {
    std::string content = "This is Voice";
    std::string fid;
    float second = 0;
  };
  using OnBytes = Callback<void(std::optional<std::string>)>;
  using OnText = Callback<void(const std::string&)>;

  /// The default upload format; scripts may set another, whose surplus placeholders stay empty.
  static constexpr const char* c_DefaultFormat =
      "osCode={0}&playerId={1}&playerName={2}&project={3}&serverId={4}&time={5}";

  static VoiceChatManager& instance();

  /// Throws for text that is no JSON object, and for a rate of 0 or less.
  void loginSdk(const std::string& jsonStr, int frequency);
  int RequestPermissions();
  void StartRecord();
  /// True when an upload was started.
  bool StopRecord(bool isUpload);

  /// The signed queries of an upload now, and of a download of that id.
  std::string CreateUpUrlParam() const;
  static std::string CreateDownUrlParam(const std::string& id);

  static void UpLoadVoice(const std::string& query, OnText onReply, std::string bytes);
  /// Throws for text that is no JSON object.
  static void UpLoadVoiceJson(const std::string& json, OnText onReply, std::string bytes);
  void DownVoice(const std::string& fileId, float voiceSec);
  static void DownLoadVoice(const std::string& query, OnBytes onBytes);
  static void DownLoadVoiceJson(const std::string& json, OnBytes onBytes);

  void PlayVoice(float voiceSec);
  void StopVoice();
  void SetMicVolume(float vol);
  void SetHold(Callback<void(const VoiceItem&)> callback) { m_OnUploadFinish = std::move(callback); }
  void SetErrHold(OnText callback) { m_OnUploadFailed = std::move(callback); }
  void SetPlayComplete(Callback<void()> callback);
  // Kept for scripts written for other platforms; they do nothing here.
  void OnApplicationPause(bool /*paused*/) {}
  void SetSpeakerVolume(int /*volume*/) {}
  void SetMaxMessageLength(int /*length*/) {}

  std::string m_LocalRecordPath;
  std::string m_LocalMp3Path;
  std::string m_DownFilePath;
  Callback<void(const VoiceItem&)> m_OnUploadFinish;
  OnText m_OnUploadFailed;
  std::string m_strPlayerId;
  std::string m_strPlayerName;
  std::string m_strServerId;
  static inline std::string sf = c_DefaultFormat;
  std::string m_CurrentVoiceId;
  float m_CurrentTime = 0;

 private:
  VoiceChatManager() = default;

  void Fail(const std::string& code) const;
  /// False when the WAV or the MP3 could not be made; both failures are logged.
  bool Encode(const Ref<AudioClip>& clip, int samples) const;
  void OnUploadReply(const std::string& text, float seconds) const;
  void PlaySaved(const std::string& fileId, float voiceSec, bool saved);
};

/// The two transfers with the voice server. At most one download is in flight: a new one aborts
/// the one before, which then hands on nothing. Main thread only.
class VoicePhpManager {
 public:
  /// A voice message longer than this is refused as it comes, and reported as one that brought
  /// nothing; a message of the longest recording takes some 40 KB.
  static constexpr int64_t c_MaxVoiceBytes = 16 << 20;

  static std::string UpUrl();
  static std::string DownUrl();

  static void SendVoice(const std::string& query, VoiceChatManager::OnText onReply, std::string bytes);
  static void SendVoiceDict(const WebParameters& dict, VoiceChatManager::OnText onReply, std::string bytes);
  static void DownLoadVoice(const std::string& query, VoiceChatManager::OnBytes onBytes);
  /// Whether the voice took the place of `file`.
  using OnSaved = Callback<void(bool)>;
  /// The voice goes to `file` as it comes, and replaces it once whole; `onSaved` hears as `onBytes` would.
  static void DownLoadVoiceTo(const std::string& query, const std::string& file, OnSaved onSaved);
  static void DownLoadVoiceDict(const WebParameters& dict, VoiceChatManager::OnBytes onBytes);

  static inline std::shared_ptr<class WebRequest> downVoice;
};

}  // namespace waystone
