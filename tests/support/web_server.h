#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace waystone::test {

/// An HTTP server on a free loopback port, for as long as it lives. It serves a folder and given
/// answers, misbehaves on request, and keeps what it was asked. Scripts get one from `Test.server`.
///
/// Paths begin with a slash and have no query; a run of slashes counts as one.
class WebServer {
 public:
  enum class Security { Plain, SelfSigned };

  enum class Fault {
    None,
    Stall,    // sends half of the body, and the rest after Release
    Drop,     // sends half of the body, and closes the line
    Corrupt,  // changes the first byte
    Error500,
    Endless,  // sends the body, then zeros for as long as the client takes them, with no length
  };

  struct Request {
    std::string method;
    std::string path;
    /// Path and query as they were sent.
    std::string target;
    /// By name in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
  };

  static constexpr int c_Always = -1;

  explicit WebServer(Security security = Security::Plain);
  WebServer(const WebServer&) = delete;
  ~WebServer();

  /// Without a closing slash.
  std::string url() const;
  /// The self-signed certificate, made out to 127.0.0.1.
  std::filesystem::path certificateFile() const;

  /// For the paths that have no answer of their own.
  void Serve(std::filesystem::path folder);
  void Answer(const std::string& path, Reply reply);
  /// `handler` runs on a thread of the server.
  void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
  /// Spoils the next answers for the path, in place of any earlier fault.
  void Fail(const std::string& path, Fault fault, int times = c_Always);
  /// Lets the answers that are stalled now go on.
  void Release();

  std::vector<Request> requests() const;
  /// The paths that were asked for, in order.
  std::vector<std::string> paths() const;
  void ForgetRequests();

 private:
  class Site;
  std::unique_ptr<Site> m_Site;
};

}  // namespace waystone::test
