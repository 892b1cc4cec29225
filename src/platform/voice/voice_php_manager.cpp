#include <filesystem>

#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/timers/timer_manager.h"
#include "engine/web/web_request.h"
#include "platform/voice/voice_chat_manager.h"
#include "platform/voice/voice_utils.h"

namespace waystone {
namespace {

constexpr int c_NotFound = 404;
constexpr const char* c_Octets = "application/octet-stream";

std::string VoiceServer() {
  const std::string& url = XConfig::Required().m_VoiceUrl;
  if (url.empty()) throw Error("no voice server is configured");
  return url;
}

/// Logs a transport error or a 404; true for either. Any other status goes on with its body: an
/// upload's reply carries the server's own code.
bool LoggedFailure(const WebRequest& request) {
  if (request.isNetworkError()) {
    XLogger::ERROR("error" + request.error());
    return true;
  }
  if (request.responseCode() == c_NotFound) {
    XLogger::ERROR("error 404 :\n" + request.text());
    return true;
  }
  return false;
}

Routine PostVoiceRoutine(std::shared_ptr<WebRequest> request, VoiceChatManager::OnText onReply) {
  co_await request->Send();
  if (LoggedFailure(*request) || !onReply) co_return;
  const std::string text = request->text();
  XLogger::INFO("PostVoice response text \n " + text);
  if (!text.empty()) onReply(text);
}

/// False when the download is to hand on nothing: a newer one took its place, or it was too long.
/// A transport error and a 404 are only logged, and hand on nothing either.
bool IsToBeHandedOn(const std::shared_ptr<WebRequest>& request) {
  if (VoicePhpManager::downVoice != request) return false;
  VoicePhpManager::downVoice = nullptr;
  if (request->isTooLong()) XLogger::ERROR(request->error());
  return !request->isTooLong();
}

/// Logs what came; true when it is a voice to hand on.
bool IsVoice(const WebRequest& request) {
  const bool finished = request.error().empty();
  const int64_t bytes = request.downloadedBytes();
  XLogger::INFO(Format("下载语音结果：{0}          字节长度：{1}", finished, bytes));
  if (finished && bytes > 0) return true;
  XLogger::ERROR(Format("DownVoice isDone : {0}", finished));
  XLogger::ERROR(Format("DownVoice data : {0} bytes", bytes));
  XLogger::ERROR("DownVoice text : " + request.text());
  return false;
}

Routine DownVoiceRoutine(std::shared_ptr<WebRequest> request, VoiceChatManager::OnBytes onBytes) {
  co_await request->Send();
  if (!IsToBeHandedOn(request)) {
    if (onBytes) onBytes(std::nullopt);
    co_return;
  }
  if (LoggedFailure(*request) || !onBytes) co_return;
  onBytes(IsVoice(*request) ? std::optional(request->bytes()) : std::nullopt);
}

Routine SaveVoiceRoutine(std::shared_ptr<WebRequest> request, VoicePhpManager::OnSaved onSaved) {
  co_await request->Send();
  if (!IsToBeHandedOn(request)) {
    if (onSaved) onSaved(false);
    co_return;
  }
  if (LoggedFailure(*request) || !onSaved) co_return;
  onSaved(IsVoice(*request) && request->replacedFile());
}

/// The download in flight gives way to this one.
std::shared_ptr<WebRequest> StartDownload(const std::string& query) {
  if (const auto earlier = std::exchange(VoicePhpManager::downVoice, nullptr)) earlier->Abort();
  const std::string url = VoicePhpManager::DownUrl() + "?" + query;
  XLogger::INFO(url);
  VoicePhpManager::downVoice = WebRequest::Get(url);
  VoicePhpManager::downVoice->SetRequestHeader("Content-Type", c_Octets);
  VoicePhpManager::downVoice->set_maxBytes(VoicePhpManager::c_MaxVoiceBytes);
  return VoicePhpManager::downVoice;
}

}  // namespace

std::string VoicePhpManager::UpUrl() { return VoiceServer() + "/sy_voice/upVoice.php"; }
std::string VoicePhpManager::DownUrl() { return VoiceServer() + "/sy_voice/downVoice.php"; }

void VoicePhpManager::SendVoice(const std::string& query, VoiceChatManager::OnText onReply,
                                std::string bytes) {
  const std::string url = UpUrl() + "?" + query;
  XLogger::INFO("PostVoice:" + url);
  const auto request = WebRequest::Post(url, std::move(bytes), c_Octets);
  TimerManager::AddRoutine(PostVoiceRoutine(request, std::move(onReply)));
}

void VoicePhpManager::SendVoiceDict(const WebParameters& dict, VoiceChatManager::OnText onReply,
                                    std::string bytes) {
  SendVoice(VoiceUtils::GenServiceMessageVoice(dict), std::move(onReply), std::move(bytes));
}

void VoicePhpManager::DownLoadVoice(const std::string& query, VoiceChatManager::OnBytes onBytes) {
  TimerManager::AddRoutine(DownVoiceRoutine(StartDownload(query), std::move(onBytes)));
}

// An empty answer leaves the file that was there: it is no voice.
void VoicePhpManager::DownLoadVoiceTo(const std::string& query, const std::string& file, OnSaved onSaved) {
  const std::shared_ptr<WebRequest> request = StartDownload(query);
  request->SaveTo(file,
                  [](const std::filesystem::path& saved) { return std::filesystem::file_size(saved) > 0; });
  TimerManager::AddRoutine(SaveVoiceRoutine(request, std::move(onSaved)));
}

void VoicePhpManager::DownLoadVoiceDict(const WebParameters& dict, VoiceChatManager::OnBytes onBytes) {
  DownLoadVoice(VoiceUtils::GenServiceMessageVoice(dict), std::move(onBytes));
}

}  // namespace waystone
