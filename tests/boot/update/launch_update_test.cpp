/*
 * Each start here runs the whole launch update against a local web server and checks three things:
 * what the player is shown, which paths are requested and what lies in the save folder afterwards.
 * The usual path is to publish or spoil a release, start the client, let it settle on a start, a
 * restart or an alert, and compare the saved files with the published ones. Within a test the save
 * folder carries over from one start to the next, so the order of the steps matters. The last
 * tests need no server and call the file classification, the folder deletion and the text table
 * directly.
 */
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/download/asset_download_manager.h"
#include "assets/download/background_download_queue.h"
#include "assets/download/xweb_file_client.h"
#include "boot/update/bootstrap.h"
#include "boot/update/file_classification.h"
#include "core/utility/xutility.h"
#include "engine/base/json.h"
#include "engine/content/text_asset.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_value.h"
#include "tests/boot/update/update_fixture.h"
#include "tests/support/assets.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using namespace testing;
using Fault = test::WebServer::Fault;

class HotUpdate : public test::UpdateFixture {
 protected:
  /// Runs the main module of the downloaded code.
  static int ReleaseOfScripts() {
    // The bundle is opened straight from the save folder, so the number returned is that of the
    // file on disk. The script sets a global, as in "release = 2", which the second DoString reads
    // back; the text is used before Unload(true).
    const Handle<Bundle> code = Bundle::OpenFile(Saved(c_Code));
    LuaState lua;
    lua.DoString(code->Load<TextAsset>("game.main.txt")->text());
    code->Unload(true);
    return lua.DoString("return release").at(0).As<int>();
  }

  // Takes the game's own way to an asset: a new policy initializes the asset manager, frames run
  // until its progress reaches 1, and only then is the text loaded.
  static std::string LoadText(const std::string& name) {
    const auto policy = std::make_shared<GameLoaderOptions>();
    AssetManager::Instance().Initialize(policy);
    AssetManager::Instance().StartRoutine(policy->InitLoaderOptions());
    test::RunUntil([&] { return policy->initProgress == 1; });
    return test::Finished(AssetUtility::LoadAsset<TextAsset>(name))->GetRawObject<TextAsset>()->text();
  }

  // The list and the version record stand for a commit. Bundles that have already arrived may lie
  // beside them, so their absence is not checked here.
  static void ExpectNothingCommitted() {
    EXPECT_FALSE(FileExists(Saved("files")));
    EXPECT_FALSE(FileExists(Saved("version.txt")));
  }

  /// In place of the published manifest, with the version record that names it.
  void PublishManifest(const std::string& record) const {
    // The digest in the version record is that of the whole bundle, not of the JSON inside. With
    // it brought up to date, the client gets past the md5 check and has to judge the manifest's
    // content.
    const std::string bundle = Archive::Write(std::array{Archive::File{{"xassetmanifest.asset"}, record}});
    ReplaceFile(published / "xassetmanifest", bundle);
    auto version = FromJson<XVersionFile>(ReadFile(published / "version.txt"));
    version.p_manifest_md5 = Md5::Of(bundle);
    ReplaceFile(published / "version.txt", ToJson(version));
  }

  // A download still running could write into the folder after its removal, so the wait comes
  // first. Saved("") is the download folder itself: bundles, list and version record all go, and
  // the next start is again a first update.
  static void ForgetDownloads() {
    ASSERT_TRUE(test::RunUntil([] { return AssetDownloadManager::Instance().Downloading().empty(); }));
    fs::remove_all(Saved(""));
  }
};

