#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/routine.h"
#include "engine/web/web_request.h"
#include "platform/web/web_parameters.h"

namespace waystone {

/// The client of the publisher's web API and of the centre server. Each operation sends at once and
/// ends in one of its two callbacks, either of which may be empty; none retries. A time-out of 0 or
/// less is none. Main thread only.
///
/// The servers work the signatures out again from what they receive, so escaping, key order and
/// separators are part of the wire format.
class WebSCRequest {
 public:
  enum class ErrorType { Request, TimeOut };
  using ResponseAction = Callback<void(const std::string&)>;
  using ErrorAction = Callback<void(ErrorType, std::shared_ptr<WebRequest>)>;
  using Text = std::string_view;

  /// A build of this version talks only to the servers that its configuration names.
  static constexpr Text c_TestVersion = "99.99.99";

  // Unsigned, with a query. The reply is URL-unescaped and then backslash-unescaped.
  static void QeGet(const WebParameters& dict, Text portType, Text portName, ResponseAction onReply,
                    ErrorAction onError, int timeoutMs);
  static void QeGetUseUrl(const WebParameters& dict, Text url, ResponseAction onReply, ErrorAction onError,
                          int timeoutMs);
  static void SendChatMonitoring(Text url, const WebParameters& table, ResponseAction onReply,
                                 ErrorAction onError, int timeoutMs);
  // Unsigned, with a JSON body.
  static void QePost(Text content, Text portType, Text portName, ResponseAction onReply, ErrorAction onError,
                     int timeoutMs);
  static void QePostUseUrl(Text content, Text url, ResponseAction onReply, ErrorAction onError,
                           int timeoutMs);
  // These two leave out the URL-unescaping, so that plus signs survive.
  static void QeGetUseUrlPhoto(const WebParameters& dict, Text url, ResponseAction onReply,
                               ErrorAction onError, int timeoutMs);
  static void QePostNotice(Text content, Text portType, Text portName, ResponseAction onReply,
                           ErrorAction onError, int timeoutMs);

  // Signed, to the centre server, whose replies are zlib streams.
  /// The signature ends the query.
  static void NGet(const WebParameters& dict, Text portType, Text portName, ResponseAction onReply,
                   ErrorAction onError, int timeoutMs);
  /// Parameters and signature are in the path. With `imageBytes` it is a POST of those.
  static void Get(const WebParameters& dict, Text portType, Text portName, ResponseAction onReply,
                  ErrorAction onError, int timeoutMs, std::optional<std::string> imageBytes = std::nullopt);

  /// Leaves letters, digits, ".", "-" and "_". For the feed-back, report, question and order ports
  /// it first removes white space and some punctuation.
  static std::string EscapeURL(Text text, Text portType = {}, Text portName = {});
  /// "a=1&b=2", without the entries that are empty.
  static std::string GenUrlParam(const WebParameters& parameters);
  /// "/type/name/a/1/b/2/sign/..."
  static std::string GenSCParameters(const WebParameters& parameters, Text portType, Text portName);
  /// "a=1&b=2&sign=...", of the text values only.
  static std::string GenImageParameters(const WebParameters& parameters);
  /// Of a signed text, under the deployment's key.
  static std::string Signature(Text signedText);

 private:
  enum class Reply {
    Text,  // in the character set that it names
    Inflated,
    Utf8,
    Notice,  // UTF-8, and not URL-unescaped
  };
  struct Exchange {
    std::shared_ptr<WebRequest> request;
    Reply reply;
    ResponseAction onReply;
    ErrorAction onError;
    int timeoutMs;
  };

  static std::string UrlEncode(char byte);
  static std::string Logged(std::string address);
  static std::string GetPhpUrl(Text portType, Text portName);
  static std::string GetCenterUrl(Text portType, Text portName);

  static void Start(Exchange exchange);
  static Routine DefaultRequestRoutine(Exchange exchange);
  /// Nothing when the failure has gone to `onError`.
  static std::optional<std::string> Decompress(const Exchange& exchange);
  static void Deliver(const Exchange& exchange);
};

}  // namespace waystone
