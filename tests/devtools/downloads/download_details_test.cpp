#include <gtest/gtest.h>

#include "assets/bundles/asset_bundle_loader.h"
#include "assets/policy/game_loader_options.h"
#include "devtools/downloads/xprofiler_download_details.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

TEST(XProfilerDownloadDetails, TheTestSwitchDelaysBundleLoadsOneAtATimeAndLiftsBothAgain) {
  XProfilerDownloadDetails& details = SceneObject::Create("overlay").AddComponent<XProfilerDownloadDetails>();
  details.OnTestLoad(true);
  EXPECT_EQ(AssetBundleLoader::delayTest, 5);
  EXPECT_EQ(GameLoaderOptions::MAX_ABLOADER_NUM, 1);
  details.OnTestLoad(false);
  EXPECT_EQ(AssetBundleLoader::delayTest, 0);
  EXPECT_EQ(GameLoaderOptions::MAX_ABLOADER_NUM, -1);
}

TEST(XProfilerDownloadDetails, WithoutADownloadServiceTheRefreshLeavesTheLabelsAlone) {
  XProfilerDownloadDetails& details = SceneObject::Create("overlay").AddComponent<XProfilerDownloadDetails>();
  details.Refresh();
  details.OnSelectChange(XProfilerDownloadDetails::Finished);
  EXPECT_TRUE(details.resultKeys.empty());
  EXPECT_FALSE(details.guiEnabled);
}

}  // namespace
}  // namespace waystone