// The package holds release 1 and the server release 2. The bundle same.asset is equal in both, so
// it is not requested, and extra.asset only joins the background queue. The later starts meet
// first an unchanged server, then an older release.
TEST_F(HotUpdate, FetchesWhatChangedThenOnlyTheVersionAndRollsBack) {
  ASSERT_TRUE(Start());
  EXPECT_THAT(server.paths(),
              UnorderedElementsAre("/version.txt", "/files", "/xassetmanifest", "/" + c_Code, "/hud.asset"));
  EXPECT_THAT(screen->questions, ElementsAre(Not(HasSubstr("WIFI"))));
  EXPECT_THAT(screen->descriptions, testing::Contains(StartsWith("正在下载资源")));
  EXPECT_EQ(screen->versionText, "Art     1.0.0.1\nDev   1.0.0.1<color=#00ff00> - 2</color>\nVer    014");
  EXPECT_EQ(screen->bar, 1);
  ExpectPublishedRelease();
  EXPECT_EQ(ReleaseOfScripts(), 2);
  EXPECT_EQ(XUtility::GetGameDevSvnVerion(), "2");
  EXPECT_THAT(BackgroundDownloadQueue::Instance().totalNeedDownload(),
              ElementsAre(Field(&XAssetsFiles::FileStruct::path, "extra.asset")));

  // Requests add up over starts; cleared here, the list below shows the second start alone.
  server.ForgetRequests();
  ASSERT_TRUE(Start());
  EXPECT_THAT(server.paths(), ElementsAre("/version.txt"));
  EXPECT_THAT(screen->questions, IsEmpty());

  // A lower release number is no obstacle: the client installs what the server publishes. The
  // carrier network makes the question mention WIFI, which the first one did not.
  Publish(1);
  Device::set_reachability(Reachability::Carrier);
  ASSERT_TRUE(Start());
  EXPECT_THAT(screen->questions, ElementsAre(HasSubstr("WIFI")));
  EXPECT_EQ(ReleaseOfScripts(), 1);
  EXPECT_EQ(LoadText("hud.txt"), "1");
  ExpectPublishedRelease();
}

// Each case makes one path fail, waits for the alert with that cause, checks that nothing was
// committed, and then lifts the fault and retries within the same run.
TEST_F(HotUpdate, EveryFailureEndsInTheRetryAlertAndTheRetrySucceeds) {
  const struct {
    std::string path;
    Fault fault;
    std::string error;
  } cases[] = {
      {"/version.txt", Fault::Error500, "RemoteVerDownloaderError\nstatus=500 error="},
      {"/version.txt", Fault::Stall, "RemoteVerDownloaderError\nstatus=0 error=Request aborted"},
      {"/version.txt", Fault::Endless, "RemoteVerDownloaderError\nstatus=200 error=the answer from "},
      {"/version.txt", Fault::Corrupt, "RemoteVerDecodeError\n"},
      {"/files", Fault::Corrupt, "RemoteFileListDownloaderError"},
      {"/xassetmanifest", Fault::Corrupt, "ManifestMD5Error"},
      {"/xassetmanifest", Fault::Drop, "ManifestDownloaderError"},
      {"/hud.asset", Fault::Error500, "hud.asset \nXWebFileClient::OnDownloadFileCompleted 85"},
      {"/hud.asset", Fault::Stall, "hud.asset \nXWebFileClient::Update timeout"},
      {"/" + c_Code, Fault::Corrupt, "DownloaderHotUpdateError"},
  };
  for (const auto& [path, fault, error] : cases) {
    SCOPED_TRACE(error);
    server.Fail(path, fault);
    const int patience = XWebFileClient::TIME_OUT_VALUE;
    server.ForgetRequests();
    Launch();
    // The time limit is cut only once the stalled path has been requested, so the requests before
    // it keep their full time.
    ASSERT_TRUE(test::RunUntil([&] { return std::ranges::count(server.paths(), path) > 0; }));
    if (fault == Fault::Stall) XWebFileClient::TIME_OUT_VALUE = 10;
    EXPECT_FALSE(Settle());
    EXPECT_THAT(screen->alert, AllOf(StartsWith("资源检查发生异常"), HasSubstr(error)));
    ExpectNothingCommitted();

    // The limit is static. Left at 10, it would also govern the retry and the remaining cases.
    XWebFileClient::TIME_OUT_VALUE = patience;
    server.Fail(path, Fault::None);
    ASSERT_TRUE(Retry());
    ExpectPublishedRelease();
    // With the release installed, the next start would ask for the version only and never reach
    // the path of the next case.
    ForgetDownloads();
  }
}

