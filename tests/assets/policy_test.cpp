/*
 * Checks the rules that decide where an asset comes from: the manifest that maps assets to
 * bundles, the loader options that choose between built-in files and download addresses, and the
 * record of assets used per task. Manifests are built from JSON fragments and queried or expected
 * to throw. The policy tests set the static lists and addresses that the options read, or alter a
 * packed folder before StartAssets reads it.
 */
#include <gmock/gmock.h>

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/policy/assets_record.h"
#include "assets/policy/default_asset_loader_options.h"
#include "assets/policy/game_loader_options.h"
#include "assets/version/version_records.h"
#include "core/config/asset_define.h"
#include "core/lua/lua_environment.h"
#include "engine/base/files.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using test::Files;
using testing::ElementsAre;
using testing::HasSubstr;

// The arguments are the bare contents of the four JSON lists, quotes included: names given as "a"
// in quotes become ["a"]. The doubled braces are Format's escape for single ones. A faulty
// manifest makes the load throw.
Ref<XAssetManifest> ManifestOf(std::string_view names, std::string_view infos, std::string_view keys,
                               std::string_view ids) {
  const std::string text =
      Format(R"({{ "XAssetManifest": {{ "m_AssetBundleNames": [{0}], "m_AssetBundleInfos": [{1}],
                                        "m_AssetRomKeySer": [{2}], "m_AssetRomIndexSer": [{3}] }} }})",
             names, infos, keys, ids);
  return test::OpenContent(Files{{"manifest.asset", text}}).Load<XAssetManifest>("manifest");
}

TEST(XAssetManifest, AnswersForWhatItListsAndForWhatItDoesNot) {
  const Ref<XAssetManifest> manifest =
      ManifestOf(R"("A", "B", "C")",
                 R"({ "m_AssetBundleDependencies": [2, 1] }, {}, { "m_AssetBundleCrc": 4000000000 })",
                 R"("X", "W", "")", "0, 2, 1");
  EXPECT_EQ(manifest->GetAssetBundleNameAtAssetName("X"), "A");
  EXPECT_EQ(manifest->GetAssetBundleNameAtAssetName("W"), "C");
  EXPECT_FALSE(manifest->ContainsAsset("Y"));
  // The table goes in the order of the stored lists, as writing it back does.
  std::vector<std::pair<std::string, int>> table;
  for (const auto& [name, id] : manifest->assetsOrmBundles()) table.emplace_back(name, id);
  EXPECT_THAT(table, ElementsAre(std::pair{"X", 0}, std::pair{"W", 2}, std::pair{"", 1}));
  EXPECT_THAT(manifest->GetAllDependencies("A"), ElementsAre("C", "B"));
  EXPECT_TRUE(manifest->GetAllDependencies("Z").empty());
  EXPECT_EQ(manifest->GetAssetBundleCrc("C"), 4'000'000'000);
  EXPECT_EQ(manifest->GetAssetBundleCrc("Z"), 0);
  EXPECT_THAT(manifest->GetAssetNameAtIdx(std::vector{0, 9}), ElementsAre("A", std::nullopt));
}

TEST(XAssetManifest, PairsItsAssetListsUpToTheShorter) {
  for (const auto& [names, ids] : {std::pair{R"("x", "y")", "0"}, std::pair{R"("x")", "0, 0"}}) {
    const Ref<XAssetManifest> manifest = ManifestOf(R"("a")", "{}", names, ids);
    EXPECT_EQ(manifest->GetAssetBundleNameAtAssetName("x"), "a");
    EXPECT_FALSE(manifest->ContainsAsset("y"));
    EXPECT_EQ(manifest->assetsOrmBundles().size(), 1u);
  }
}

TEST(XAssetManifest, RefusesAFaultyOne) {
  // Each row holds the four arguments of ManifestOf and a part of the expected message. In the
  // cycle row a needs b, b needs c and c needs b; the message names just the loop, without the a
  // that leads into it.
  const std::array<const char*, 5> cases[] = {
      {R"("../a")", "{}", "", "", "leaves the resource folder"},
      {R"("/a")", "{}", "", "", "leaves the resource folder"},
      {R"("")", "{}", "", "", "leaves the resource folder"},
      {R"("a", "a")", "{}, {}", "", "", "listed twice"},
      {R"("a")", "", "", "", "1 bundle names but 0 infos"},
      {R"("a")", R"({ "m_AssetBundleDependencies": [1] })", "", "", "not listed"},
      {R"("a", "b", "c")", R"({ "m_AssetBundleDependencies": [1] }, { "m_AssetBundleDependencies": [2] },
          { "m_AssetBundleDependencies": [1] })",
       "", "", "the bundles need each other: b -> c -> b"},
      {R"("a")", "{}", R"("x")", "-1", "not listed"},
      {R"("a")", "{}", R"("x", "x")", "0, 0", "listed twice"}};
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ManifestOf(each[0], each[1], each[2], each[3]); },
                testing::ThrowsMessage<Error>(HasSubstr(each[4])));
  }
}

