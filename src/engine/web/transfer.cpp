/*
 * Carries out one web exchange or file read with libcurl, blocking the calling thread. Run builds
 * a Session, whose constructor applies the fixed policy and then the request, and whose loop
 * drives the transfer until it ends or is cancelled. Body pieces go straight to the sink, while
 * atomic counts let other threads follow the progress. Standard exceptions thrown on the way come
 * back as the result's error.
 */
#include "engine/web/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/base/checked.h"
#include "engine/base/text.h"
#include "engine/objects/frame.h"

namespace waystone {
namespace {

// Bounds the wait on a silent line, and so how late a cancel is noticed.
constexpr int c_CancelPollMilliseconds = 20;
constexpr long c_MaxRedirects = 32;
constexpr long c_ReceiveBufferSize = 256 << 10;
constexpr int c_StatusOk = 200;
constexpr int c_FirstErrorStatus = 400;

std::atomic<bool> s_Stopping = false;

template <auto Free>
struct Freeing {
  void operator()(auto* pointer) const { Free(pointer); }
};

void StartLibrary() {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("cannot start the web library");
  // If Frame is not playing at this point, the flag starts out true and every transfer counts as
  // cancelled.
  s_Stopping = !Frame::isPlaying();
  Frame::onStopping().Add([] { s_Stopping = true; });
}

std::string UrlOf(const std::string& address) {
  if (Contains(address, "://")) return Replace(address, " ", "%20");
  const std::string path = std::filesystem::absolute(address);
  // The library would read it as an empty file, and report success.
  if (std::error_code ignored; std::filesystem::is_directory(path, ignored))
    throw Error("{0} is a folder, not a file", path);
  const std::unique_ptr<char, Freeing<curl_free>> escaped(
      curl_easy_escape(nullptr, path.data(), Count(path)));
  return "file://" + Replace(escaped.get(), "%2F", "/");
}

}  // namespace

/// The library's handles for one run. The multi interface is what lets a silent line be given up.
class Transfer::Session {
 public:
  Session(Transfer& transfer, const Request& request, const Sink& sink) : m_Transfer(transfer), m_Sink(sink) {
    if (!m_Easy || !m_Multi) throw Error("out of memory");
    // libcurl reads a C string, so a null character would silently cut the address short.
    if (request.url.empty() || request.url.find('\0') != std::string::npos) throw Error("malformed address");
    // The policy goes first because the request may override it, as it does for following
    // redirects.
    SetPolicy();
    SetRequest(request);
    curl_multi_add_handle(m_Multi.get(), m_Easy.get());
  }
  Session(const Session&) = delete;
  // The easy handle must leave the multi handle before either is cleaned up.
  ~Session() { curl_multi_remove_handle(m_Multi.get(), m_Easy.get()); }

  Result Run() {
    while (!m_Transfer.isCancelled()) {
      int count = 0;
      if (const CURLMcode code = curl_multi_perform(m_Multi.get(), &count))
        throw Error(curl_multi_strerror(code));
      // Only one handle was added, so the first message is the end of this transfer.
      if (const CURLMsg* ended = curl_multi_info_read(m_Multi.get(), &count))
        return ResultOf(ended->data.result);
      curl_multi_poll(m_Multi.get(), nullptr, 0, c_CancelPollMilliseconds, nullptr);
    }
    return {.error = std::string(c_AbortedError)};
  }

 private:
  // curl_easy_setopt is variadic and converts nothing: a number must arrive as exactly the type
  // the option reads, hence the 1L, long{...} and curl_off_t of the callers.
  void Set(CURLoption option, auto value) {
    if (const CURLcode code = curl_easy_setopt(m_Easy.get(), option, value))
      throw Error(curl_easy_strerror(code));
  }

  void SetPolicy() {
    Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Leaves out file, so a server's redirect cannot lead to a local file.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, c_MaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedRootsFile.empty()) Set(CURLOPT_CAINFO, trustedRootsFile.c_str());
    Set(CURLOPT_PROXY, "");
    // Keeps libcurl from using signals for timeouts, which does not go with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_BUFFERSIZE, c_ReceiveBufferSize);
    Set(CURLOPT_ERRORBUFFER, m_ErrorText.data());
    Set(CURLOPT_WRITEFUNCTION, &Session::Receive);
    Set(CURLOPT_WRITEDATA, this);
  }

