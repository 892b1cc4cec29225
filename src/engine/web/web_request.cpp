#include "engine/web/web_request.h"

#include <algorithm>
#include <utility>

#include "engine/base/byte_order_mark.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/base/threads.h"
#include "engine/objects/frame.h"

namespace waystone {

/// What the worker and the request share. The result and the body are the worker's until `done`.
struct WebRequest::Exchange {
  Transfer transfer;
  Transfer::Result result;
  std::string body;
  std::atomic<bool> done = false;
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  auto request = std::make_shared<WebRequest>();
  request->m_Request.url = std::move(url);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto request = Get(std::move(url));
  request->m_Request.body = std::move(body);
  request->SetRequestHeader("Content-Type", std::move(contentType));
  return request;
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
  std::erase_if(m_Request.headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
  m_Request.headers[name] = std::move(value);
}

std::shared_ptr<WebRequest> WebRequest::Send() {
  if (m_Exchange) throw Error("the request was sent before");
  m_Exchange = std::make_shared<Exchange>();
  ThreadPool::Run([exchange = m_Exchange, request = m_Request, maxBytes = m_MaxBytes] {
    exchange->result = exchange->transfer.Run(request, [&](std::string_view piece) {
      if (maxBytes > 0 && std::cmp_greater(exchange->body.size() + piece.size(), maxBytes))
        throw Error("the answer is longer than {0} bytes", maxBytes);
      exchange->body += piece;
    });
    exchange->done = true;
  });
  return InFlight().emplace_back(shared_from_this());
}

void WebRequest::Abort() {
  if (m_Exchange) m_Exchange->transfer.Cancel();
}

void WebRequest::Release() {
  Abort();
  m_IsReleased = true;
  m_Body = std::string();
}

const Transfer::Result& WebRequest::Held() const {
  if (m_IsReleased) throw Error("the web request for {0} has been released", m_Request.url);
  return m_Result;
}

float WebRequest::progress() const {
  if (isDone()) return 1;
  return m_Exchange ? m_Exchange->transfer.progress() : 0;
}

int64_t WebRequest::downloadedBytes() const { return m_Exchange ? m_Exchange->transfer.receivedBytes() : 0; }

std::string WebRequest::text() const { return std::string(WithoutByteOrderMark(bytes())); }

std::vector<std::shared_ptr<WebRequest>>& WebRequest::InFlight() {
  static std::vector<std::shared_ptr<WebRequest>> requests = [] {
    Frame::On(Phase::Completions).Add(&FinishDue);
    Frame::onStopping().Add([] { InFlight().clear(); });
    return std::vector<std::shared_ptr<WebRequest>>();
  }();
  return requests;
}

// By index, and no further than the requests of before: a listener may send more.
void WebRequest::FinishDue() {
  for (size_t index = 0, count = InFlight().size(); index < count; ++index) {
    const std::shared_ptr<WebRequest> request = InFlight()[index];
    if (request->TakeResult()) request->Complete();
  }
  std::erase_if(InFlight(), [](const auto& request) { return request->isDone(); });
}

bool WebRequest::TakeResult() {
  if (m_Exchange->transfer.isCancelled()) {
    m_Result.error = Transfer::c_AbortedError;
    return true;
  }
  if (!m_Exchange->done) return false;
  m_Result = std::move(m_Exchange->result);
  if (!m_IsReleased) m_Body = std::move(m_Exchange->body);
  return true;
}

}  // namespace waystone
