/*
 * Tests downloads against a local server that can fail, stall, corrupt or never end an answer:
 * single transfers first, then the manager that limits how many run at once, then the file queue.
 * `Offer` prepares a file and `Ask` requests it with the matching md5, so the pair succeeds unless
 * a fault is set. A stalled answer stays open until `Release` or a timeout, which lets a test act
 * in the middle of a transfer. The same server stands for the main and the spare address, told
 * apart by the `/spare` prefix.
 */
#include <gmock/gmock.h>

#include "assets/download/asset_download_manager.h"
#include "assets/download/asset_file_download_queue.h"
#include "assets/download/asset_file_thread_downloader.h"
#include "assets/download/xweb_file_client.h"
#include "assets/policy/game_loader_options.h"
#include "assets/version/version_records.h"
#include "core/config/asset_define.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "tests/support/harness.h"
#include "tests/support/resource_server.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Fault = test::WebServer::Fault;
using State = AssetDownloader::State;

class Download : public Test {
 protected:
  Download() {
    AssetLoaderOptions::s_Instance = std::make_shared<GameLoaderOptions>();
    test::UseForDownloads(server);
    AssetDefine::RemoteSpareUrls = {server.url() + "/spare"};
  }

  static std::string BodyOf(const std::string& path) { return "the content of " + path; }
  static fs::path Saved(const std::string& path) { return AssetDefine::ExternalSDCardsPath() + path; }

  /// On both addresses.
  XAssetsFiles::FileStruct Offer(const std::string& path, Fault fault = Fault::None) {
    for (const std::string& address : {"/" + path, "/spare/" + path}) {
      server.Answer(address, {BodyOf(path)});
      server.Fail(address, fault);
    }
    // The size is a round number, not the body's length, which is 16 bytes for "a"; the queue
    // tests add it up, so three files count as 300 bytes.
    return {path, Md5::Of(BodyOf(path)), 100};
  }

  static std::shared_ptr<AssetBundleDownloader> Ask(const std::string& path, int priority = 0) {
    return AssetBundleDownloader::GetAssetBundle(path, "", Md5::Of(BodyOf(path)), "7", 0, priority);
  }

  static State Finish(const std::shared_ptr<AssetDownloader>& downloader) {
    EXPECT_TRUE(test::RunUntil([&] { return downloader->IsDone(); }));
    return downloader->state();
  }

  /// Waits until the server has stalled that many answers, and lets the client lose its patience.
  void TimeOut(const AssetDownloader& downloader, size_t requests) {
    ASSERT_TRUE(
        test::RunUntil([&] { return server.paths().size() == requests && downloader.bytesReceived > 0; }));
    test::RunFrames();
    // With no patience left for one run of frames, the stalled transfer times out at once. The old
    // value returns straight after, so that the next attempt has its normal time.
    const int patience = std::exchange(XWebFileClient::TIME_OUT_VALUE, 0);
    test::RunFrames();
    XWebFileClient::TIME_OUT_VALUE = patience;
    test::RunFrames();
  }

  static AssetFileDownloadQueue& NewQueue() {
    return SceneObject::Create("queue").AddComponent<AssetFileDownloadQueue>();
  }

  test::WebServer server;
  AssetDownloadManager& manager = AssetDownloadManager::Instance();
};

