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

Routine DownVoiceRoutine(std::shared_ptr<WebRequest> request, VoiceChatManager::OnBytes onBytes) {
  co_await request->Send();
  // Aborted for a newer download: it hands on nothing, whatever came.
  if (VoicePhpManager::downVoice != request) {
    if (onBytes) onBytes(std::nullopt);
    co_return;
  }
  VoicePhpManager::downVoice = nullptr;
  if (LoggedFailure(*request) || !onBytes) co_return;
  const bool finished = request->error().empty();
  const std::string& bytes = request->bytes();
  XLogger::INFO(Format("下载语音结果：{0}          字节长度：{1}", finished, bytes.size()));
  if (finished && !bytes.empty()) co_return onBytes(bytes);
  XLogger::ERROR(Format("DownVoice isDone : {0}", finished));
  XLogger::ERROR(Format("DownVoice data : {0} bytes", bytes.size()));
  XLogger::ERROR("DownVoice text : " + request->text());
  onBytes(std::nullopt);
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
  if (const auto earlier = std::exchange(downVoice, nullptr)) earlier->Abort();
  const std::string url = DownUrl() + "?" + query;
  XLogger::INFO(url);
  downVoice = WebRequest::Get(url);
  downVoice->SetRequestHeader("Content-Type", c_Octets);
  TimerManager::AddRoutine(DownVoiceRoutine(downVoice, std::move(onBytes)));
}

void VoicePhpManager::DownLoadVoiceDict(const WebParameters& dict, VoiceChatManager::OnBytes onBytes) {
  DownLoadVoice(VoiceUtils::GenServiceMessageVoice(dict), std::move(onBytes));
}

}  // namespace waystone
