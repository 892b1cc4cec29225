/*
 * Sends the web requests and brings their answers to the callbacks. Each operation builds its
 * address and body, then packs the request, the kind of reply, both callbacks and the time-out
 * into an Exchange for Start. Start adds a routine that sends the request, looks at it once a
 * frame and ends in Deliver or in onError. Deliver decodes the body by the kind of reply, so a new
 * operation mostly has to choose the right kind.
 */
#include "platform/web/web_sc_request.h"

#include <chrono>

#include "core/config/xconfig.h"
#include "core/timers/timer_manager.h"
#include "engine/device/device.h"
#include "platform/web/web_text.h"

namespace waystone {
namespace {

std::shared_ptr<WebRequest> PostJson(std::string url, std::string_view content) {
  return WebRequest::Post(std::move(url), std::string(content), "application/json");
}

// The header is lower-cased before the search, so "text/html; Charset=\"GBK\"; x" yields gbk.
// Without a named set, or when the conversion fails, the request's own text is used.
std::string InItsCharset(const WebRequest& request) {
  constexpr std::string_view c_Key = "charset=";
  const std::string type = ToLower(request.contentType());
  const size_t at = type.find(c_Key);
  if (at == type.npos) return request.text();
  const std::string charset = Replace(Trim(Split(type.substr(at + c_Key.size()), ';').front()), "\"", "");
  return charset == "utf-8" ? request.text()
                            : ConvertCharset(request.bytes(), charset, "UTF-8").value_or(request.text());
}

// Ties Release to the scope. It can't be copied, since a second copy would release the same
// request again.
class ReleasedAtEnd {
 public:
  explicit ReleasedAtEnd(std::shared_ptr<WebRequest> request) : m_Request(std::move(request)) {}
  ReleasedAtEnd(const ReleasedAtEnd&) = delete;
  ReleasedAtEnd& operator=(const ReleasedAtEnd&) = delete;
  ~ReleasedAtEnd() { m_Request->Release(); }

