#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/routine.h"
#include "engine/web/transfer.h"

namespace waystone {

/// A request whose answer is kept in memory, or saved to a file. Transfer says which addresses serve
/// and what is checked. Once sent it runs to its end, whether or not anyone holds it. Main thread only.
///
///     const auto request = WebRequest::Get(url);
///     co_await request->Send();
///     if (request->error().empty()) Use(request->bytes());
class WebRequest final : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  /// The default `maxBytes`: no answer that a game keeps in memory comes near it.
  static constexpr int64_t c_DefaultMaxBytes = 64 << 20;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

  // These take effect when it is sent.
  void SetRequestHeader(const std::string& name, std::string value);
  /// Seconds for the whole exchange, by the machine's clock. 0 waits for ever.
  float timeout() const { return m_Request.timeoutSeconds; }
  void set_timeout(float seconds) { m_Request.timeoutSeconds = seconds; }
  bool followsRedirects() const { return m_Request.followsRedirects; }
  void set_followsRedirects(bool follows) { m_Request.followsRedirects = follows; }
  /// An answer longer than this fails as soon as it passes it, with an error that names the address
  /// and `isTooLong`. 0 takes any length.
  int64_t maxBytes() const { return m_MaxBytes; }
  void set_maxBytes(int64_t bytes) { m_MaxBytes = bytes; }
  /// Gives up on an answer that stalls for this many seconds (see Transfer). 0 waits for ever.
  float stallSeconds() const { return m_Request.stallSeconds; }
  void set_stallSeconds(float seconds) { m_Request.stallSeconds = seconds; }

  /// Refuses a saved answer by throwing; false keeps the old file with no error.
  using FileCheck = std::function<bool(const std::filesystem::path&)>;
  /// Makes the answer go to a file in place of memory: it is written beside `path` as it comes, and
  /// takes the place of `path`, on the worker, once it is whole and `check` (when given) passes the
  /// file written. Anything else leaves `path` as it was. `bytes()` then holds only the body of an
  /// error status.
  void SaveTo(std::filesystem::path path, FileCheck check = {});

  /// Returns the request, to be awaited. Throws when it was sent before.
  std::shared_ptr<WebRequest> Send();
  /// Ends a request in flight at the next frame, with an error.
  void Abort();
  /// Aborts it when in flight and lets go of its answer: from then on reading the answer throws.
  void Release();

  const std::string& url() const { return m_Request.url; }
  float progress() const override;
  int64_t downloadedBytes() const;

  // Once it is done, and until it is released.
  int responseCode() const { return Held().status; }
  /// Empty on success.
  const std::string& error() const { return Held().error; }
  /// The server answered with a status of 400 or more. Its body is kept.
  bool isHttpError() const { return Held().isHttpError; }
  bool isNetworkError() const { return !error().empty() && !isHttpError(); }
  /// The answer passed `maxBytes`.
  bool isTooLong() const { return Held(), m_IsTooLong; }
  /// SaveTo's file was replaced.
  bool replacedFile() const { return Held(), m_ReplacedFile; }
  const std::string& contentType() const { return Held().contentType; }
  const std::string& bytes() const { return Held(), m_Body; }
  /// The bytes without a leading byte-order mark.
  std::string text() const;

 private:
  struct Exchange;

  static std::vector<std::shared_ptr<WebRequest>>& InFlight();
  static void FinishDue();
  /// False while the worker is at it.
  bool TakeResult();
  /// Throws once it is released.
  const Transfer::Result& Held() const;

  Transfer::Request m_Request;
  int64_t m_MaxBytes = c_DefaultMaxBytes;
  std::filesystem::path m_File;
  FileCheck m_FileCheck;
  bool m_IsTooLong = false;
  bool m_ReplacedFile = false;
  bool m_IsReleased = false;
  std::shared_ptr<Exchange> m_Exchange;
  Transfer::Result m_Result;
  std::string m_Body;
};

}  // namespace waystone