TEST_F(HotUpdate, AVersionRecordWithoutTheMd5sOfItsListsIsRefusedWithItsCause) {
  const std::string record = ReadFile(published / "version.txt");
  auto withoutManifest = FromJson<XVersionFile>(record);
  withoutManifest.p_manifest_md5 = "not a digest";
  // Opens like an object but is no JSON, and is long enough to show where the log cuts it.
  const std::string unreadable = "{" + std::string(5000, 'x');
  const struct {
    std::string body;
    std::string error;
  } cases[] = {
      {"{}", "RemoteVerDecodeError\np_files_md5 is \"\", not 32 hexadecimal digits"},
      {R"({"p_files_md5": "", "p_manifest_md5": ""})", "p_files_md5 is \"\""},
      {ToJson(withoutManifest), "p_manifest_md5 is \"not a digest\""},
      {unreadable, "RemoteVerDecodeError\n"},
  };
  // The bodies are in turn a record without digests, one with empty digests, one whose manifest
  // digest alone is bad, and one that does not parse. Each is refused before the list is
  // requested.
  for (const auto& [body, error] : cases) {
    SCOPED_TRACE(error);
    server.Answer("/version.txt", {body});
    EXPECT_FALSE(Start());
    EXPECT_THAT(screen->alert, HasSubstr(error));
    EXPECT_THAT(server.paths(), Not(testing::Contains("/files")));
    ExpectNothingCommitted();
  }
  // The record is logged cut, as the list is.
  EXPECT_EQ(test::CountLogs("data={" + std::string(199, 'x')), 1);
  // The logged part is 200 characters long, the brace and 199 times x, so a run of 200 x in the
  // log would mean a later cut.
  EXPECT_EQ(test::CountLogs(std::string(200, 'x')), 0);

  // The alert of the last case is still open, so the sound record needs a retry and not a new
  // start.
  server.Answer("/version.txt", {record});
  ASSERT_TRUE(Retry());
  ExpectPublishedRelease();
}

TEST_F(HotUpdate, AManifestWhoseTablesDoNotHoldIsRefusedBeforeTheCommit) {
  const auto publishManifest = [&](const std::string& tables) {
    PublishManifest(R"({"XAssetManifest": {)" + tables + "}}");
  };
  // The tables fail in four ways: a dependency index of 7 where there is one name, two names for
  // one info, a name that leads out of the folder, and two bundles that depend on each other.
  for (
      const std::string tables : {
          R"("m_AssetBundleNames": ["hud.asset"], "m_AssetBundleInfos": [{"m_AssetBundleDependencies": [7]}])",
          R"("m_AssetBundleNames": ["hud.asset", "same.asset"], "m_AssetBundleInfos": [{}])",
          R"("m_AssetBundleNames": ["../hud.asset"], "m_AssetBundleInfos": [{}])",
          R"("m_AssetBundleNames": ["hud.asset", "same.asset"],
             "m_AssetBundleInfos": [{"m_AssetBundleDependencies": [1]}, {"m_AssetBundleDependencies": [0]}])",
      }) {
    SCOPED_TRACE(tables);
    publishManifest(tables);
    EXPECT_FALSE(Start());
    EXPECT_THAT(screen->alert,
                HasSubstr("ManifestDownloaderError\nLaunchUpdate::CheckDownloadMainfest() manifest error !"));
    ExpectNothingCommitted();
    EXPECT_FALSE(FileExists(Saved("xassetmanifest")));
  }
  // Publishing release 2 again replaces the manifest that the cases above put into its folder.
  Publish(2);
  ASSERT_TRUE(Retry());
  ExpectPublishedRelease();

  // An installed release keeps the manifest that goes with its list.
  const std::string installed = ReadFile(Saved("xassetmanifest"));
  Publish(3);
  publishManifest(R"("m_AssetBundleNames": ["../hud.asset"], "m_AssetBundleInfos": [{}])");
  EXPECT_FALSE(Start());
  EXPECT_EQ(ReadFile(Saved("xassetmanifest")), installed);
}

