/*
 * Runs Transfer against a local web server and files on disk, with Fetch folding body and error
 * into one string to compare.
 */
#include "engine/web/transfer.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

using testing::HasSubstr;

/// The body, or else the error.
std::string Fetch(const std::string& url) {
  std::string body;
  const Transfer::Result result = Transfer().Run({url}, [&](std::string_view piece) { body += piece; });
  return result.error.empty() ? body : "error: " + result.error;
}

TEST(Transfer, AcceptsOnlyATrustedCertificateThatNamesTheHost) {
  test::WebServer server(test::WebServer::Security::SelfSigned);
  server.Answer("/", {"secret"});
  EXPECT_THAT(Fetch(server.url()), HasSubstr("self-signed certificate"));

  // Static, so it reaches the new Transfer that each Fetch builds.
  Transfer::trustedRootsFile = server.certificateFile();
  EXPECT_EQ(Fetch(server.url()), "secret");
  EXPECT_THAT(Fetch(Replace(server.url(), "127.0.0.1", "localhost")), HasSubstr("does not match"));
  // Three fetches, one request: the two refused ones ended before sending any.
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(Transfer, ReadsFilesByPathAndByAddress) {
  const std::string folder = test::ScratchFolder();
  ReplaceFile(folder + "/100% 图?.txt", "odd");
  ReplaceFile(folder + "/a b.txt", "plain");
  // A plain path is taken literally; decoding `%` or cutting at `?` would miss the file.
  EXPECT_EQ(Fetch(folder + "/100% 图?.txt"), "odd");
  // As an address, the query is dropped and the doubled slash tolerated.
  EXPECT_EQ(Fetch("file://" + folder + "//a b.txt?v=1"), "plain");
  EXPECT_THAT(Fetch(folder + "/missing"), HasSubstr("error: "));
}

TEST(Transfer, EndsWithTheErrorOfItsSink) {
  test::WebServer server;
  server.Answer("/", {"body"});
  // The exception does not leave Run; its message becomes the result's error.
  EXPECT_EQ(Transfer().Run({server.url()}, [](std::string_view) { throw Error("disk full"); }).error,
            "disk full");
}

}  // namespace
}  // namespace waystone