TEST(LoadingPolicy, ABundleIsBuiltInOnlyWhenBothListsAgree) {
  // An entry counts as built in when both lists hold it with the option set and the same md5. Of
  // the rest, one differs in md5, one lacks the option in the first list, one is missing there,
  // and one is in neither.
  XAssetsFiles::s_BuildingtAssets = UpdateUtility::DeFileList(R"({ "p_AllFiles": [
    { "path": "same", "md5": "00000000000000000000000000000001", "options": 1 },
    { "path": "changed", "md5": "00000000000000000000000000000001", "options": 1 },
    { "path": "left out", "md5": "00000000000000000000000000000001" }] })");
  XAssetsFiles::s_CurrentAssets = UpdateUtility::DeFileList(R"({ "p_AllFiles": [
    { "path": "same", "md5": "00000000000000000000000000000001", "options": 1 },
    { "path": "changed", "md5": "00000000000000000000000000000002", "options": 1 },
    { "path": "left out", "md5": "00000000000000000000000000000001", "options": 1 },
    { "path": "new", "md5": "00000000000000000000000000000001", "options": 1 }] })");
  const GameLoaderOptions policy;
  EXPECT_TRUE(policy.GetAssetBundleIsBuildin("same"));
  for (const char* name : {"changed", "left out", "new", "unknown"})
    EXPECT_FALSE(policy.GetAssetBundleIsBuildin(name));

  AssetDefine::RemoteSpareUrls = {"http://spare"};
  // Spare addresses are counted from 0, so index 1 of a single entry is out of range: the answer
  // is empty and a line is logged.
  EXPECT_EQ(policy.GetAssetDownloadUrl("files", 1), "");
  EXPECT_EQ(test::CountLogs("RemoteSpareUrls.Count:1 index:1"), 1);
}

TEST(LoadingPolicy, PutsOneSlashBetweenEveryAddressAndThePath) {
  const GameLoaderOptions game;
  const DefaultAssetLoaderOptions neutral;
  for (const std::string closing : {"", "/", "//"}) {
    AssetDefine::RemoteDownloadUrl = "http://main/sample/Android" + closing;
    AssetDefine::RemoteSpareUrls = {"http://spare/Android" + closing};
    for (const AssetLoaderOptions* policy :
         std::initializer_list<const AssetLoaderOptions*>{&game, &neutral}) {
      for (const char* path : {"files", "/files"}) {
        EXPECT_EQ(policy->GetAssetDownloadUrl(path, AssetLoaderOptions::c_MainAddress),
                  "http://main/sample/Android/files");
        EXPECT_EQ(policy->GetAssetDownloadUrl(path, 0), "http://spare/Android/files");
      }
    }
  }
}

TEST(LoadingPolicy, WithoutAManifestNothingLoads) {
  // Before StartAssets a load throws. After a start that found no manifest it returns null
  // instead, so callers have two failures to handle.
  EXPECT_THROW(AssetUtility::LoadAsset("a.txt"), Error);
  std::filesystem::remove(test::PackContent(Files{{"a.txt", ""}}) / "xassetmanifest");
  test::StartAssets();
  EXPECT_EQ(test::CountLogs("manifestBundle is null"), 1);
  EXPECT_FALSE(AssetUtility::Contains("a.txt"));
  EXPECT_EQ(AssetUtility::LoadAsset("a.txt"), nullptr);
}

TEST(LoadingPolicy, ABuiltInBundleOpensUnderTheNameThatTheListGives) {
  const auto folder = test::PackContent(Files{{"a/a.txt", "a"}});
  std::filesystem::rename(folder / "a.asset", folder / "0badf00d");
  // The bundle now exists only as 0badf00d, so the load succeeds just if that line wins. Hence a
  // line without a comma is skipped, a later line replaces an earlier one, further fields are
  // ignored, and a name leading out of the folder is refused.
  ReplaceFile(folder / "mixst.txt", "lonely\n\na.asset,first\na.asset,0badf00d,more\na.asset,../outside\n");
  test::StartAssets();
  EXPECT_TRUE(test::Finished(AssetUtility::LoadAsset("a.txt"))->GetRawObject());
}

TEST(AssetsRecord, WritesEachAssetOnceWithItsTask) {
  LuaEnvironment::CreateLuaEnv();
  AssetsRecord& record = AssetsRecord::s_CurrentRecord();
  // The Lua globals do not exist yet, so this asset is written with task 0; later ones get the 7
  // that get_guanqiaId returns. The picture, the scene and the repeated a.tpl add no line.
  record.Record("early.tpl");
  LuaEnvironment::LuaEnv()->DoString(
      "GGameScene = { isEnter = true }; MDefine = { cache = { hangup = { get_guanqiaId = function() return 7 "
      "end } } }");
  for (const char* name : {"a.tpl", "b.png", "c.scene", "a.tpl"}) record.Record(name);
  EXPECT_EQ(ReadFile(test::ScratchFolder() / "taskrecord.csv"), "0,early.tpl\n7,a.tpl\n");
}

}  // namespace
}  // namespace waystone
