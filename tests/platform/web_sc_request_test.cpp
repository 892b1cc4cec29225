/*
 * Checks the requests scripts make to the game's web services: how queries and signed paths are
 * built, which server is chosen, how answers are decoded and how failures are reported. The
 * configured addresses are path prefixes on one local server, so a request's target shows which of
 * them was used. Each Lua call ends in reply or fail, both of which set a global that Run waits
 * for and returns. The last test checks Base64 in a given character set without any server.
 */
#include "platform/web/web_sc_request.h"

#include <gmock/gmock.h>

#include "core/config/xconfig.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/objects/time.h"
#include "engine/script/lua_state.h"
#include "platform/web/sdk_php_util.h"
#include "platform/web/web_text.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

using namespace std::string_literals;

constexpr const char* c_Key = "0123456789abcdef";

/// One stored block, which needs no compressor.
std::string ZlibStream(const std::string& text) {
  // The running Adler-32 sums. For "ok" a goes 1, 112, 219 and b goes 0, 112, 331; b is written
  // first at the end of the stream, high byte before low.
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : AsBytes(text)) b = (b + (a = (a + byte) % 65521)) % 65521;
  // One byte has to hold the length, which limits the text to 255 bytes.
  const auto size = static_cast<char>(text.size());
  return std::string{0x78, 1, 1, size, 0, static_cast<char>(~size), '\xFF'} + text +
         std::string{static_cast<char>(b >> 8), static_cast<char>(b), static_cast<char>(a >> 8),
                     static_cast<char>(a)};
}

class WebApi : public testing::Test {
 protected:
  WebApi() {
    ReplaceFile(
        Device::packageFolder + "/default.xcfg",
        Format(
            R"({{"m_CenterUrl": "{0}/centre", "m_CenterUrlTest": "{0}/test", "m_PublisherApiUrl": "{0}/api",
                            "m_PublisherPayUrl": "{0}/pay", "m_RequestSigningKey": "{1}"}})",
            server.url(), c_Key));
    XConfig::ReadConfigAtFile();
    lua.DoString(R"(Web = Host.WebSCRequest
                    function reply(text) outcome = text end
                    function fail(kind, request)
                      outcome, kept, status = "error " .. kind, request, request.responseCode
                    end)");
  }

  // Clears outcome before the call so that an old result cannot end the wait. An empty string
  // counts as an outcome, which the test of empty answers relies on.
  std::string Run(const std::string& call) {
    lua.DoString("outcome = nil Web." + call);
    EXPECT_TRUE(test::RunUntil([&] { return !!lua.globals().Get("outcome"); })) << call;
    return lua.globals().Get<std::string>("outcome");
  }
  // Needs at least one request to have been made, because back() on an empty list is undefined.
  std::string lastTarget() const { return server.requests().back().target; }

  test::WebServer server;
  LuaState lua;
};

TEST_F(WebApi, BuildsQueriesAndSignedPathsByteForByte) {
  const auto sign = [](const std::string& text) { return Md5::Of(text + c_Key); };
  // The order is not that of the bytes: "role_id" comes before "role1" and "sid" before "Sid". An
  // empty value drops its key, and "~" is escaped.
  EXPECT_EQ(
      WebSCRequest::GenUrlParam(
          {{"time", "1"}, {"Sid", "a b"}, {"sid", "中"}, {"role_id", "~"}, {"role1", "._-"}, {"a", ""}}),
      "role_id=%7E&role1=._-&sid=%E4%B8%AD&Sid=a%20b&time=1");
  EXPECT_EQ(WebSCRequest::GenSCParameters({}, "client", "info"), "/client/info//sign/" + sign(""));
  // Here an empty value keeps its key, leaving "k//" in the path. Slashes, "=", "%3D" and both
  // kinds of space are removed, while the lower-case "%3d" stays and is escaped to "%253d". The
  // signature covers the query form, not the path.
  EXPECT_EQ(WebSCRequest::GenSCParameters({{"k", "  //"}, {"v", "a=%3D%3d\u3000b"}}, "client", "report"),
            "/client/report/k//v/a%253db/sign/" + sign("k=&v=a%253db"));
  // The entry marked Scalar is left out of both the query and the signature.
  EXPECT_EQ(WebSCRequest::GenImageParameters({{"a", "x"}, {"n", {"3", WebParameters::Origin::Scalar}}}),
            "a=x&sign=" + sign("a=x"));
  EXPECT_EQ(test::CountLogs(c_Key), 0);
}

TEST_F(WebApi, AServerThatChecksSignaturesAcceptsGetsAndPosts) {
  // Signed over the escaped query form, while the path registered below holds the plain
  // characters.
  const std::string signature = Md5::Of(std::string("n=1.0&name=%E7%9F%B3%20%E5%A4%B4") + c_Key);
  server.Handle("/centre/client/hello/n/1.0/name/石 头/sign/" + signature, [](const auto& request) {
    // Echoes the method and body, so one answer shows both. The "+" has to come back as a space
    // and the escape as 中.
    return test::WebServer::Reply{ZlibStream(request.method + request.body + "+\\u4e2d")};
  });
  // The boolean does not appear in the path, and 1.0 keeps its decimal.
  EXPECT_EQ(Run("LGet({ name = '石 头', n = 1.0, skipped = true }, 'client', 'hello', reply, fail, 0)"),
            "GET 中");
  // A last argument turns the call into a POST with that body. The path and signature stay the
  // same, so the body is not signed.
  EXPECT_EQ(Run("LGet({ name = '石 头', n = 1.0 }, 'client', 'hello', reply, fail, 0, 'png')"), "POSTpng 中");

  server.Answer("/test/client/report_step", {ZlibStream("ok")});
  // Unlike LGet, this writes 1.0 as "1", sends the boolean as "True" and puts the table in as
  // "x=1" without escaping it.
  EXPECT_EQ(Run("NGet({ n = 1.0, on = true, t = { x = 1 } }, 'client', 'report_step', reply, fail, 0)"),
            "ok");
  EXPECT_THAT(lastTarget(), testing::EndsWith("?n=1&on=True&t=x=1&sign=" +
                                              Md5::Of(std::string("n=1&on=True&t=x=1") + c_Key)));
}

