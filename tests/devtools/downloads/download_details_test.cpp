/*
 * Checks the download overlay while no download service is running. The test switch is judged by
 * the two static settings it changes, the views by what a selection leaves in the component's
 * fields or in a list built by hand. The group view takes its rows from the background queue, so
 * it has something to show before the service exists.
 */
#include <gtest/gtest.h>

#include "assets/bundles/asset_bundle_loader.h"
#include "assets/download/asset_download_manager.h"
#include "assets/download/background_download_queue.h"
#include "assets/policy/game_loader_options.h"
#include "devtools/downloads/xprofiler_download_details.h"
#include "engine/canvas/canvas.h"
#include "tests/support/harness.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

TEST(XProfilerDownloadDetails, TheTestSwitchDelaysBundleLoadsOneAtATimeAndLiftsBothAgain) {
  XProfilerDownloadDetails& details = SceneObject::Create("overlay").AddComponent<XProfilerDownloadDetails>();
  details.OnTestLoad(true);
  EXPECT_EQ(AssetBundleLoader::delayTest, 5);
  EXPECT_EQ(GameLoaderOptions::MAX_ABLOADER_NUM, 1);
  // Switching off must reset both settings: no delay, and -1 rather than 1 for the loader count.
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

TEST(XProfilerDownloadDetails, TheGroupViewListsTheBackgroundGroupsBeforeAnyDownloadService) {
  SceneObject& screen = SceneObject::Create("Canvas");
  // The list gets a sized view, a Content child and an inactive item as its template before any
  // data reaches it.
  SceneObject& view = SceneObject::Create("Groups", screen.AddComponent<Canvas>().transform());
  view.AddComponent<RectTransform>().set_sizeDelta({400, 400});
  SceneObject::Create("Content", view.transform()).AddComponent<RectTransform>();
  SceneObject& item = SceneObject::Create("Item", view.transform());
  item.AddComponent<RectTransform>().set_sizeDelta({400, 40});
  item.SetActive(false);
  XListView& list = view.AddComponent<XListView>();
  list.set_itemTemplate(item);
  // One file under each of two tags makes two groups, the count expected below.
  BackgroundDownloadQueue::Instance().SetFiles(
      {{.path = "a", .size = 10, .tag = 0}, {.path = "b", .size = 10, .tag = 1}});

  XProfilerDownloadDetails& details = SceneObject::Create("overlay").AddComponent<XProfilerDownloadDetails>();
  details.downGroupList = &list;
  details.OnSelectChange(XProfilerDownloadDetails::Groups);
  ASSERT_FALSE(AssetDownloadManager::HasInstance());
  EXPECT_EQ(list.dataCount(), 2);
}

}  // namespace
}  // namespace waystone