  void SetRequest(const Request& request) {
    // libcurl copies this string, so a temporary will do. The body below is not copied and must
    // live in the request until the run ends.
    Set(CURLOPT_URL, UrlOf(request.url).c_str());
    Set(CURLOPT_TIMEOUT_MS, long{Truncate(std::max(request.timeoutSeconds, 0.f) * 1000)});
    if (!request.followsRedirects) Set(CURLOPT_FOLLOWLOCATION, 0L);
    if (request.stallSeconds > 0) SetStall(request.stallSeconds);
    if (request.body) {
      // With the size given, a body that holds zero bytes is sent whole.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
      AddHeader("Expect:");  // or a large body waits for leave to be sent
    }
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    Set(CURLOPT_HTTPHEADER, m_Headers.get());
  }

  // The library measures a stall in whole seconds.
  void SetStall(float seconds) {
    // 2.5 seconds allow 2500 ms to connect and then 3 seconds below the minimum speed.
    Set(CURLOPT_CONNECTTIMEOUT_MS, long{Truncate(seconds * 1000)});
    Set(CURLOPT_LOW_SPEED_LIMIT, c_StallBytesPerSecond);
    Set(CURLOPT_LOW_SPEED_TIME, std::max(long{Truncate(std::ceil(seconds))}, 1L));
  }

  void AddHeader(const std::string& line) {
    // A break would end the header early and make the rest of the value into lines of its own.
    if (line.find_first_of("\r\n") != std::string::npos) throw Error("a header holds a line break");
    // Release comes first because append returns the head of the same list, which reset would
    // otherwise free.
    m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
  }

  // No exception may cross libcurl's C code, so the sink's message is stored for ResultOf and the
  // error value stops the transfer. The unnamed size is always 1 by libcurl's contract.
  static size_t Receive(char* data, size_t, size_t size, Session* self) {
    try {
      self->m_Sink({data, size});
    } catch (const std::exception& exception) {
      self->m_SinkError = exception.what();
      return CURL_WRITEFUNC_ERROR;
    }
    curl_off_t expected = 0;
    curl_easy_getinfo(self->m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    self->m_Transfer.m_Expected = expected;
    self->m_Transfer.m_Received += static_cast<int64_t>(size);
    return size;
  }

  // The order matters: an HTTP error status wins even if its body was cut short, and the sink's
  // message wins over libcurl's general write error.
  Result ResultOf(CURLcode code) const {
    long answered = 0;
    curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &answered);
    const int status = Saturate(answered);
    if (status >= c_FirstErrorStatus) return {status, Format("HTTP error {0}", status), true};
    if (!m_SinkError.empty()) return {status, m_SinkError};
    if (code != CURLE_OK) return {status, m_ErrorText[0] ? m_ErrorText.data() : curl_easy_strerror(code)};
    const char* type = nullptr;
    curl_easy_getinfo(m_Easy.get(), CURLINFO_CONTENT_TYPE, &type);
    // A file read has no response code, so a 0 that comes with success is reported as 200.
    return {.status = status == 0 ? c_StatusOk : status, .contentType = type ? type : ""};
  }

  Transfer& m_Transfer;
  const Sink& m_Sink;
  std::string m_SinkError;
  std::array<char, CURL_ERROR_SIZE> m_ErrorText{};
  // Declared before m_Easy and so destroyed after it, since the easy handle points to this list
  // without owning it.
  std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> m_Headers;
  std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> m_Multi{curl_multi_init()};
  std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> m_Easy{curl_easy_init()};
};

// The static runs StartLibrary once, and tries again with the next Transfer if it threw.
Transfer::Transfer() { [[maybe_unused]] static const bool started = (StartLibrary(), true); }

Transfer::Result Transfer::Run(const Request& request, const Sink& sink) {
  try {
    return Session(*this, request, sink).Run();
  } catch (const std::exception& exception) {
    return {.error = exception.what()};
  }
}

bool Transfer::isCancelled() const { return m_Cancelled || s_Stopping; }

float Transfer::progress() const {
  // Read once, so the test and the division see the same value. libcurl gives -1 for an unknown
  // length, which yields 0.
  const int64_t expected = m_Expected;
  return expected > 0 ? std::min(static_cast<float>(m_Received) / static_cast<float>(expected), 1.f) : 0;
}

}  // namespace waystone
