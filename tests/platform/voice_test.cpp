/*
 * Drives voice chat from Lua scripts against a local web server and checks recording, upload,
 * download, playback and the signing of queries. The fixture points the configuration at that
 * server, feeds a generated tone in as the microphone, and gathers what the callbacks receive in
 * Lua globals. A message leaves through StopRecord, is kept by the upload handler, and comes back
 * when a script asks for the id which that handler gave. Replies arrive in later frames, so the
 * tests run frames until a global changes and compare afterwards. The last test leaves the server
 * out and checks the query builders directly.
 */
#include <gmock/gmock.h>

#include "core/config/xconfig.h"
#include "engine/audio/microphone.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/script/lua_state.h"
#include "platform/voice/runtime_record_manager.h"
#include "platform/voice/runtime_voice_manager.h"
#include "platform/voice/voice_chat_manager.h"
#include "platform/voice/voice_file_helper.h"
#include "platform/voice/voice_utils.h"
#include "platform/web/web_text.h"
#include "tests/support/harness.h"
#include "tests/support/media.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

// The tests write this same key into the configuration, so signatures made by the code under test
// and by Sign can agree.
constexpr const char* c_Key = "0123456789abcdef";

// The key follows the text directly, with no separator, before the MD5 is taken.
std::string Sign(const std::string& text) { return Md5::Of(text + c_Key); }

/// What the voice server does: reads each value back, signs the query again and compares.
bool IsSigned(const std::string& target) {
  const size_t query = target.find('?');
  // The search runs from the end, so the signature is taken from the last "&sign=". The leading
  // "&" means that at least one parameter has to come before it.
  const size_t sign = target.rfind("&sign=");
  if (query == std::string::npos || sign == std::string::npos) return false;
  std::vector<std::string> pairs;
  // The pairs are split before they are unescaped; the other way round, a "%26" inside a value
  // would become a separator. In "?a=1&sign=X" query is 0 and sign is 4, so three characters,
  // "a=1", are split.
  for (const std::string& pair : Split(target.substr(query + 1, sign - query - 1), '&')) {
    const size_t equals = pair.find('=');
    // A pair without "=" leaves equals at npos, and npos + 1 wraps to 0: the key part is empty and
    // the whole pair is unescaped.
    pairs.push_back(pair.substr(0, equals + 1) + UrlUnescape(pair.substr(equals + 1)));
  }
  // The 6 skips "&sign=". The signature covers unescaped values, so "voiceId=v%261" is checked as
  // "voiceId=v&1".
  return Sign(Join(pairs, "&")) == target.substr(sign + 6);
}

// Gives the first value of that key, unescaped. A missing key and an empty value both give an
// empty string, and a target without "?" is searched from its start.
std::string Parameter(const std::string& target, const std::string& key) {
  for (const std::string& pair : Split(target.substr(target.find('?') + 1), '&'))
    if (pair.starts_with(key + "=")) return UrlUnescape(pair.substr(key.size() + 1));
  return {};
}