TEST_F(Download, TurnsToTheSpareAddressAndGivesUpAfterOneRetry) {
  const struct {
    std::string path;
    Fault fault;
    State state;
    std::string error;
  } cases[] = {
      {"500", Fault::Error500, State::Error, "XWebFileClient::OnDownloadFileCompleted 85 url:"},
      {"dropped", Fault::Drop, State::Error, "XWebFileClient::OnDownloadFileCompleted 85 url:"},
      {"corrupt", Fault::Corrupt, State::ErrorMd5, "md5 error url:"},
  };
  for (const auto& [path, fault, state, error] : cases) {
    ReplaceFile(Saved(path), "old");
    Offer(path, fault);
    server.ForgetRequests();
    EXPECT_EQ(Finish(Ask(path)), state) << path;
    EXPECT_THAT(manager.AllError().at(path), StartsWith(error));
    EXPECT_THAT(server.requests(),
                ElementsAre(Field(&test::WebServer::Request::target, "/" + path + "?v=7"),
                            Field(&test::WebServer::Request::target, "/spare/" + path + "?v=7")));
    // A failed download leaves the earlier file as it was and no temporary file behind.
    EXPECT_EQ(ReadFile(Saved(path)), "old");
    EXPECT_FALSE(fs::exists(Saved(path + ".temp")));

    // Only the spare address recovers, so success needs the turn to it, and the earlier failure
    // must not keep the path from being asked for again.
    server.Fail("/spare/" + path, Fault::None);
    EXPECT_EQ(Finish(Ask(path)), State::Done) << path;
    EXPECT_EQ(ReadFile(Saved(path)), BodyOf(path));
  }
  EXPECT_THAT(manager.AllError(), IsEmpty());
  EXPECT_EQ(manager.downloadTotalCount(), 3);
}

TEST_F(Download, WithoutASpareAddressARetryCarriesATimeStamp) {
  AssetDefine::RemoteSpareUrls.clear();
  Offer("a");
  server.Fail("/a", Fault::Error500, 1);
  EXPECT_EQ(Finish(Ask("a")), State::Done);
  // The 14 digits replace the version 7 of the first request, so the retry's url differs from it.
  EXPECT_THAT(server.requests().at(1).target, MatchesRegex("/a\\?v=[0-9]{14}"));
}

TEST_F(Download, TheFifthStallEndsIt) {
  Offer("a", Fault::Stall);
  const auto downloader = Ask("a");
  for (size_t attempt = 1; attempt <= 5; ++attempt) TimeOut(*downloader, attempt);
  // The count in the message starts at 0, so the fifth stall reports 4; the addresses take turns
  // throughout.
  EXPECT_THAT(downloader->Error(), AllOf(StartsWith("XWebFileClient::Update timeout"), EndsWith("Count:4")));
  EXPECT_THAT(server.paths(), ElementsAre("/a", "/spare/a", "/a", "/spare/a", "/a"));
}

TEST_F(Download, AnAbandonedTransferCannotSpoilItsSuccessor) {
  server.Answer("/a", {std::string(1 << 20, 'x')});
  server.Fail("/a", Fault::Stall, 1);
  // This request expects another md5 and meets a stalled body of 1 MiB. The next one, for the same
  // path, gets the same downloader back, which must start over.
  const auto downloader = AssetBundleDownloader::GetAssetBundle("a", "", "of an older release", "", 0, 0);
  ASSERT_TRUE(test::RunUntil([&] { return downloader->bytesReceived > 0; }));
  Offer("a");
  EXPECT_EQ(Ask("a"), downloader);
  // Releasing lets the abandoned answer run on; none of its bytes may end up in the file. Both
  // requests went to the main address: a changed md5 does not count as a failure.
  server.Release();
  EXPECT_EQ(Finish(downloader), State::Done);
  EXPECT_EQ(ReadFile(Saved("a")), BodyOf("a"));
  EXPECT_THAT(server.paths(), ElementsAre("/a", "/a"));
}

TEST_F(Download, ATemporaryFileThatAnotherReplacedIsNotMovedIntoPlace) {
  Offer("a");
  server.Fail("/a", Fault::Stall);
  const auto downloader = Ask("a");
  ASSERT_TRUE(test::RunUntil([&] { return downloader->bytesReceived > 0; }));
  // The file swapped in under the running transfer was never checked, so the result must still be
  // the served body.
  ReplaceFile(Saved("a.temp"), "unverified");
  server.Release();
  EXPECT_EQ(Finish(downloader), State::Done);
  EXPECT_EQ(ReadFile(Saved("a")), BodyOf("a"));
}