 private:
  std::shared_ptr<WebRequest> m_Request;
};

}  // namespace

std::string WebSCRequest::GetPhpUrl(Text portType, Text portName) {
  const XConfig& config = XConfig::Required();
  // Tested first, so that for the test version or an overseas configuration no port reaches the
  // publisher's addresses.
  if (Device::applicationVersion == c_TestVersion || config.m_Overseas) return config.m_CenterUrl;
  // The name "newLogin" decides before the type does: even under "pay" or "player" it goes to the
  // API address.
  if (portType == "auth" || portType == "sd" || portName == "newLogin") return config.m_PublisherApiUrl;
  if (portType == "pay") return config.m_PublisherPayUrl;
  return portType == "player" ? config.m_PublisherPlayerUrl : config.m_CenterUrl;
}

std::string WebSCRequest::GetCenterUrl(Text portType, Text portName) {
  const XConfig& config = XConfig::Required();
  return portType == "client" && portName == "report_step" ? config.m_CenterUrlTest : config.m_CenterUrl;
}

void WebSCRequest::QeGet(const WebParameters& dict, Text portType, Text portName, ResponseAction onReply,
                         ErrorAction onError, int timeoutMs) {
  QeGetUseUrl(dict, Format("{0}/{1}/{2}", GetPhpUrl(portType, portName), portType, portName), onReply,
              onError, timeoutMs);
}

void WebSCRequest::QeGetUseUrl(const WebParameters& dict, Text url, ResponseAction onReply,
                               ErrorAction onError, int timeoutMs) {
  Start({WebRequest::Get(Logged(Format("{0}?{1}", url, GenUrlParam(dict)))), Reply::Text, onReply, onError,
         timeoutMs});
}

void WebSCRequest::QeGetUseUrlPhoto(const WebParameters& dict, Text url, ResponseAction onReply,
                                    ErrorAction onError, int timeoutMs) {
  Start({WebRequest::Get(Logged(Format("{0}?{1}", url, GenUrlParam(dict)))), Reply::Notice, onReply, onError,
         timeoutMs});
}

void WebSCRequest::SendChatMonitoring(Text url, const WebParameters& table, ResponseAction onReply,
                                      ErrorAction onError, int timeoutMs) {
  // Differs from QeGetUseUrl in that the address is not passed through Logged.
  Start({WebRequest::Get(Format("{0}?{1}", url, GenUrlParam(table))), Reply::Text, onReply, onError,
         timeoutMs});
}

void WebSCRequest::QePost(Text content, Text portType, Text portName, ResponseAction onReply,
                          ErrorAction onError, int timeoutMs) {
  // The address is logged here because QePostUseUrl does not log the one it is given.
  QePostUseUrl(content, Logged(Format("{0}/{1}/{2}", GetPhpUrl(portType, portName), portType, portName)),
               onReply, onError, timeoutMs);
}

void WebSCRequest::QePostNotice(Text content, Text portType, Text portName, ResponseAction onReply,
                                ErrorAction onError, int timeoutMs) {
  const std::string url = Logged(Format("{0}/{1}/{2}", GetPhpUrl(portType, portName), portType, portName));
  Start({PostJson(url, content), Reply::Notice, onReply, onError, timeoutMs});
}

void WebSCRequest::QePostUseUrl(Text content, Text url, ResponseAction onReply, ErrorAction onError,
                                int timeoutMs) {
  // Utf8 takes the body's bytes as they came, whatever character set the answer names.
  Start({PostJson(std::string(url), content), Reply::Utf8, onReply, onError, timeoutMs});
}

void WebSCRequest::NGet(const WebParameters& dict, Text portType, Text portName, ResponseAction onReply,
                        ErrorAction onError, int timeoutMs) {
  const std::string query = GenUrlParam(dict);
  // The signature is taken over the escaped query exactly as sent. Building the query a second
  // time or changing it after signing would risk a mismatch.
  const std::string url = Format("{0}/{1}/{2}?{3}&sign={4}", GetCenterUrl(portType, portName), portType,
                                 portName, query, Signature(query));
  Start({WebRequest::Get(Logged(url)), Reply::Inflated, onReply, onError, timeoutMs});
}

void WebSCRequest::Get(const WebParameters& dict, Text portType, Text portName, ResponseAction onReply,
                       ErrorAction onError, int timeoutMs, std::optional<std::string> imageBytes) {
  const std::string url = GetCenterUrl(portType, portName) + GenSCParameters(dict, portType, portName);
  // The bytes go as they are, without a boundary.
  const auto request = imageBytes ? WebRequest::Post(url, std::move(*imageBytes), "multipart/form-data")
                                  : WebRequest::Get(url);
  Start({request, Reply::Inflated, onReply, onError, timeoutMs});
}

void WebSCRequest::Start(Exchange exchange) {
  // Pictures already have their larger limit from PictureRequest; setting this one as well would
  // cut them from 32 MiB to 16.
  if (exchange.answer == Answer::Text) exchange.request->set_maxBytes(c_MaxAnswerBytes);
  TimerManager::AddRoutine(DefaultRequestRoutine(std::move(exchange)));
}

// By the machine's clock, as the server's patience is.
Routine WebSCRequest::DefaultRequestRoutine(Exchange exchange) {
  // However the routine ends: a script that kept the request from onError then gets an error, not stale data.
  const ReleasedAtEnd released{exchange.request};
  using Clock = std::chrono::steady_clock;
  // A steady clock, so setting the system's time neither shortens nor stretches the wait.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(exchange.timeoutMs);
  // The reference stays valid across the waits because the exchange lives in the routine and
  // shares ownership of the request.
  WebRequest& request = *exchange.request->Send();
  while (!request.isDone()) {
    // The loop tests isDone first, so an answer that completes in the same frame as the deadline
    // still counts. With the test once a frame, the time-out can come up to a frame late.
    if (exchange.timeoutMs > 0 && Clock::now() > deadline) {
      request.Abort();
      co_return exchange.onError(ErrorType::TimeOut, exchange.request);
    }
    co_await NextFrame();
  }
  request.error().empty() ? Deliver(exchange) : exchange.onError(ErrorType::Request, exchange.request);
}

// Without an onReply nothing is decoded, so a broken zlib stream then goes unreported as well.
void WebSCRequest::Deliver(const Exchange& exchange) {
  if (!exchange.onReply) return;
  // Raw leaves before any unescaping, which would damage pictures and other binary data.
  if (exchange.reply == Reply::Raw) return exchange.onReply(exchange.request->bytes());
  const std::optional<std::string> text = exchange.reply == Reply::Inflated ? Decompress(exchange)
                                          : exchange.reply == Reply::Text   ? InItsCharset(*exchange.request)
                                                                            : exchange.request->bytes();
  // No text means that Decompress has already called onError, and calling onReply too would answer
  // the request twice. For the other kinds a "%5C" becomes a backslash first and then takes part
  // in the backslash-unescaping; a Notice keeps its percent signs and pluses at the first step.
  if (text)
    exchange.onReply(
        BackslashUnescape(exchange.reply == Reply::Notice ? ValidUtf8(*text) : UrlUnescape(*text)));
}

// An empty body is how some ports say "done", so it stays an empty reply.
std::optional<std::string> WebSCRequest::Decompress(const Exchange& exchange) {
  try {
    return Inflate(exchange.request->bytes());
  } catch (const Error& error) {
    Log::Error(error.what());
  }
  // A broken body that isn't empty goes to onError if there is one; otherwise it reaches onReply
  // as an empty reply, with the log holding the reason.
  if (exchange.request->bytes().empty() || !exchange.onError) return "";
  exchange.onError(ErrorType::Request, exchange.request);
  return std::nullopt;
}

}  // namespace waystone