TEST_F(WebApi, ChoosesTheServerAndUnescapesTheReply) {
  for (const char* path : {"/api/player/newLogin", "/pay/pay/x", "/centre/pay/x"})
    server.Answer(path, {R"(a+b%2Bc \/\ud83d\ude00\q)"});
  // "+" becomes a space, "%2B" a plus, and the two surrogates join into one character, while the
  // unknown escape "\q" is left alone. QePostNotice below decodes the backslash escapes but leaves
  // "+" and "%2B" as they are.
  EXPECT_EQ(Run("QePost('{}', 'player', 'newLogin', reply, fail, 0)"), R"(a b+c /😀\q)");
  EXPECT_EQ(server.requests().back().headers.at("content-type"), "application/json");
  EXPECT_EQ(Run("QePostNotice('{}', 'pay', 'x', reply, fail, 0)"), R"(a+b%2Bc /😀\q)");
  // With this version set, the pay request goes to the centre server.
  Device::applicationVersion = "99.99.99";
  Run("QeGet({}, 'pay', 'x', reply, fail, 0)");
  EXPECT_THAT(lastTarget(), testing::StartsWith("/centre/"));

  // These two bytes are 石 in GBK, so the charset in the header has to be used. The nil in the call
  // stands for no parameters.
  server.Answer("/centre/a/b", {"\xCA\xAF", 200, {{"Content-Type", "text/plain; charset=GBK"}}});
  EXPECT_EQ(Run("QeGet(nil, 'a', 'b', reply, fail, 0)"), "石");
}

TEST_F(WebApi, FailuresGoToTheErrorCallback) {
  server.Answer("/centre/a/corrupt", {"not zlib"});
  server.Answer("/centre/a/empty", {""});
  server.Answer("/centre/a/slow", {"a long answer"});
  server.Fail("/centre/a/slow", test::WebServer::Fault::Stall);
  EXPECT_EQ(Run("NGet({}, 'a', 'corrupt', reply, fail, 0)"), "error 0");
  // An empty body is not a broken zlib stream: it reaches the normal callback as an empty text.
  EXPECT_EQ(Run("NGet({}, 'a', 'empty', reply, fail, 0)"), "");
  EXPECT_EQ(Run("NGet({}, 'a', 'missing', reply, fail, 0)"), "error 0");
  // It is released after the call, and what a script kept of it can no longer be read.
  EXPECT_EQ(lua.globals().Get<int>("status"), 404);
  // Leaves frames for the release, after which reading the kept request has to raise an error the
  // script can catch.
  test::RunFrames(5);
  lua.DoString(R"(local ok, message = pcall(function() return kept.responseCode end)
                  assert(not ok and message:find("has been released"), message))");

  const int before = Time::frameCount();
  EXPECT_EQ(Run("QeGet({}, 'a', 'slow', reply, fail, 300)"), "error 1");
  // The frames moved on while the call was waiting, so the timeout does not block the game.
  EXPECT_GT(Time::frameCount(), before + 1);
}

// An answer that does not end fails once it passes the limit, and names its address.
TEST_F(WebApi, AnAnswerPastItsLimitIsAnErrorThatNamesTheAddress) {
  // With no parameters the signed text is empty, which leaves the MD5 of the key alone. The second
  // path serves the two calls that take a whole address.
  const std::string signedPath = "/centre/a/endless/sign/" + Md5::Of(c_Key);
  const std::string url = server.url() + "/centre/a/endless";
  for (const std::string& path : {signedPath, "/centre/a/endless"s}) {
    server.Answer(path, {"x"});
    server.Fail(path, test::WebServer::Fault::Endless);
  }
  // Replaces the fixture's fail, because the error text has to be copied inside the callback.
  lua.DoString(R"(function fail(kind, request) outcome, message = "error " .. kind, request.error end)");
  for (const std::string& call :
       {"LGet({}, 'a', 'endless', reply, fail, 0)"s, "QeGetUseUrl({}, '" + url + "', reply, fail, 0)",
        "QePostUseUrl('{}', '" + url + "', reply, fail, 0)"}) {
    SCOPED_TRACE(call);
    EXPECT_EQ(Run(call), "error 0");
    const std::string error = lua.globals().Get<std::string>("message");
    EXPECT_THAT(error, testing::HasSubstr(url));
    EXPECT_THAT(error, testing::HasSubstr(Format("longer than {0} bytes", WebSCRequest::c_MaxAnswerBytes)));
  }
}

TEST(SdkPhpUtil, EncodesInACharacterSetOrGivesTheTextBack) {
  // 石 is the bytes CA AF in GBK, which Base64 writes as "yq8=".
  EXPECT_EQ(SdkPhpUtil::EncodeBase64("gbk", "石"), "yq8=");
  EXPECT_EQ(SdkPhpUtil::DecodeBase64("gbk", "yq8="), "石");
  // An unknown character set or text that is no Base64 comes back unchanged, so a caller gets no
  // error to act on.
  EXPECT_EQ(SdkPhpUtil::EncodeBase64("no such set", "石"), "石");
  EXPECT_EQ(SdkPhpUtil::DecodeBase64("utf-8", "!"), "!");
}

}  // namespace
}  // namespace waystone