TEST_F(Download, ClearsItsWayInsideTheResourceFolderOnly) {
  const fs::path outside = test::ScratchFolder() / "outside";
  ReplaceFile(outside / "a", "precious");
  // A file stands where a folder is needed and a folder where a file is, and links lead outside
  // from a parent folder, a target and a temporary name. Clearing them must not follow a link.
  ReplaceFile(Saved("file"), "in the way");
  ReplaceFile(Saved("folder/inner"), "in the way");
  for (const char* link : {"link", "folder/link", "final", "final.temp"})
    fs::create_symlink(outside, Saved(link));

  for (const std::string path : {"file/a", "folder", "link/a", "final"}) {
    Offer(path);
    EXPECT_EQ(Finish(Ask(path)), State::Done) << path;
    EXPECT_EQ(ReadFile(Saved(path)), BodyOf(path));
  }
  server.Answer("/outside", {BodyOf("../../outside")});
  // A path that leaves the resource folder is refused, not cleared; the single entry left outside
  // shows that nothing was written there.
  EXPECT_EQ(Finish(Ask("../../outside")), State::Error);
  EXPECT_EQ(ReadFile(outside / "a"), "precious");
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1);
}

TEST_F(Download, ABodyThatRunsPastItsListedSizeOrTheCapFailsBeforeItFillsTheDisk) {
  // "listed" has a known size of 21 bytes, which is its limit; "files" is not in the list and
  // falls under the general cap of 3 << 20, or 3145728 bytes.
  XAssetsFiles::s_CurrentAssets = UpdateUtility::DeFileList(
      Format(R"({{ "p_AllFiles": [{{ "path": "listed", "md5": "{0}", "size": {1} }}] }})",
             Md5::Of(BodyOf("listed")), BodyOf("listed").size()));
  XWebFileClient::s_MaxUnlistedBytes = 3 << 20;
  // The comma operator runs `Offer` before `Ask`. Both transfers start before either is awaited,
  // so their requests may mix, hence the unordered match below.
  const struct {
    std::shared_ptr<AssetDownloader> downloader;
    std::string error;
  } cases[] = {
      {(Offer("listed", Fault::Endless), Ask("listed")),
       Format("more than the {0} bytes expected", BodyOf("listed").size())},
      {(Offer("files", Fault::Endless), AssetFileThreadDownloader::Get("files", "", "", "", 0, 0)),
       "more than the 3145728 bytes expected"},
  };
  for (const auto& [downloader, error] : cases) {
    EXPECT_EQ(Finish(downloader), State::Error);
    EXPECT_THAT(downloader->Error(), HasSubstr(error));
  }
  EXPECT_THAT(server.paths(), UnorderedElementsAre("/listed", "/spare/listed", "/files", "/spare/files"));
  EXPECT_FALSE(fs::exists(Saved("listed.temp")) || fs::exists(Saved("files.temp")));
  EXPECT_FALSE(fs::exists(Saved("listed")) || fs::exists(Saved("files")));

  Offer("listed");
  EXPECT_EQ(Finish(Ask("listed")), State::Done);
  EXPECT_EQ(ReadFile(Saved("listed")), BodyOf("listed"));
}

TEST_F(Download, ACopyThatCannotBeReadIsDownloadedOver) {
  Offer("unreadable");
  fs::create_directories(Saved("unreadable").parent_path());
  // A file that even the superuser cannot read.
  fs::create_symlink("/proc/self/mem", Saved("unreadable"));
  EXPECT_EQ(Finish(Ask("unreadable")), State::Done);
  EXPECT_EQ(ReadFile(Saved("unreadable")), BodyOf("unreadable"));
}

