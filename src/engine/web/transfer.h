#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace waystone {

/// One blocking exchange with a web server, or the reading of a local file. Most code wants a
/// WebRequest, which runs one in the background.
///
/// A server's certificate must lead to a trusted root and name the host; nothing turns that off.
/// Redirects are followed to http and https only, and no proxy is used.
///
/// Make it on the main thread and run it on any. Cancel and the counts are safe from every thread.
class Transfer {
 public:
  struct Request {
    /// http, https or file. Without a scheme it is the path of a file.
    std::string url;
    /// Makes it a POST.
    std::optional<std::string> body;
    std::map<std::string, std::string> headers;
    /// For the whole exchange, by the machine's clock. 0 waits for ever.
    float timeoutSeconds = 0;
    /// Gives up once fewer than c_StallBytesPerSecond have come for this long, by the machine's
    /// clock: a line that connects, or answers, not at all or by a trickle. 0 waits for ever.
    float stallSeconds = 0;
    /// Without it a redirect is the answer: its status, with no error.
    bool followsRedirects = true;
  };

  struct Result {
    /// 0 when no server answered, and 200 for a file that was read.
    int status = 0;
    /// Empty on success. A status of 400 or more is an error.
    std::string error;
    bool isHttpError = false;
    /// The header of that name, on success.
    std::string contentType;
  };

  /// Takes the body piece by piece. What it throws ends the transfer and becomes the error.
  using Sink = std::function<void(std::string_view)>;

  static constexpr std::string_view c_AbortedError = "Request aborted";
  /// Any line that is in use does better.
  static constexpr long c_StallBytesPerSecond = 64;

  /// A PEM file of roots to trust in place of the machine's. Set it before any transfer runs.
  static inline std::string trustedRootsFile;

  Transfer();

  /// Once only.
  Result Run(const Request& request, const Sink& sink);
  /// Run returns soon, with an error. The end of the program cancels every transfer.
  void Cancel() { m_Cancelled = true; }
  bool isCancelled() const;

  int64_t receivedBytes() const { return m_Received; }
  /// Of the body. It stays 0 when the server does not announce a length.
  float progress() const;

 private:
  class Session;

  std::atomic<bool> m_Cancelled = false;
  std::atomic<int64_t> m_Received = 0;
  std::atomic<int64_t> m_Expected = 0;
};

}  // namespace waystone
