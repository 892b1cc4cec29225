#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/routine.h"
#include "engine/render/textures/texture.h"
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
  /// The bytes of a picture.
  using ResponseImagAction = Callback<void(const std::string&)>;
  /// 0 and the file's name when the picture is in the cache; -1 or -2 and what went wrong.
  using CacheAction = Callback<void(int, const std::string&)>;
  /// Nil when there is no picture to be had.
  using TextureAction = Callback<void(Ref<Texture2D>)>;
  using ErrorAction = Callback<void(ErrorType, std::shared_ptr<WebRequest>)>;
  using Text = std::string_view;

  /// A build of this version talks only to the servers that its configuration names.
  static constexpr Text c_TestVersion = "99.99.99";
  /// The longest answers taken, far past any that the servers send: a longer one fails as soon as
  /// it passes the limit, through onError, with an error that names its address.
  static constexpr int64_t c_MaxAnswerBytes = 16 << 20;
  static constexpr int64_t c_MaxPictureBytes = 32 << 20;
  /// A picture that receives next to nothing for this long, by the machine's clock, fails through
  /// onError; a time-out of its own may come sooner.
  static inline float pictureStallSeconds = 20;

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

  // To the image server, signed in the query.
  static void GetImage(const WebParameters& table, ResponseImagAction onImage, ErrorAction onError,
                       int timeoutMs);
  /// The bytes go as the body, without a boundary, as the image server expects.
  static void PostImage(const WebParameters& table, std::string bytes, ResponseAction onReply,
                        ErrorAction onError, int timeoutMs);
  /// A multipart form to the centre server, a section a file named "0", "1", ...; a GET without files.
  static void MultiFilePost(const WebParameters& table, Text portType, Text portName,
                            const std::vector<std::string>& files, ResponseAction onReply,
                            ErrorAction onError, int timeoutMs);
  /// The files of the multipart upload in flight, and its sections. Emptied when one starts and ends.
  static inline std::vector<std::string> tempfileBytelist;
  static inline std::vector<std::string> formData;

  /// Makes sure that the picture at `url` (http or https) is in the cache, under the MD5 of the URL.
  /// With `cover` it is fetched again; a failed fetch or write keeps the old file.
  static void QeImageDownload(Text url, CacheAction callback, bool cover, int timeoutMs);
  /// The cached picture of that name, or of the URL's MD5, fetched when need be. A name that is
  /// not a plain file name gives nil. PNG and JPEG decode; anything else gives nil.
  static void QeGetTexture(Text name, TextureAction callback, Text url);

  /// AES-256 in ECB mode with PKCS#7 padding, under the deployment's 32-character key; standard
  /// Base64. Both throw for a key of another length; Decryption also for text that is not such a cipher.
  std::string Encryption(Text text) const;
  static std::string Decryption(Text text);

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
    Raw,     // the bytes as they came
  };
  /// What an answer is, which says how long it may be and how long it may stall.
  enum class Answer { Text, Picture };
  struct Exchange {
    std::shared_ptr<WebRequest> request;
    Reply reply;
    ResponseAction onReply;
    ErrorAction onError;
    int timeoutMs;
    Answer answer = Answer::Text;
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
  static Routine GetTextureRoutine(std::string fileUrl, TextureAction callback);
  /// Fits a request for a picture with its limits.
  static std::shared_ptr<WebRequest> PictureRequest(std::string url);
};

}  // namespace waystone
