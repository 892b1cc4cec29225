/*
 * Checks how pictures are fetched, uploaded and cached, and how texts are encrypted, with a local
 * web server playing the remote side. Requests start from Lua or directly from C++, finish in
 * later frames, and report through callbacks that the tests wait for. Downloaded pictures land in
 * a cache folder under the MD5 of their address, and most of the tests look there to see what a
 * failure left behind. The error cases cover wrong content, endless and stalled transfers, names
 * that lead out of the folder, and a cache file that cannot be written.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/render/textures/image.h"
#include "engine/script/lua_state.h"
#include "platform/web/web_sc_request.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

constexpr const char* c_Key = "0123456789abcdef";
// It has 32 characters; the last test swaps it for a shorter one, which must be refused, and
// checks that this one does not show up in the log.
constexpr const char* c_CipherKey = "0123456789abcdef0123456789abcdef";

/// One stored block, which needs no compressor.
std::string ZlibStream(const std::string& text) {
  // Adler-32, the checksum that ends a zlib stream: a starts at 1 and sums the bytes, b sums the
  // values of a. For the text "a" both end at 98, so the last four bytes are 00 62 00 62.
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : AsBytes(text)) b = (b + (a = (a + byte) % 65521)) % 65521;
  // The length is written as one byte with a high byte of 0, so a text may have at most 255 bytes.
  // The complement after it has to match, or the block is rejected.
  const auto size = static_cast<char>(text.size());
  return std::string{0x78, 1, 1, size, 0, static_cast<char>(~size), '\xFF'} + text +
         std::string{static_cast<char>(b >> 8), static_cast<char>(b), static_cast<char>(a >> 8),
                     static_cast<char>(a)};
}

class WebImages : public testing::Test {
 protected:
  WebImages() { Configure(c_CipherKey); }

  // The image address ends in a slash and the centre address does not, and the paths the tests
  // register follow from that. The doubled braces come out of Format as single ones.
  void Configure(std::string_view cipherKey) {
    ReplaceFile(
        Device::packageFolder + "/default.xcfg",
        Format(R"({{"m_ImageUrl": "{0}/img/", "m_CenterUrl": "{0}/centre", "m_RequestSigningKey": "{1}",
                             "m_TextCipherKey": "{2}"}})",
               server.url(), c_Key, cipherKey));
    XConfig::ReadConfigAtFile();
  }

  std::string Run(const std::string& call) {
    // Clears the global first, or the result of an earlier call would end the wait at once. The
    // callbacks named in the call have to set outcome.
    lua.DoString("outcome = nil " + call);
    // EXPECT, because an ASSERT returns without a value and cannot be used in a function that
    // returns a string.
    EXPECT_TRUE(test::RunUntil([&] { return !!lua.globals().Get("outcome"); })) << call;
    return lua.globals().Get<std::string>("outcome");
  }

  test::WebServer server;
  LuaState lua;
};

TEST_F(WebImages, ImagesGoUpAndComeDownSigned) {
  server.Answer("/img/downImage.php", {"\x89PNG bytes"});
  server.Answer("/img/upImage.php", {"a+b"});
  lua.DoString(R"(Web = Host.WebSCRequest
                  function reply(text) outcome = text end
                  function fail(kind) outcome = "error " .. kind end)");
  EXPECT_EQ(Run("Web.GetImage({ id = 'a b' }, reply, fail, 0)"), "\x89PNG bytes");
  // The signature covers the escaped text "id=a%20b", not the value as the script wrote it.
  EXPECT_EQ(server.requests().back().target,
            "/img/downImage.php?id=a%20b&sign=" + Md5::Of(std::string("id=a%20b") + c_Key));
  EXPECT_EQ(Run("Web.PostImage({ id = '1' }, 'raw', reply, fail, 0)"), "a+b");  // not unescaped
  EXPECT_EQ(server.requests().back().body, "raw");
  EXPECT_EQ(server.requests().back().headers.at("content-type"), "multipart/form-data");
  // Without callbacks it still goes, and ends quietly.
  const size_t before = server.requests().size();
  lua.DoString("Web.GetImage({}, nil, nil, 0)");
  // With no callback there is no outcome to wait for, so the request count shows that it went out.
  // The frames after it let the answer be handled.
  EXPECT_TRUE(test::RunUntil([&] { return server.requests().size() == before + 1; }));
  test::RunFrames(3);

  // Three files make three sections, and the lists are empty once it has answered.
  server.Handle("/centre/up/files", [](const test::WebServer::Request& request) {
    std::string sections;
    for (const char* name : {"name=\"0\"", "name=\"1\"", "name=\"2\""})
      sections += request.body.find(name) != std::string::npos ? "y" : "n";
    sections += request.method;
    return test::WebServer::Reply{ZlibStream(sections)};
  });
  const std::string answer =
      Run("Web.MultiFilePost({ k = 'v' }, 'up', 'files', { a = 'A', b = 'B', c = 'C' }, reply, fail, 0)");
  EXPECT_EQ(answer, "yyyPOST");
  // Both lists are static and shared between calls; entries left in them would be sent again with
  // the next upload.
  EXPECT_TRUE(WebSCRequest::tempfileBytelist.empty());
  EXPECT_TRUE(WebSCRequest::formData.empty());
  server.Handle("/centre/up/none", [](const test::WebServer::Request& request) {
    return test::WebServer::Reply{ZlibStream(request.method)};
  });
  // With neither fields nor files there is nothing to post, and the request goes out as a GET.
  EXPECT_EQ(Run("Web.MultiFilePost({}, 'up', 'none', {}, reply, fail, 0)"), "GET");
}

std::string Png(Color32 color) {
  const Bytes picture = Image(2, 2, color).EncodePng();
  return {picture.begin(), picture.end()};
}

// Only a picture is kept, so what is not one is asked for again; a failure keeps the old file.
TEST_F(WebImages, TheCacheKeepsOnlyPicturesAndTheOldFileWhenAFetchFails) {
  const std::string url = server.url() + "/pic";
  const std::filesystem::path cache = AssetDefine::TempImagePath();
  const std::string file = cache / (Md5::Of(url) + ".png");
  // 99 marks that no answer has come yet; the results expected here are 0, -1 and -2.
  int code = 99;
  std::string text;
  const auto download = [&](bool cover) {
    code = 99;
    WebSCRequest::QeImageDownload(url, [&](int c, const std::string& t) { code = c, text = t; }, cover, 0);
    EXPECT_TRUE(test::RunUntil([&] { return code != 99; }));
  };
  server.Answer("/pic", {"an error page, sent as a success"});
  // The second round shows that the bad answer was not cached: the server is asked again, and both
  // the log count and the request count reach 2.
  for (int time = 1; time <= 2; ++time) {
    download(false);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(text, " download  error");
    EXPECT_EQ(test::CountLogs("QeImageDownload " + url + ": the answer is no picture"), time);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(server.requests().size(), static_cast<size_t>(time));
  }
  const std::string old = Png({255, 0, 0, 255});
  server.Answer("/pic", {old});
  download(false);
  EXPECT_EQ(code, 0);
  // On success the text is the name of the cache file without its extension.
  EXPECT_EQ(text, Md5::Of(url));
  // The first reply is a valid picture, so its status 500 alone makes it fail. An empty body has
  // its own code, -2, and text that is no picture gives -1.
  for (const auto& [reply, expected] : std::vector<std::pair<test::WebServer::Reply, int>>{
           {{Png({0, 255, 0, 255}), 500}, -1}, {{""}, -2}, {{"no picture"}, -1}}) {
    server.Answer("/pic", reply);
    // Passing true asks the server although a cached file exists, which puts the old file at risk.
    download(true);
    EXPECT_EQ(code, expected) << reply.body;
    EXPECT_EQ(ReadFile(file), old) << reply.body;
  }
  const size_t requests = server.requests().size();
  download(false);
  EXPECT_EQ(server.requests().size(), requests);  // cached, so nothing is asked
  // Nothing half-written is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 1);
}

// A picture that does not end, or stops coming, fails in the usual way, and nothing is cached.
TEST_F(WebImages, APictureThatIsTooLongOrStallsFails) {
  // Shortened so that the two slow cases end well inside the 15 allowed for the wait below.
  WebSCRequest::pictureStallSeconds = 1;
  const std::filesystem::path cache = AssetDefine::TempImagePath();
  // The data starts with a real picture, so it is the length that makes it fail, not the content.
  server.Answer("/endless", {Png({1, 2, 3, 255})});
  server.Fail("/endless", test::WebServer::Fault::Endless);
  server.Answer("/stalled", {Png({1, 2, 3, 255}) + std::string(1000, 0)});
  server.Fail("/stalled", test::WebServer::Fault::Stall);
  // Takes the connection, and never answers.
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0 so that the system picks a free one, and getsockname reads it back for
  // the address. Nothing calls accept: the system completes the connection from the listen queue,
  // and the client waits for an answer.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(silent, 4), 0);
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string silentUrl = Format("http://127.0.0.1:{0}/pic", ntohs(address.sin_port));

  for (const auto& [url, reason] : std::vector<std::pair<std::string, std::string>>{
           {server.url() + "/endless", Format("longer than {0} bytes", WebSCRequest::c_MaxPictureBytes)},
           {server.url() + "/stalled", "too slow"},
           {silentUrl, "too slow"}}) {
    SCOPED_TRACE(url);
    bool done = false;
    Ref<Texture2D> texture;
    // The name is empty, so the picture has to come from the address. A failure still calls back,
    // with a null texture.
    WebSCRequest::QeGetTexture("", [&](Ref<Texture2D> t) { texture = t, done = true; }, url);
    EXPECT_TRUE(test::RunUntil([&] { return done; }, 15));
    EXPECT_FALSE(texture);
    EXPECT_EQ(test::CountLogs("QeImageDownload " + url + ": "), 1);
    EXPECT_THAT(test::Logs().back().text, testing::HasSubstr(reason));
    EXPECT_FALSE(std::filesystem::exists(cache / (Md5::Of(url) + ".png")));
  }
  server.Answer("/img/downImage.php", {"x"});
  server.Fail("/img/downImage.php", test::WebServer::Fault::Endless);
  // The error is read inside the callback, while the request is still there to be read.
  lua.DoString("Host.WebSCRequest.GetImage({}, nil, function(kind, request) outcome = request.error end, 0)");
  EXPECT_TRUE(test::RunUntil([&] { return !!lua.globals().Get("outcome"); }));
  EXPECT_THAT(lua.globals().Get<std::string>("outcome"),
              testing::HasSubstr(Format("longer than {0} bytes", WebSCRequest::c_MaxPictureBytes)));
  server.Release();
  close(silent);
}

// Each case has a picture where it would lead, so only the refusal keeps it out.
TEST_F(WebImages, NamesAndAddressesLeadNowhereButTheCacheAndTheWeb) {
  const Bytes picture = Image(2, 2, Color32{255, 0, 0, 255}).EncodePng();
  const std::string png(picture.begin(), picture.end());
  const std::filesystem::path cache = AssetDefine::TempImagePath();
  ReplaceFile((cache.parent_path().parent_path() / "outside.png").string(), png);
  ReplaceFile((cache / "inner" / "deep.png").string(), png);
  for (const char* name : {"../outside", "inner/deep"}) {
    bool done = false;
    Ref<Texture2D> texture;
    WebSCRequest::QeGetTexture(name, [&](Ref<Texture2D> t) { texture = t, done = true; }, "");
    EXPECT_TRUE(test::RunUntil([&] { return done; })) << name;
    EXPECT_FALSE(texture) << name;
  }

  // A redirect to a file is not followed, and neither is a file address itself.
  const std::string local = "file://" + (cache / "inner" / "deep.png").string();
  server.Answer("/hop", {"", 302, {{"Location", local}}});
  // Both lead to a real picture on disk, one through a redirect and one directly. Passing true
  // keeps a cached file from answering in their place.
  for (const std::string& url : {server.url() + "/hop", local}) {
    int code = 99;
    WebSCRequest::QeImageDownload(url, [&](int c, const std::string&) { code = c; }, true, 0);
    EXPECT_TRUE(test::RunUntil([&] { return code != 99; })) << url;
    EXPECT_EQ(code, -1) << url;
    EXPECT_FALSE(std::filesystem::exists(cache / (Md5::Of(url) + ".png"))) << url;
  }

  // A cache file that cannot be written is a failure, not a success.
  const std::string url = server.url() + "/pic";
  server.Answer("/pic", {png});
  // A directory that is not empty stands at the cache file's path, so the finished download cannot
  // take its place. The entry inside must survive the attempt.
  std::filesystem::create_directories(cache / (Md5::Of(url) + ".png") / "taken");
  int code = 99;
  WebSCRequest::QeImageDownload(url, [&](int c, const std::string&) { code = c; }, true, 0);
  EXPECT_TRUE(test::RunUntil([&] { return code != 99; }));
  EXPECT_EQ(code, -1);
  EXPECT_TRUE(std::filesystem::exists(cache / (Md5::Of(url) + ".png") / "taken"));
}

TEST_F(WebImages, TextsGoThroughTheCipherAndBack) {
  const WebSCRequest web;
  for (const std::string text : {"", "a", "石头 and more than one block of text"}) {
    const std::string cipher = web.Encryption(text);
    EXPECT_EQ(WebSCRequest::Decryption(cipher), text);
    // Padding is added even to a text that fills its blocks, hence the + 1. The Chinese sample has
    // 38 bytes, which makes 3 blocks or 48 bytes, and Base64 turns those into 64 characters. The
    // empty text makes one block and 24 characters.
    const size_t blocks = text.size() / 16 + 1;
    EXPECT_EQ(cipher.size(), (blocks * 16 + 2) / 3 * 4) << text;
  }
  EXPECT_EQ(web.Encryption("").size(), 24u);
  EXPECT_THROW(WebSCRequest::Decryption("not base64!"), Error);
  // Valid Base64 for exactly 16 bytes, so it passes the decoding and the block length, and fails
  // on the padding.
  EXPECT_THROW(WebSCRequest::Decryption("AAAAAAAAAAAAAAAAAAAAAA=="), Error);  // padding wrong
  EXPECT_EQ(test::CountLogs(c_CipherKey), 0);
  // The object was made before this change and still refuses, so the key is read when Encryption
  // is called. It comes last because the cases above need the good key.
  XConfig::Required().m_TextCipherKey = "short";
  EXPECT_THROW(web.Encryption("a"), Error);
}

}  // namespace
}  // namespace waystone