class Voice : public testing::Test {
 protected:
  Voice() {
    // The server is a member and is already running here, so its address can go into the file. The
    // file has to be written before it is read, and both have to happen before the script below
    // logs in.
    ReplaceFile(Device::packageFolder + "/default.xcfg",
                Format(R"({{"m_VoiceUrl": "{0}", "m_RequestSigningKey": "{1}"}})", server.url(), c_Key));
    XConfig::ReadConfigAtFile();
    ReplaceFile(test::ScratchFolder() / "tone.wav", test::Tone(440, 12));
    Microphone::UseFile((test::ScratchFolder() / "tone.wav").string());
    // A bad signature gets code -9 and leaves uploaded as it was; a good one stores the body,
    // which the download handler hands back for "v1".
    server.Handle("/sy_voice/upVoice.php", [this](const test::WebServer::Request& request) {
      if (!IsSigned(request.target)) return test::WebServer::Reply{R"({"code": "-9"})"};
      uploaded = request.body;
      return test::WebServer::Reply{R"({"code": 1, "voiceId": "v1"})"};
    });
    server.Handle("/sy_voice/downVoice.php", [this](const test::WebServer::Request& request) {
      const bool known = IsSigned(request.target) && Parameter(request.target, "voiceId") == "v1";
      return test::WebServer::Reply{known ? uploaded : "", known ? 200 : 404};
    });
    // Codes are appended in order of arrival, so the tests can check their sequence as well as
    // their values. The name holds "&", a space and "#", which would break the query if they went
    // unescaped.
    lua.DoString(R"(voice = Host.VoiceChatManager.instance
                    failures = {}
                    voice:SetHold(function(item) sent = item end)
                    voice:SetErrHold(function(code) failures[#failures + 1] = code end)
                    voice:loginSdk('{"player_id": 7, "player_name": "A&B #1", "server_id": 3}', 8000))");
  }

  // The chunk has to return a value: the first result is converted to T.
  template <class T>
  T Eval(std::string_view code) {
    return lua.DoString(code).at(0).As<T>();
  }
  std::string Failures() { return Eval<std::string>("return table.concat(failures, ',')"); }

  test::WebServer server;
  std::string uploaded;
  // Declared last and so destroyed first, while the server is still there.
  LuaState lua;
};

TEST_F(Voice, ARecordedToneGoesUpComesBackByItsIdAndPlaysAtItsPitch) {
  lua.DoString("voice:StartRecord()");
  test::RunSeconds(2.5f);
  EXPECT_TRUE(Eval<bool>("return voice:StopRecord(true)"));
  // The id comes with the server's reply, after StopRecord has already returned true.
  ASSERT_TRUE(test::RunUntil([&] { return Eval<bool>("return sent ~= nil"); }));
  EXPECT_EQ(Eval<std::string>("return sent.fid .. ' ' .. sent.content"), "v1 This is Voice");
  EXPECT_NEAR(Eval<float>("return sent.second"), 2.5f, 0.05f);
  // The player's name went whole, and signed, through a query that its "&" and "#" did not steer.
  const std::string upload = server.requests().at(0).target;
  EXPECT_EQ(Parameter(upload, "playerName"), "A&B #1");
  // Compares the raw text, which fixes the order of the parameters and their escaping. It stops at
  // "time=" because that value changes with the clock.
  EXPECT_THAT(upload, testing::HasSubstr(
                          "osCode=2&playerId=7&playerName=A%26B%20%231&project=shouyou&serverId=3&time="));
  // A 44-byte WAV header and two bytes for each sample at 8000 a second: 2.5 s gives 20000 samples
  // and 40044 bytes. Adding 0.5 before floor rounds to the nearest sample.
  EXPECT_EQ(ReadFile(Device::saveFolder + "/recording.wav").size(),
            44 + 2 * Eval<size_t>("return math.floor(sent.second * 8000 + 0.5)"));

  lua.DoString(
      "voice:SetPlayComplete(function() completed = true end) voice:DownVoice(sent.fid, sent.second)");
  ASSERT_TRUE(test::RunUntil([] { return RuntimeVoiceManager::instance()->m_AudioSource->isPlaying(); }));
  test::RunSeconds(0.3f);  // past the encoder's lead-in
  // Listening ends about 1.8 s after the start (0.3 + 1.5), before completion is due; the further
  // 1.3 s below brings it to 3.1 s, just past the 3 s.
  const test::Heard heard = test::Listen(1.5f);
  EXPECT_NEAR(heard.hertz, 440, 15);
  EXPECT_GT(heard.left, 0.05f);
  EXPECT_FALSE(Eval<bool>("return completed == true"));
  test::RunSeconds(1.3f);  // completion comes 3 s after the play of a 2.5 s message
  EXPECT_TRUE(Eval<bool>("return completed == true"));
  EXPECT_EQ(Failures(), "");
}

TEST_F(Voice, FailuresReachTheScriptsAsCodes) {
  EXPECT_FALSE(Eval<bool>("return voice:StopRecord(true)"));  // nothing recorded
  lua.DoString("voice:StartRecord()");
  test::RunSeconds(0.5f);
  EXPECT_FALSE(Eval<bool>("return voice:StopRecord(false)"));
  // The two refused StopRecord calls have reported a single code between them.
  EXPECT_EQ(Failures(), "100");

  lua.DoString("voice:DownVoice('a', 3) voice:DownVoice('a', 3)");
  // Read without running a frame: the second request for an id still being fetched is refused at
  // once with 101.
  EXPECT_EQ(Failures(), "100,101");
  lua.DoString("voice:DownVoice('b', 3)");  // aborts the download of a, which then has nothing
  // "100,101,102" is 11 characters long. The later waits compare lengths in the same way: "-3"
  // with its comma makes 14 and "-4" makes 17.
  ASSERT_TRUE(test::RunUntil([&] { return Failures().size() >= 11; }));
  EXPECT_EQ(Failures(), "100,101,102");
  test::RunSeconds(0.5f);  // b is unknown: a 404 is only logged
  EXPECT_EQ(Failures(), "100,101,102");

  server.Answer("/sy_voice/upVoice.php", {R"({"code": "-3"})"});
  lua.DoString("voice:StartRecord()");
  test::RunSeconds(0.5f);
  lua.DoString("voice:StopRecord(true)");
  ASSERT_TRUE(test::RunUntil([&] { return Failures().size() > 11; }));
  EXPECT_EQ(Failures(), "100,101,102,-3");

  // Only a 404 is kept from the scripts: another error status hands on its reply and its code.
  server.Answer("/sy_voice/upVoice.php", {R"({"code": "-4"})", 500});
  lua.DoString("voice:StartRecord()");
  test::RunSeconds(0.5f);
  lua.DoString("voice:StopRecord(true)");
  ASSERT_TRUE(test::RunUntil([&] { return Failures().size() > 14; }));
  EXPECT_EQ(Failures(), "100,101,102,-3,-4");
  server.Answer("/sy_voice/upVoice.php", {R"({"code": "-5"})", 404});
  // The unknown id b has already logged a 404, so the wait is for the count to rise, not for a
  // first entry.
  const int notFound = test::CountLogs("error 404 :");
  lua.DoString("voice:StartRecord()");
  test::RunSeconds(0.5f);
  lua.DoString("voice:StopRecord(true)");
  ASSERT_TRUE(test::RunUntil([&] { return test::CountLogs("error 404 :") > notFound; }));
  // Gives a late callback time to add a code before the list is found unchanged.
  test::RunFrames(5);
  EXPECT_EQ(Failures(), "100,101,102,-3,-4");
  // A download answered with an error page has no voice in it: nothing is saved or played.
  server.Answer("/sy_voice/downVoice.php", {"an error page", 500});
  lua.DoString("voice:DownVoice('c', 3)");
  ASSERT_TRUE(test::RunUntil([&] { return Failures().size() > 17; }));
  EXPECT_EQ(Failures(), "100,101,102,-3,-4,102");
  // A missing file passes too, since value_or turns it into an empty string.
  EXPECT_NE(TryReadFile(Device::saveFolder + "/download.mp3").value_or(""), "an error page");

  // Wrong arguments throw into the calling script instead of reaching the error callback: an array
  // where an object is needed, cut-off JSON, a rate of zero, and text that is no JSON with no
  // callback.
  for (const char* bad : {"voice:loginSdk('[1]', 8000)", "voice:loginSdk('{', 8000)",
                          "voice:loginSdk('{}', 0)", "Host.VoiceChatManager.DownLoadVoiceJson('x', nil)"})
    EXPECT_THROW(lua.DoString(bad), Error) << bad;
}

TEST_F(Voice, AFailedEncodingUploadsNoEarlierMessage) {
  ReplaceFile(Device::saveFolder + "/recording.mp3", "an earlier message");
  // A directory with something in it stands where the WAV file belongs, so the write fails. The
  // older MP3 is still on disk and would be what went out if the failure were ignored.
  std::filesystem::create_directories(Device::saveFolder + "/recording.wav/blocked");  // cannot be written
  lua.DoString("voice:StartRecord()");
  test::RunSeconds(0.5f);
  EXPECT_FALSE(Eval<bool>("return voice:StopRecord(true)"));
  test::RunFrames(5);
  EXPECT_EQ(Failures(), "100");
  EXPECT_TRUE(server.requests().empty());
}

// Whatever the server sends, a download stops at the limit: it brings nothing, and the old file stays.
TEST_F(Voice, AVoiceThatDoesNotEndIsRefusedAsItComes) {
  ReplaceFile(Device::saveFolder + "/download.mp3", "the last message");
  server.Answer("/sy_voice/downVoice.php", {"ID3"});
  server.Fail("/sy_voice/downVoice.php", test::WebServer::Fault::Endless);
  lua.DoString("voice:DownVoice('v1', 3)");
  ASSERT_TRUE(test::RunUntil([&] { return !Failures().empty(); }));
  EXPECT_EQ(Failures(), "102");
  EXPECT_EQ(test::CountLogs(Format("{0}/sy_voice/downVoice.php?voiceId=v1", server.url())),
            2);  // asked, refused
  EXPECT_EQ(test::CountLogs(Format("is longer than {0} bytes", VoicePhpManager::c_MaxVoiceBytes)), 1);
  EXPECT_EQ(ReadFile(Device::saveFolder + "/download.mp3"), "the last message");
  // The partly received data must not stay behind under a temporary name either.
  for (const auto& entry : std::filesystem::directory_iterator(Device::saveFolder))
    EXPECT_FALSE(entry.path().string().ends_with(".download")) << entry.path();
}

// The JSON forms sign their object's members with the "&99=" rule, and answer like the others.
TEST_F(Voice, JsonObjectsGoUpAndComeDownWithTheirOwnSignature) {
  server.Answer("/sy_voice/downVoice.php", {"the voice"});
  lua.DoString(R"(Host.VoiceChatManager.DownLoadVoiceJson('{"voiceId": "v1", "n": 2, "yes": true}',
                    function(bytes) downloaded = bytes end)
                  Host.VoiceChatManager.UpLoadVoiceJson('{"id": "a b"}', function(text) replied = text end, "mp3"))");
  ASSERT_TRUE(test::RunUntil([&] { return Eval<bool>("return downloaded ~= nil and replied ~= nil"); }));
  EXPECT_EQ(Eval<std::string>("return downloaded"), "the voice");
  EXPECT_EQ(Eval<std::string>("return replied"), R"({"code": "-9"})");  // the server wants "&sign="
  // Keyed by path because both requests are under way together and may reach the server in either
  // order.
  std::map<std::string, std::string> targets;
  for (const test::WebServer::Request& request : server.requests()) targets[request.path] = request.target;
  // The members are sorted by name and true is written as "True". In the upload below the space in
  // "a b" is dropped, and the signature covers "id=ab", the text as sent.
  EXPECT_EQ(targets["/sy_voice/downVoice.php"],
            "/sy_voice/downVoice.php?n=2&voiceId=v1&yes=True&99=" + Sign("n=2&voiceId=v1&yes=True"));
  EXPECT_EQ(targets["/sy_voice/upVoice.php"], "/sy_voice/upVoice.php?id=ab&99=" + Sign("id=ab"));
}

TEST(VoiceQueries, EscapeSortAndSignAsTheServerDoes) {
  ReplaceFile(Device::packageFolder + "/default.xcfg", Format(R"({{"m_RequestSigningKey": "{0}"}})", c_Key));
  XConfig::ReadConfigAtFile();
  // The sequences "%3D", "%3A" and "%2F" are removed in one pass and the rest is escaped. In
  // "%3%3DD" the removal joins "%3" and "D" into a new "%3D", which stays and has its percent sign
  // escaped, giving "%253D". A newline is dropped, while a tab and a carriage return are escaped.
  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{{"a/b", "a%2Fb"},
                                                                                {"a b", "ab"},
                                                                                {"x<>=*%3D%3A%2F\n", "x"},
                                                                                {"%3%3DD", "%253D"},
                                                                                {"\t\r", "%09%0D"},
                                                                                {"中", "%E4%B8%AD"}}) {
    EXPECT_EQ(VoiceUtils::EscapeURLExt(in), out) << in;
  }
  // The value " " becomes empty once its space is dropped, and its key then disappears from both
  // the query and the signed text.
  EXPECT_EQ(VoiceUtils::GenServiceMessageVoice({{"b", "x y"}, {"A", "1"}, {"empty", " "}}),
            "A=1&b=xy&99=" + Sign("A=1&b=xy"));
  // Here the query carries the escaped value but the signature covers the raw one, unlike the
  // "&99=" form above.
  EXPECT_EQ(VoiceChatManager::CreateDownUrlParam("v&1"), "voiceId=v%261&sign=" + Sign("voiceId=v&1"));
  EXPECT_EQ(VoiceChatManager::CreateDownUrlParam("v1"), "voiceId=v1&sign=" + Sign("voiceId=v1"));

