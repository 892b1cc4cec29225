/*
 * Registers WebRequest under the name Engine.WebRequest, with its factories, sending and aborting,
 * and the answer as properties that can only be read.
 */
#include "engine/reflect/describe.h"
#include "engine/web/web_request.h"

namespace waystone {

BINDINGS(Web) {
  // The size limit has no binding, so a request made through these keeps the default of 64 << 20,
  // or 67,108,864 bytes. Post's default fills its last parameter, the content type.
  registry.Class<WebRequest, AsyncOperation>("Engine.WebRequest")
      .Static("Get", &WebRequest::Get)
      .Static("Post", &WebRequest::Post, Defaults("application/octet-stream"))
      .Method("SetRequestHeader", &WebRequest::SetRequestHeader)
      .Property("timeout", &WebRequest::timeout, &WebRequest::set_timeout)
      .Method("Send", &WebRequest::Send, Outward)
      .Method("Abort", &WebRequest::Abort)
      .Property("url", &WebRequest::url)
      .Property("downloadedBytes", &WebRequest::downloadedBytes)
      .Property("responseCode", &WebRequest::responseCode)
      .Property("error", &WebRequest::error)
      .Property("isHttpError", &WebRequest::isHttpError)
      .Property("isNetworkError", &WebRequest::isNetworkError)
      .Property("bytes", &WebRequest::bytes)
      .Property("text", &WebRequest::text);
}

}  // namespace waystone
