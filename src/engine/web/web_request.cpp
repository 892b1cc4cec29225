/*
 * Runs a Transfer on the thread pool and brings its answer back to the main thread. Send gives the
 * worker a copy of the settings and a share of an Exchange, and lists the request in InFlight,
 * which keeps it alive. The worker fills the Exchange and sets `done` last; FinishDue, called in
 * the Completions phase, then takes the answer over and completes the request. A cancelled request
 * completes without waiting for the worker, whose share keeps the Exchange valid.
 */
#include "engine/web/web_request.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/byte_order_mark.h"
#include "engine/base/checked.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/open_file.h"
#include "engine/base/text.h"
#include "engine/base/threads.h"
#include "engine/objects/frame.h"

namespace waystone {

/// What the worker and the request share. The result and the body are the worker's until `done`.
struct WebRequest::Exchange {
  /// What the worker needs to know of the request.
  struct Order {
    Transfer::Request request;
    int64_t maxBytes = 0;
    std::filesystem::path file;
    FileCheck check;
  };

  void Run(const Order& order);

  Transfer transfer;
  Transfer::Result result;
  std::string body;
  bool isTooLong = false;
  bool replacedFile = false;
  std::atomic<bool> done = false;

 private:
  void Receive(const Order& order, std::string_view piece);
  void RunToFile(const Order& order);
  /// Puts the file written in place, or takes it away.
  void Settle(const Order& order, const std::filesystem::path& written);

  int64_t m_Received = 0;
  std::optional<OpenFile> m_File;
};

void WebRequest::Exchange::Run(const Order& order) {
  if (!order.file.empty()) return RunToFile(order);
  result = transfer.Run(order.request, [&](std::string_view piece) { Receive(order, piece); });
}

void WebRequest::Exchange::Receive(const Order& order, std::string_view piece) {
  // Tested before the piece is stored: with a limit of 100 and 80 received, a piece of 20 passes
  // and one of 30 throws. Transfer catches the throw and ends the exchange.
  if (order.maxBytes > 0 && std::cmp_greater(m_Received + Count(piece), order.maxBytes)) {
    isTooLong = true;
    body = std::string();  // a part of it is of no use
    throw Error("the answer from {0} is longer than {1} bytes", order.request.url, order.maxBytes);
  }
  m_Received += Count(piece);
  if (m_File) return m_File->Write(piece);
  body += piece;
}

void WebRequest::Exchange::RunToFile(const Order& order) {
  static std::atomic<int> s_Count = 0;
  // The counter gives each download its own name, such as "a.bin.3.download", so two requests for
  // one path do not write into the same file. It lies in the target's folder, so the final rename
  // stays within it.
  const std::filesystem::path written = Format("{0}.{1}.download", order.file.string(), ++s_Count);
  try {
    std::filesystem::create_directories(order.file.parent_path());
    m_File.emplace(written, OpenFile::Mode::Replace);
  } catch (const std::exception& exception) {
    result.error = exception.what();
    // Without a file to write to, the transfer is not even started.
    return;
  }
  result = transfer.Run(order.request, [&](std::string_view piece) { Receive(order, piece); });
  try {
    Settle(order, written);
  } catch (const std::exception& exception) {
    // Whatever Settle throws, the caller's check included, becomes the request's error.
    result.error = exception.what();
  }
  std::error_code ignored;
  // After a successful rename nothing is left under this name; in the other cases this clears away
  // the refused or partial file.
  std::filesystem::remove(written, ignored);
}

void WebRequest::Exchange::Settle(const Order& order, const std::filesystem::path& written) {
  // An HTTP error also fills result.error, so an error page never replaces the target.
  const bool isWhole = result.error.empty() && !transfer.isCancelled();
  if (isWhole) m_File->Flush();
  // Closes the file before it is read, checked or renamed.
  m_File.reset();
  // An error page is a reply that is kept, as in memory.
  if (result.isHttpError) body = ReadFile(written);
  if (!isWhole || (order.check && !order.check(written))) return;
  std::filesystem::rename(written, order.file);
  // Reached only when the rename did not throw.
  replacedFile = true;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  auto request = std::make_shared<WebRequest>();
  request->m_Request.url = std::move(url);
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  // Having a body, even an empty one, is what makes the request a POST.
  auto request = Get(std::move(url));
  request->m_Request.body = std::move(body);
  request->SetRequestHeader("Content-Type", std::move(contentType));
  return request;
}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
  // Header names ignore case but the map's keys do not: without this, "content-type" would be sent
  // beside an earlier "Content-Type".
  std::erase_if(m_Request.headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
  m_Request.headers[name] = std::move(value);
}

void WebRequest::SaveTo(std::filesystem::path path, FileCheck check) {
  m_File = std::move(path);
  m_FileCheck = std::move(check);
}

std::shared_ptr<WebRequest> WebRequest::Send() {
  // m_Exchange is never reset, so a request can be sent once only, even after it has finished.
  if (m_Exchange) throw Error("the request was sent before");
  m_Exchange = std::make_shared<Exchange>();
  // The worker gets copies, so later changes to the request do not reach it.
  ThreadPool::Run(
      [exchange = m_Exchange, order = Exchange::Order{m_Request, m_MaxBytes, m_File, m_FileCheck}] {
        exchange->Run(order);
        exchange->done = true;
      });
  return InFlight().emplace_back(shared_from_this());
}

void WebRequest::Abort() {
  // Only raises a flag; FinishDue completes the request. Before Send this does nothing.
  if (m_Exchange) m_Exchange->transfer.Cancel();
}

void WebRequest::Release() {
  Abort();
  // An answer that arrives later is then not kept either, as TakeResult checks this flag.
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
  // The first use hooks FinishDue into the frame. The list is emptied when the program stops,
  // which lets go of requests still in flight.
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
    // The copied pointer stays valid when a listener's Send makes the vector reallocate.
    const std::shared_ptr<WebRequest> request = InFlight()[index];
    if (request->TakeResult()) request->Complete();
  }
  // Erasing waits until after the loop, so the indexes hold while listeners run.
  std::erase_if(InFlight(), [](const auto& request) { return request->isDone(); });
}

bool WebRequest::TakeResult() {
  // Checked before `done`, and without touching the Exchange's result, which the worker may still
  // be writing. An abort therefore wins even over an answer that has just arrived.
  if (m_Exchange->transfer.isCancelled()) {
    m_Result.error = Transfer::c_AbortedError;
    return true;
  }
  if (!m_Exchange->done) return false;
  // `done` was stored after the worker's last write, so from here the main thread may move the
  // result and body out.
  m_Result = std::move(m_Exchange->result);
  m_IsTooLong = m_Exchange->isTooLong;
  m_ReplacedFile = m_Exchange->replacedFile;
  if (!m_IsReleased) m_Body = std::move(m_Exchange->body);
  return true;
}

}  // namespace waystone