// The version record and the bundle's digest fit here and only one CRC inside the manifest is
// wrong, so the refusal must come from comparing the manifest's CRCs. What was installed before
// has to survive it.
TEST_F(HotUpdate, AManifestWithAWrongCrcIsRefusedBeforeTheCommitAndTheInstalledOneStays) {
  ASSERT_TRUE(Start());
  const std::string installedManifest = ReadFile(Saved("xassetmanifest"));
  const std::string installedVersion = ReadFile(Saved("version.txt"));
  Publish(3);
  Json record = ParseJson(Archive::FromBundle(ReadFile(published / "xassetmanifest"), 0)->Read(0));
  Json& manifest = record["XAssetManifest"];
  const Json& names = manifest["m_AssetBundleNames"];
  // Names and infos are parallel tables, so the position of hud.asset among the names is also that
  // of its info. A name not found gives the size of the table, which the next line catches before
  // it is used as an index.
  const auto hud = std::ranges::find(names, Json("hud.asset")) - names.begin();
  ASSERT_LT(hud, std::ssize(names));
  Json& crc = manifest["m_AssetBundleInfos"][hud]["m_AssetBundleCrc"];
  // Flipping the lowest bit gives a different number whatever the CRC was.
  crc = crc.get<uint32_t>() ^ 1;
  PublishManifest(PrintJson(record));

  EXPECT_FALSE(Start());
  EXPECT_THAT(screen->alert,
              AllOf(HasSubstr("CheckBundleCrcs() manifest error !"), HasSubstr("the CRC of hud.asset")));
  EXPECT_EQ(ReadFile(Saved("xassetmanifest")), installedManifest);
  EXPECT_EQ(ReadFile(Saved("version.txt")), installedVersion);

  // Puts the right manifest of release 3 back, so the retry can install it.
  Publish(3);
  ASSERT_TRUE(Retry());
  EXPECT_NE(ReadFile(Saved("version.txt")), installedVersion);
}

TEST_F(HotUpdate, DownloadsListedWithNoBytesShowNoneDoneYet) {
  // With every size at 0 the total is 0 too, and a share of it cannot be had by division. The text
  // must then read 0.00% and at no time 100.
  EditList([](XAssetsFiles& files) {
    for (XAssetsFiles::FileStruct& file : files.p_AllFiles) file.size = 0;
  });
  ASSERT_TRUE(Start());
  const auto downloading = StartsWith("正在下载资源");
  EXPECT_THAT(screen->descriptions, testing::Contains(AllOf(downloading, EndsWith("]0.00%"))));
  EXPECT_THAT(screen->descriptions, Each(Not(AllOf(downloading, HasSubstr("]100")))));
  ExpectPublishedRelease();
}

TEST_F(HotUpdate, TheSpareAddressCarriesTheUpdate) {
  test::WebServer spare;
  spare.Serve(published);
  AssetDefine::RemoteSpareUrls = {spare.url()};
  // The main server fails in three ways: a broken connection, an error status and wrong content.
  // The spare is asked for just these three paths, in this order; the version and the code still
  // come from the main server.
  server.Fail("/files", Fault::Drop);
  server.Fail("/xassetmanifest", Fault::Error500);
  server.Fail("/hud.asset", Fault::Corrupt);
  ASSERT_TRUE(Start());
  EXPECT_THAT(spare.paths(), ElementsAre("/files", "/xassetmanifest", "/hud.asset"));
  ExpectPublishedRelease();
}

