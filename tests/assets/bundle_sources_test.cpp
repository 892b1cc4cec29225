/*
 * Tests where a bundle is taken from, be it the saved folder, the built-in files or the server,
 * and what happens when one is damaged, missing or still on its way. The fixture packs the same
 * files twice, once for the server and once as the installed content, which lacks far.asset. Since
 * user.asset depends on far.asset, loading user.tpl calls for a download, while near.txt needs
 * none as long as its file is intact.
 */
#include <gmock/gmock.h>

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/download/asset_file_thread_downloader.h"
#include "assets/version/xassets_files.h"
#include "core/config/asset_define.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;
using test::Finished;
using test::WebServer;
using testing::ElementsAre;
using testing::StartsWith;

/// A package in which "far" is not built in, and a server with all of it.
class BundleSources : public testing::Test {
 protected:
  BundleSources() {
    // The digests make far.asset large enough to be cut to 1000 bytes in one test and to be caught
    // part way through its download in another.
    std::string noise;
    while (noise.size() < 400'000) noise += Md5::Of(ToText(noise.size()));
    const test::Files files{{"near/near.txt", "near"},
                            {"far/far.tpl", "{}"},
                            {"far/noise.txt", noise},
                            {"user/user.tpl", R"({ "template": "far" })"},
                            {"pack.json", R"({ "bundles": { "far": { "builtIn": false } } })"}};
    m_Served = test::PackContent(files, "server");
    m_BuiltIn = test::InstallContent(files);
    m_Server.Serve(m_Served);
    AssetDefine::RemoteDownloadUrl = m_Server.url() + "/";
  }

  static fs::path Saved(const std::string& bundle) { return AssetDefine::ExternalSDCardsPath() + bundle; }
  static std::string ErrorOf(const std::string& name) {
    return Finished(AssetUtility::LoadAsset(name))->Error();
  }

  WebServer m_Server;
  fs::path m_Served;
  fs::path m_BuiltIn;
};

TEST_F(BundleSources, ASavedBundleGoesBeforeTheBuiltInOne) {
  ReplaceFile(Saved("near.asset"), ReadFile(m_BuiltIn / "near.asset"));
  // With the built-in copy gone and no request to the server, success can come from the saved copy
  // alone.
  fs::remove(m_BuiltIn / "near.asset");
  AssetBundleLoader::delayTest = 5;
  const LoadHandle handle = AssetUtility::LoadAsset("near.txt");
  test::RunSeconds(4.9f);
  EXPECT_FALSE(handle->IsDone());
  EXPECT_EQ(Finished(handle)->Error(), "");
  EXPECT_TRUE(m_Server.paths().empty());
}

TEST_F(BundleSources, ADamagedBundleIsRepairedByADownload) {
  // One bundle is damaged in each place, and the loader type in the log tells the two repairs
  // apart: LocalSave for far.asset, Buidling for near.asset.
  ReplaceFile(Saved("far.asset"), "WAYBNDL and then rubbish");
  fs::resize_file(m_BuiltIn / "near.asset", 40);
  EXPECT_EQ(ErrorOf("far.tpl"), "");
  EXPECT_EQ(ErrorOf("near.txt"), "");
  EXPECT_EQ(ReadFile(Saved("far.asset")), ReadFile(m_Served / "far.asset"));
  EXPECT_EQ(test::CountLogs("本地文件异常修复 m_LoaderType=LocalSave  assetBundleName=far.asset"), 1);
  EXPECT_EQ(test::CountLogs("本地文件异常修复 m_LoaderType=Buidling  assetBundleName=near.asset"), 1);
  EXPECT_EQ(test::CountLogs("本地文件修复成功"), 2);
}

TEST_F(BundleSources, ADownloadThatHasTheRightMd5ButDoesNotOpenFailsForGood) {
  fs::resize_file(m_Served / "far.asset", 1000);
  // The list is copied before its md5 is changed to that of the cut file. The download then passes
  // its check and the failure comes from opening it; the single request shows that neither load
  // downloads it again.
  auto list = std::make_shared<XAssetsFiles>(*XAssetsFiles::s_CurrentAssets);
  list->p_AllFiles.at(0).md5 = Md5::OfFile(m_Served / "far.asset");
  XAssetsFiles::s_CurrentAssets = list;
  EXPECT_EQ(ErrorOf("far.tpl"), "AssetBundle is Null");
  EXPECT_EQ(ErrorOf("user.tpl"), "dependence load error: far.asset  des=AssetBundle is Null");
  EXPECT_THAT(m_Server.paths(), ElementsAre("/far.asset"));
}

TEST_F(BundleSources, AMissingDependencyFailsItsUsersUntilTheErrorsAreForgotten) {
  m_Server.Fail("/far.asset", WebServer::Fault::Error500);
  EXPECT_THAT(ErrorOf("user.tpl"),
              StartsWith("dependence load error: far.asset  des=AssetBundleDownloader error "));
  // The server is well again, yet the error is remembered until `UnloadAllAssetBundle`.
  m_Server.Fail("/far.asset", WebServer::Fault::None);
  EXPECT_THAT(ErrorOf("far.tpl"), StartsWith("AssetBundleDownloader error "));
  AssetBundleManager::Instance()->UnloadAllAssetBundle();
  EXPECT_EQ(ErrorOf("user.tpl"), "");
}

TEST_F(BundleSources, AHandleReportsItsDownloadAndOutlastsAnAbort) {
  const auto size = static_cast<int64_t>(fs::file_size(m_Served / "far.asset"));
  // One answer stalls, so the request that follows the abort can finish.
  m_Server.Fail("/far.asset", WebServer::Fault::Stall, 1);
  const LoadHandle handle = AssetUtility::LoadAsset("user.tpl");
  EXPECT_THAT(handle->downloadFiles(), ElementsAre("far.asset"));
  EXPECT_EQ(handle->GetDownloadTotalBytesSize(), size);
  EXPECT_EQ(handle->GetTotalBytes(), size + fs::file_size(m_Served / "user.asset"));
  EXPECT_FALSE(handle->IsDownloading());

  ASSERT_TRUE(test::RunUntil([&] { return handle->GetDownloadReceivedBytesSize() > size / 4; }));
  const int64_t received = handle->GetDownloadReceivedBytesSize();
  EXPECT_TRUE(handle->IsDownloading());
  EXPECT_EQ(handle->GetCurDownloadFile(), "far.asset");
  EXPECT_EQ(handle->GetDownloadReceivedFileCount(), 0);
  EXPECT_LT(handle->GetProgress(), 0.5f);
  EXPECT_THAT(handle->GetDownLoaderInfo(),
              testing::MatchesRegex("1  user.asset\n0.* <color=#00ff00>far.asset</color>\n"));

  // The bytes that the handle reports must not drop while the aborted transfer is made up for.
  AssetManager::Instance().DownloadBundle("far.asset", 0)->Abort();
  ASSERT_TRUE(test::RunUntil([&] {
    EXPECT_GE(handle->GetDownloadReceivedBytesSize(), received);
    return handle->isCompleting();
  }));
  EXPECT_EQ(handle->Error(), "");
  EXPECT_EQ(AssetUtility::GetNeedDownloadBundleCount("user.tpl"), 0);
}

TEST_F(BundleSources, AScriptCanDownloadAheadOfNeed) {
  // The 1 counts far.asset, the one bundle that is not built in. Downloading ahead must leave it
  // unopened.
  EXPECT_EQ(AssetUtility::DownloadAssetByAssetName("user.tpl", 1), 1);
  EXPECT_TRUE(test::RunUntil([] { return FileExists(Saved("far.asset")); }));
  EXPECT_TRUE(Bundle::opened().empty());
}

}  // namespace
}  // namespace waystone