TEST_F(Download, TheManagerAdmitsOneAFrameByPriorityUpToItsLimit) {
  // "01/font" goes first in spite of its priority of -2; then come the higher numbers, and equal
  // ones keep the order in which they were asked for.
  const std::pair<std::string, int> requests[] = {
      {"low", -2}, {"01/font", -2}, {"high", 999}, {"mid", 5}, {"last", -2}};
  for (const auto& [path, priority] : requests) {
    Offer(path, Fault::Stall);
    Ask(path, priority);
  }
  for (const size_t running : {1, 2, 3, 3}) {
    test::RunFrames();
    EXPECT_EQ(manager.CurDownloadingKeys().size(), running);
  }
  EXPECT_THAT(manager.DownloadingKeys(), ElementsAre("01/font", "high", "mid", "low", "last"));

  const auto aborted = Ask("high");
  int completions = 0;
  // The throwing listener must not keep the next one from being called.
  aborted->onComplete.Add([] { throw Error("a listener's mistake"); });
  aborted->onComplete.Add([&] { ++completions; });
  aborted->Abort();
  test::RunFrames(2);
  EXPECT_EQ(completions, 1);
  // Recovering starts the aborted transfer at once, as the fourth beside the three that fill the
  // limit.
  EXPECT_EQ(manager.RecoverAbort("high"), aborted);
  EXPECT_THAT(manager.CurDownloadingKeys(), ElementsAre("01/font", "mid", "low", "high"));

  aborted->Abort();
  test::RunFrames();
  for (const auto& [path, priority] : requests) Offer(path);
  EXPECT_EQ(Ask("high"), aborted);
  EXPECT_TRUE(test::RunUntil([&] { return server.Release(), manager.Downloading().empty(); }));
  EXPECT_EQ(manager.downloadTotalCount(), 5);
  test::RunFrames();
  EXPECT_EQ(manager.secondByte(), 0);
}

TEST_F(Download, AQueueGivesUpOrPausesOnAFailure) {
  for (const int parallel : {1, 4}) {
    for (const bool errorPause : {false, true}) {
      SCOPED_TRACE(Format("{0} at once, errorPause {1}", parallel, errorPause));
      server.ForgetRequests();
      AssetFileDownloadQueue& queue = NewQueue();
      queue.maxDownLoaderCount = parallel;
      queue.errorPause = errorPause;
      queue.SetFiles({Offer("a"), Offer("b", Fault::Error500), Offer("c")}).StartDownload(-1);
      ASSERT_TRUE(test::RunUntil([&] { return !queue.isRuning(); }));
      EXPECT_EQ(queue.isPause(), errorPause);
      EXPECT_EQ(std::ranges::count(queue.error(), '\n'), 1);
      if (errorPause) {
        EXPECT_EQ(queue.currentFS()->path, "b");
        EXPECT_EQ(queue.currentFileIdx(), 0);
        // "b" is offered again without its fault before the queue resumes; "a" and "c" must not be
        // fetched a second time, as the path counts below check.
        Offer("b");
        queue.StartDownload(-1);
        ASSERT_TRUE(test::RunUntil([&] { return queue.isDone(); }));
      }
      EXPECT_EQ(queue.progress(), 1);
      // Resumed, all three files count, 3 x 100; when the queue gives up on "b", that file adds
      // nothing.
      EXPECT_EQ(queue.bytesReceived(), errorPause ? 300 : 200);
      EXPECT_EQ(queue.errorCount(), errorPause ? 0 : 1);
      // On either address: a recycled file client may begin with the spare one.
      EXPECT_THAT(server.paths(), AllOf(testing::Contains(EndsWith("/a")).Times(1),
                                        testing::Contains(EndsWith("/c")).Times(1)));
    }
  }
}

TEST_F(Download, AQueueDoesNotTakeAnAbortForAnArrival) {
  AssetFileDownloadQueue& queue = NewQueue();
  queue.SetFiles({Offer("a", Fault::Stall)}).StartDownload(-1);
  ASSERT_TRUE(test::RunUntil([&] { return !server.paths().empty(); }));
  // The fault is lifted before the abort, so the queue's new request can succeed. The 100 bytes at
  // the end show that the file was counted once.
  Offer("a");
  queue.currentDownloader()->Abort();
  ASSERT_TRUE(test::RunUntil([&] { return queue.isDone(); }));
  EXPECT_EQ(ReadFile(Saved("a")), BodyOf("a"));
  EXPECT_EQ(queue.bytesReceived(), 100);
}

}  // namespace
}  // namespace waystone