// The test server merges slashes; many do not, and would answer "//files" with 404.
TEST_F(HotUpdate, AsksEveryAddressWithOneSlashBeforeThePath) {
  test::WebServer spare;
  spare.Serve(published);
  server.Fail("/files", Fault::Drop);
  // Both addresses are tried without and with a closing slash. As "/files" is dropped by the main
  // server, the spare has to be asked in both rounds.
  for (const std::string closing : {"", "/"}) {
    AssetDefine::RemoteDownloadUrl = server.url() + closing;
    AssetDefine::RemoteSpareUrls = {spare.url() + closing};
    ASSERT_TRUE(Start());
    ExpectPublishedRelease();
    for (const test::WebServer* each : {&server, &spare}) {
      EXPECT_THAT(each->requests(), Each(Field(&test::WebServer::Request::target, Not(HasSubstr("//")))));
    }
    EXPECT_THAT(spare.paths(), testing::Contains("/files"));
    // Otherwise the second round would find the release installed and ask for nothing but the
    // version.
    ForgetDownloads();
    server.ForgetRequests();
    spare.ForgetRequests();
  }
}

// The impostor serves the right release, so its certificate is the only ground for refusal. The
// client gives up before any request reaches it.
TEST_F(HotUpdate, ASelfSignedServerIsRefused) {
  test::WebServer impostor(test::WebServer::Security::SelfSigned);
  impostor.Serve(published);
  AssetDefine::RemoteDownloadUrl = impostor.url() + "/";
  EXPECT_FALSE(Start());
  EXPECT_THAT(screen->alert, HasSubstr("RemoteVerDownloaderError"));
  EXPECT_THAT(impostor.paths(), IsEmpty());
}