  VoiceChatManager& voice = VoiceChatManager::instance();
  voice.m_strPlayerId = "7";
  voice.m_strPlayerName = "Ann";
  voice.m_strServerId = "3";
  // sf is static, so it has to be put back below, or later queries would be built from this
  // format. "{1}" takes the player id, and the doubled braces come out as "{x}".
  VoiceChatManager::sf = "a={0}&b={1}&c={9}&d={{x}}";  // a surplus placeholder is empty
  EXPECT_EQ(voice.CreateUpUrlParam(), "a=2&b=7&c=&d={x}&sign=" + Sign("a=2&b=7&c=&d={x}"));
  VoiceChatManager::sf = VoiceChatManager::c_DefaultFormat;
  const std::string query = voice.CreateUpUrlParam();
  EXPECT_TRUE(IsSigned("?" + query)) << query;
  const int64_t fileTime = std::stoll(Parameter("?" + query, "time"));
  // The time counts 100 ns ticks from 1601. Subtracting the ticks up to 1970 and dividing by 1e7
  // gives Unix seconds, which may differ from the clock by 5.
  EXPECT_NEAR(static_cast<double>(fileTime - 116'444'736'000'000'000) / 1e7,
              static_cast<double>(std::time(nullptr)), 5);
}

}  // namespace
}  // namespace waystone
