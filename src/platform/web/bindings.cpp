/*
 * Registers the web request functions and the SdkPhpUtil helpers under the names that scripts
 * call. Where the C++ function wants WebParameters, a small adapter first reads the script's
 * table, in one of two forms, and then passes the other arguments on unchanged. Functions that
 * need no such reading are registered directly. The adapters keep nothing between calls; the two
 * static fields are registered by address.
 */
#include "engine/reflect/describe.h"
#include "platform/web/sdk_php_util.h"
#include "platform/web/web_sc_request.h"

namespace waystone {
namespace {

using Text = WebSCRequest::Text;
using OnReply = WebSCRequest::ResponseAction;
using OnError = WebSCRequest::ErrorAction;

// The two readers are constants so that they can be template arguments. The form is thus fixed for
// each registered name: QeGet reads with this one and LQeGet with c_Table, and both end in the
// same W::QeGet.
constexpr auto c_Dictionary = &WebParameters::FromDictionary;
constexpr auto c_Table = &WebParameters::FromTable;

// An operation whose parameters come as a Lua table, read in one of the two forms.
template <auto Send, auto Read>
void ToPort(const LuaValue& table, Text portType, Text portName, OnReply onReply, OnError onError,
            int timeoutMs) {
  // Send and Read are fixed at compile time, so each pair makes a plain function whose address the
  // registry can take.
  Send(Read(table), portType, portName, onReply, onError, timeoutMs);
}
// The same for operations that name a whole URL in place of a port type and port name.
template <auto Send, auto Read>
void ToUrl(const LuaValue& table, Text url, OnReply onReply, OnError onError, int timeoutMs) {
  Send(Read(table), url, onReply, onError, timeoutMs);
}
template <auto Read>
void Get(const LuaValue& table, Text portType, Text portName, OnReply onReply, OnError onError, int timeoutMs,
         std::optional<std::string> imageBytes) {
  // The image bytes arrive by value and are moved on, which spares a second copy of a large
  // picture; without an image the optional is empty.
  WebSCRequest::Get(Read(table), portType, portName, onReply, onError, timeoutMs, std::move(imageBytes));
}
// Has an adapter of its own because the URL comes before the table here, which ToUrl's order does
// not fit.
void SendChatMonitoring(Text url, const LuaValue& table, OnReply onReply, OnError onError, int timeoutMs) {
  WebSCRequest::SendChatMonitoring(url, c_Table(table), onReply, onError, timeoutMs);
}

// Takes two tables: the first becomes the request's parameters, the second only supplies the list
// of files.
void MultiFilePost(const LuaValue& table, Text portType, Text portName, const LuaValue& fileTable,
                   OnReply onReply, OnError onError, int timeoutMs) {
  std::vector<std::string> files;
  if (fileTable) {
    for (const auto& [key, value] : fileTable.entries()) {
      // Only entries with both a string key and a string value count, and the key itself is
      // dropped: {a = "x.png", [1] = "y.png"} gives just "x.png". Other entries are passed over
      // without an error.
      if (key.isString() && value.isString()) files.push_back(value.As<std::string>());
    }
  }
  // The request goes out even when no file was collected, with an empty list.
  WebSCRequest::MultiFilePost(c_Table(table), portType, portName, files, onReply, onError, timeoutMs);
}

}  // namespace

BINDINGS(WebApi) {
  using W = WebSCRequest;
  // These values match the last three parameters of the functions they go with: reply callback,
  // error callback and timeout. A function whose parameters end differently needs its own
  // Defaults, as QeImageDownload and QeGetTexture have.
  const Defaults unanswered(nullptr, nullptr, 0);
  // Get has the optional image after the timeout, hence a fourth value.
  const Defaults unansweredGet(nullptr, nullptr, 0, std::nullopt);

  // Scripts depend on these names, so renaming one breaks its callers. QePostUseUrl and LCPDataGet
  // are two names for one function, and a change to it reaches both. The entries registered with
  // defaults are also registered as Outward; those that only build text from a table, such as
  // GenUrlParam, are not.
  registry.Class<W>("WebSCRequest")
      .Static("QeGet", &ToPort<&W::QeGet, c_Dictionary>, unanswered, Outward)
      .Static("LQeGet", &ToPort<&W::QeGet, c_Table>, unanswered, Outward)
      .Static("QeGetUseUrl", &ToUrl<&W::QeGetUseUrl, c_Dictionary>, unanswered, Outward)
      .Static("LQeGetUseUrl", &ToUrl<&W::QeGetUseUrl, c_Table>, unanswered, Outward)
      .Static("QeGetUseUrlPhoto", &ToUrl<&W::QeGetUseUrlPhoto, c_Dictionary>, unanswered, Outward)
      .Static("SendChatMonitoring", &SendChatMonitoring, unanswered, Outward)
      .Static("QePost", &W::QePost, unanswered, Outward)
      .Static("QePostNotice", &W::QePostNotice, unanswered, Outward)
      .Static("QePostUseUrl", &W::QePostUseUrl, unanswered, Outward)
      .Static("LCPDataGet", &W::QePostUseUrl, unanswered, Outward)
      .Static("NGet", &ToPort<&W::NGet, c_Dictionary>, unanswered, Outward)
      .Static("Get", &Get<c_Dictionary>, unansweredGet, Outward)
      .Static("LGet", &Get<c_Table>, unansweredGet, Outward)
      .Static("GenUrlParam", [](const LuaValue& table) { return W::GenUrlParam(c_Table(table)); })
      .Static("GenSCParameters",
              [](const LuaValue& table, Text portType, Text portName) {
                return W::GenSCParameters(c_Table(table), portType, portName);
              })
      .Static(
          "GetImage",
          [](const LuaValue& table, W::ResponseImagAction onImage, OnError onError, int timeoutMs) {
            W::GetImage(c_Table(table), onImage, onError, timeoutMs);
          },
          unanswered, Outward)
      .Static(
          "PostImage",
          [](const LuaValue& table, std::string bytes, OnReply onReply, OnError onError, int timeoutMs) {
            // The picture's bytes are this function's own copy and are handed over by move.
            W::PostImage(c_Table(table), std::move(bytes), onReply, onError, timeoutMs);
          },
          unanswered, Outward)
      .Static("MultiFilePost", &MultiFilePost, unanswered, Outward)
      .StaticField("tempfileBytelist", &W::tempfileBytelist)
      .StaticField("formData", &W::formData)
      .Static("QeImageDownload", &W::QeImageDownload, Defaults(nullptr, false, 0), Outward)
      .Static("QeGetTexture", &W::QeGetTexture, Defaults(nullptr, ""), Outward)
      .Constructor<>()
      .Method("Encryption", &W::Encryption)
      .Static("Decryption", &W::Decryption);

  registry.Enum<W::ErrorType>("WebSCRequest.ErrorType")
      .Value("Request", W::ErrorType::Request)
      .Value("TimeOut", W::ErrorType::TimeOut);

  registry.Class<SdkPhpUtil>("SdkPhpUtil")
      .Static("GetAddressIP", &SdkPhpUtil::GetAddressIP, Outward)
      .Static("PickIPAddress", &SdkPhpUtil::PickIPAddress)
      .Static("EncodeBase64", &SdkPhpUtil::EncodeBase64)
      .Static("DecodeBase64", &SdkPhpUtil::DecodeBase64);
}

}  // namespace waystone