TEST_F(HotUpdate, ADiskThatRefusesAWriteEndsInTheRetryAlert) {
  Log::SetConsoleEnabled(false);
  // By default a write beyond the size limit raises SIGXFSZ, which ends the process. Ignored, it
  // lets the write fail with an error that the client can report. Console logging is off because
  // the limit also holds for standard output when that is a regular file.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops, to 16 bytes per file. The hard limit stays, so the old value can be
  // set again without privileges.
  const rlimit full{16, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const bool started = Start();
  // The limit is lifted before the checks, so that their own output is not subject to it.
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_FALSE(started);
  EXPECT_THAT(screen->alert, HasSubstr("cannot write"));
  ExpectNothingCommitted();

  // This makes version.txt a folder with a file in it, and a file cannot be renamed over that. The
  // downloads now succeed and the failure comes at the replacing step.
  ReplaceFile(Saved("version.txt/in the way"), "");
  EXPECT_FALSE(Retry());
  EXPECT_THAT(screen->alert, HasSubstr("cannot replace"));

  fs::remove_all(Saved("version.txt"));
  ASSERT_TRUE(Retry());
  ExpectPublishedRelease();
}

TEST_F(HotUpdate, AListThatClimbsOutTouchesNothing) {
  const fs::path victim = Device::saveFolder + "/x";
  ReplaceFile(victim, "precious");
  server.Answer("/x", {"evil"});
  // Apart from its path the entry is good: the server answers "/x" and the md5 fits the answer. So
  // only the check of the path can keep "../x" from landing on the victim, one folder above the
  // downloads.
  List({.path = "../x", .md5 = Md5::Of("evil"), .options = XAssetsFiles::LAUNCHDOWNLOAD});
  EXPECT_FALSE(Start());
  EXPECT_THAT(screen->alert, HasSubstr("RemoteFileListDecodeError"));
  EXPECT_EQ(ReadFile(victim), "precious");
}

TEST_F(HotUpdate, TheListOfAnEarlierPassIsNotCommitted) {
  server.Fail("/xassetmanifest", Fault::Error500);
  ASSERT_FALSE(Start());
  // The first pass had already fetched the list of release 2 when the manifest failed. Release 1
  // is what the package holds, so the second pass must end on the built-in list and write no
  // record left from the first.
  Publish(1);
  ASSERT_TRUE(Retry());
  ExpectNothingCommitted();
  EXPECT_EQ(XAssetsFiles::s_CurrentAssets, XAssetsFiles::s_BuildingtAssets);
}

TEST_F(HotUpdate, RepairsDamagedLocalRecordsAndScripts) {
  ASSERT_TRUE(Start());
  // Each file is first overwritten and then removed, and a new start, not a retry, has to restore
  // it both times.
  for (const std::string& name : {"files"s, "xassetmanifest"s, "version.txt"s, c_Code}) {
    SCOPED_TRACE(name);
    ReplaceFile(Saved(name), "damaged");
    ASSERT_TRUE(Start());
    ExpectPublishedRelease();
    fs::remove(Saved(name));
    ASSERT_TRUE(Start());
    ExpectPublishedRelease();
  }
}

TEST_F(HotUpdate, WaitsForTheNetworkAtTheStartAndInMidDownload) {
  const std::string noNetwork = UpdateConst::GetLanguage(UpdateText::NoNetwork);
  Device::set_reachability(Reachability::None);
  EXPECT_FALSE(Start());
  EXPECT_EQ(screen->alert, noNetwork);

  // The dropped connections keep the two bundles from arriving, so the network can vanish while
  // the download is still under way.
  server.Fail("/hud.asset", Fault::Drop);
  server.Fail("/" + c_Code, Fault::Drop);
  Device::set_reachability(Reachability::Lan);
  // No retry is given: the update goes on by itself once the network is back, and gets as far as
  // its question.
  ASSERT_TRUE(test::RunUntil([&] { return !screen->questions.empty(); }));
  Device::set_reachability(Reachability::None);
  EXPECT_FALSE(Settle());
  EXPECT_EQ(screen->alert, noNetwork);
  // The failed downloads have to end before the faults are lifted, so that none of them succeeds
  // late.
  ASSERT_TRUE(test::RunUntil([] { return AssetDownloadManager::Instance().Downloading().empty(); }));

  server.Fail("/hud.asset", Fault::None);
  server.Fail("/" + c_Code, Fault::None);
  Device::set_reachability(Reachability::Lan);
  // The alert is still open here and Settle would return at once because of it. These frames let
  // the update notice the network and close the alert.
  test::RunFrames();
  ASSERT_TRUE(Settle());
  ExpectPublishedRelease();
}

TEST_F(HotUpdate, WithoutTheCheckItAsksNoServerAndStillTrimsItsLog) {
  // Fills the log up to its size limit. If the start trims it, the file begins with the new entry
  // instead of the dots.
  ReplaceFile(LaunchUpdate::s_LogFilePath(), std::string(LaunchUpdate::s_LogFileSize, '.'));
  // The flag is set after the component is created and before Settle runs the frames in which it
  // counts.
  Launch().p_IsCheckUpdate = false;
  ASSERT_TRUE(Settle());
  EXPECT_THAT(server.paths(), IsEmpty());
  EXPECT_EQ(XAssetsFiles::s_CurrentVersion->p_DevVersion.svnVer, "1");
  EXPECT_NE(XAssetsFiles::s_CurrentAssets->Find("hud.asset"), nullptr);
  EXPECT_THAT(ReadFile(LaunchUpdate::s_LogFilePath()), StartsWith("\n\n["));
  ExpectNothingCommitted();
}

TEST_F(HotUpdate, InstallsNativeCodeThatTheNextStartRuns) {
  // The first entry carries this device's architecture in its name and is a shell script that
  // exits with its first argument. The mips entry is for other devices, and any other file goes
  // below assets_bin_Data with its subfolder kept.
  PublishPatch({{{"waystone.bin." + bootstrap::get_arch_abi()}, "#!/bin/sh\nexit $1\n"},
                {{"waystone.bin.mips"}, "for another device"},
                {{"sub/level0"}, "data"}});
  // Leftovers of an earlier patch and the runtime cache, both of which the installation must clear
  // away.
  ReplaceFile(AssetDefine::NativePatchPath() + "stale", "");
  ReplaceFile(Device::saveFolder + "/runtime_cache/old", "");
  // False although nothing failed: the client asks for a restart instead of starting the game.
  EXPECT_FALSE(Start());
  EXPECT_TRUE(Restart::isRequested());
  EXPECT_EQ(ReadFile(AssetDefine::NativePatchPath() + "assets_bin_Data/sub/level0"), "data");
  EXPECT_FALSE(fs::exists(AssetDefine::NativePatchPath() + "stale") ||
               fs::exists(Device::saveFolder + "/runtime_cache"));
  EXPECT_FALSE(UpdateUtility::IsNativePatchPending(*XAssetsFiles::s_CurrentAssets));

  std::string name = "waystone", code = "42";
  char* arguments[] = {name.data(), code.data(), nullptr};
  // The patched program takes over the process that calls it, so EXPECT_EXIT runs this in a child.
  // The script receives "42" as its argument, and that comes back as the exit code.
  EXPECT_EXIT(bootstrap::RunPatchedProgram(arguments), ExitedWithCode(42), "");
}

TEST_F(HotUpdate, AnUnsoundPatchIsNotInstalled) {
  PublishPatch({{{"../../../x"}, "evil"}});
  EXPECT_FALSE(Start());
  EXPECT_THAT(screen->alert, HasSubstr("would lie outside"));

  // A bundle swapped after its download no longer has the md5 in the list. InitNativePatch is
  // called directly here and must compare it again before unpacking.
  ReplaceFile(Saved(UpdateUtility::c_NativePatchBundle),
              Archive::Write(std::array{Archive::File{{"swapped"}, ""}}));
  EXPECT_THAT(UpdateUtility::InitNativePatch(), HasSubstr("md5"));
  EXPECT_FALSE(Restart::isRequested() || fs::exists(AssetDefine::NativePatchPath()) ||
               fs::exists(Device::saveFolder + "/x"));
}

TEST(FileClassification, SortsEachEntryAndDeletesStaleCopies) {
  using enum XAssetsFiles::FileOptions;
  enum Goes { Nowhere, Launch, Background };
  constexpr int c_LaunchTag = 3;
  // The digest in the list is that of "right", so a copy reading "stale" does not match it. For
  // example, "outdated" is unlisted and stale: it is queued for launch and its copy deleted. The
  // script "altered script" is queued too, but its copy stays until replaced. A right copy spares
  // the download for "arrived before a kill", yet not for "unlisted", which lacks LAUNCHDOWNLOAD.
  const struct {
    std::string path;
    int options;
    int8_t tag;
    bool isListed;
    std::optional<std::string> copy;
    Goes goes;
    bool stays;
  } cases[] = {
      {"built in", BUILDING, -1, true, "stale", Nowhere, true},
      {"listed", NONE, -1, true, "stale", Nowhere, true},
      {"listed but gone", NONE, -1, true, {}, Background, false},
      {"unlisted", NONE, -1, false, "right", Background, false},
      {"altered script", LUA | LAUNCHDOWNLOAD, -1, true, "stale", Launch, true},
      {"arrived before a kill", LAUNCHDOWNLOAD, -1, false, "right", Nowhere, true},
      {"outdated", LAUNCHDOWNLOAD, -1, false, "stale", Launch, false},
      {"tagged", NONE, c_LaunchTag, false, {}, Launch, false},
      {"background code", DLL, -1, true, "stale", Background, false},
      {"link/behind", NONE, -1, false, "stale", Background, true},
      {"unreadable script", LUA | LAUNCHDOWNLOAD, -1, true, {}, Launch, true},
      {"unreadable code", DLL, -1, true, {}, Background, false},
  };
  FileClassification work;
  work.folder = AssetDefine::ExternalSDCardsPath();
  work.downloadTag = c_LaunchTag;
  fs::create_directory(work.folder);
  // The entry "link/behind" is reached through this link and its copy lies in the package folder.
  // It must stay there, because deletion may not pass through a link.
  fs::create_symlink(Device::packageFolder, work.folder + "link");
  // A file that even the superuser cannot read.
  for (const char* unreadable : {"unreadable script", "unreadable code"})
    fs::create_symlink("/proc/self/mem", work.folder + unreadable);
  const auto files = std::make_shared<XAssetsFiles>(), known = std::make_shared<XAssetsFiles>();
  for (const auto& each : cases) {
    files->p_AllFiles.push_back(
        {each.path, Md5::Of("right"), 5, each.tag, -1, XAssetsFiles::FileOptions{each.options}});
    // The same list later serves as both the local and the built-in one, so a listed entry is
    // known to both.
    if (each.isListed) known->p_AllFiles.push_back(files->p_AllFiles.back());
    if (each.copy) ReplaceFile(work.folder + each.path, *each.copy);
  }
  known->BuildIndex();
  work.files = files;
  work.localFiles = work.buildinFiles = known;
  work.Run();

  EXPECT_EQ(work.error, "");
  // The table's DLL entries all go to the background, so the launch queue holds no native code.
  EXPECT_FALSE(work.launchHasDll);
  EXPECT_THAT(work.logLines,
              testing::Contains(StartsWith("LaunchCheck  LUA                 -> name=unreadable "
                                           "script  fmd5=null")));
  EXPECT_THAT(work.logLines,
              testing::Contains(StartsWith("LaunchCheck  DLL                 -> name=unreadable "
                                           "code  fmd5=null")));
  for (const auto& each : cases) {
    const auto holds = [&](const auto& list) {
      return std::ranges::count(list, each.path, &XAssetsFiles::FileStruct::path) > 0;
    };
    // The launch queue is looked at first, so an entry found in both would count as Launch.
    EXPECT_EQ(holds(work.launch)       ? Launch
              : holds(work.background) ? Background
                                       : Nowhere,
              each.goes)
        << each.path;
    EXPECT_EQ(FileExists(work.folder + each.path), each.stays) << each.path;
  }
}

TEST(UpdateUtility, DeletingFollowsNoLink) {
  ReplaceFile(Device::packageFolder + "/precious", "");
  fs::create_symlink(Device::packageFolder, Device::saveFolder + "/link");
  // The closing slash would make the system resolve the path to the folder behind the link. The
  // link itself has to go and the file behind it has to stay.
  UpdateUtility::DeleteDirectory(Device::saveFolder + "/link/");
  EXPECT_TRUE(fs::is_empty(Device::saveFolder) && FileExists(Device::packageFolder + "/precious"));
  UpdateUtility::DeleteDirectory(Device::saveFolder + "/link/");
  EXPECT_EQ(test::CountLogs("there is no folder"), 1);
}

TEST(UpdateConst, ReviewModeChangesAndHidesTexts) {
  EXPECT_EQ(UpdateConst::GetLanguage(11001), "检查版本");
  EXPECT_EQ(UpdateConst::GetLanguage(13006), "拒绝");
  UpdateConst::isReviewMode = true;
  EXPECT_EQ(UpdateConst::GetLanguage(11001), "无需消耗流量、无解压");
  // A text hidden in review mode comes back as its own number.
  EXPECT_EQ(UpdateConst::GetLanguage(11008), "11008");
  EXPECT_EQ(UpdateConst::GetLanguage(11301), "提示");
}

}  // namespace
}  // namespace waystone
