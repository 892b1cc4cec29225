/*
 * Lets a script run a web server, set its answers and faults, and look back at the requests it
 * got. `Test.server` makes the server, and the script then drives it through the methods
 * registered here. Fault, Reply and Request are registered beside it as the types those calls deal
 * in.
 */
#include "tests/support/web_server.h"

#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"
#include "tests/support/resource_server.h"

namespace waystone {

// local server = Test.server(folder)
// server:Answer("/hello", { body = "hi" })
// server:Fail("/hello", Test.Fault.Stall, 1)
BINDINGS(TestWebServer) {
  using test::WebServer;
  using Fault = WebServer::Fault;

  registry.Extend<test::TestGlobal>().Static(
      "server",
      [](std::filesystem::path folder) {
        auto server = std::make_shared<WebServer>();
        // Called before the script gets the server, so the folder is set by the time its address
        // can be used. Serve is bound as a method too, so a script can call it again later.
        server->Serve(std::move(folder));
        return server;
      },
      Defaults(""));

  // UseForDownloads is a free function, yet a script calls it on the server like the members. Fail
  // without its last argument uses c_Always, so a fault that should end needs a count, as in the
  // example above.
  registry.Class<WebServer>("Test.WebServer")
      .Property("url", &WebServer::url)
      .Method("Serve", &WebServer::Serve)
      .Method("UseForDownloads", &test::UseForDownloads)
      .Method("Answer", &WebServer::Answer)
      .Method("Fail", &WebServer::Fail, Defaults(WebServer::c_Always))
      .Method("Release", &WebServer::Release)
      .Property("requests", &WebServer::requests)
      .Property("paths", &WebServer::paths)
      .Method("ForgetRequests", &WebServer::ForgetRequests);

  registry.Enum<Fault>("Test.Fault")
      .Value("None", Fault::None)
      .Value("Stall", Fault::Stall)
      .Value("Drop", Fault::Drop)
      .Value("Corrupt", Fault::Corrupt)
      .Value("Error500", Fault::Error500)
      .Value("Endless", Fault::Endless);

  registry.Class<WebServer::Reply>("Test.WebServer.Reply")
      .Field("body", &WebServer::Reply::body, Stored)
      .Field("status", &WebServer::Reply::status, Stored)
      .Field("headers", &WebServer::Reply::headers, Stored);

  registry.Class<WebServer::Request>("Test.WebServer.Request")
      .Field("method", &WebServer::Request::method)
      .Field("path", &WebServer::Request::path)
      .Field("target", &WebServer::Request::target)
      .Field("headers", &WebServer::Request::headers)
      .Field("body", &WebServer::Request::body);
}

}  // namespace waystone
