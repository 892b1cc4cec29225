/*
 * Packs small made-up content trees and checks the folder that comes out. The indexes are read
 * back as JSON and compared with the bundles beside them, a second run into the same folder shows
 * what stays and what goes, and faulty trees must fail with a telling message. PackContent does
 * the packing and returns the output folder.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/content/text_asset.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;
using test::Files;
using testing::ElementsAre;
using testing::HasSubstr;

// The index files are bundles too, with their JSON in the first entry.
Json RecordIn(const fs::path& bundle) { return ParseJson(Archive::FromBundle(ReadFile(bundle), 0)->Read(0)); }

TEST(Packer, WritesTheIndexesAndTheCodeBundle) {
  // The templates make a chain over three folders: a needs b, and b needs c/d. The second script
  // falls under the "late." prefix of pack.json, and the settings for "c/" and "c/d" overlap on
  // one bundle.
  const fs::path out = test::PackContent(Files{{"a/top.tpl", R"({ "template": "middle" })"},
                                               {"b/middle.tpl", R"({ "template": "bottom" })"},
                                               {"c/d/bottom.tpl", "{}"},
                                               {"scripts/Game/Main.lua", "return 1"},
                                               {"scripts/late/shop.lua", "return 2"},
                                               {"package/config.json", "{}"},
                                               {"pack.json", R"({ "codeVersion": "7", "tempcode": ["late."],
         "bundles": { "c/": { "launch": true }, "c/d": { "builtIn": false, "tag": 2 } } })"}});

  const Json manifest = RecordIn(out / "xassetmanifest")["XAssetManifest"];
  EXPECT_EQ(manifest["m_AssetBundleNames"], Json({"a.asset", "b.asset", "c/d.asset"}));
  // Positions in the list of names above. Only b is needed directly, and c/d comes in through b.
  EXPECT_EQ(manifest["m_AssetBundleInfos"][0]["m_AssetBundleDependencies"], Json({1, 2}));
  EXPECT_TRUE(Bundle::OpenFile(out / "a.asset", manifest["m_AssetBundleInfos"][0]["m_AssetBundleCrc"]));

  const Json files = RecordIn(out / "files")["p_AllFiles"];
  std::vector<int> options;
  for (const Json& file : files) {
    EXPECT_EQ(file["md5"], Md5::OfFile(out / file["path"].get<std::string>()));
    options.push_back(file["options"]);
  }
  // The code bundle comes first, as it is opened below, then a, b and c/d. The last is the one
  // with "builtIn" false and the tag.
  EXPECT_THAT(options, ElementsAre(21, 1, 1, 0));
  EXPECT_EQ(files[3]["tag"], 2);

  const Json version = ParseJson(ReadFile(out / "version.txt"));
  EXPECT_EQ(version["p_DevVersion"]["svnVer"], "7");
  // The version file holds the digests of both indexes, and the file index those of the bundles,
  // so a change in a bundle shows all the way up.
  EXPECT_EQ(version["p_files_md5"], Md5::OfFile(out / "files"));
  EXPECT_EQ(version["p_manifest_md5"], Md5::OfFile(out / "xassetmanifest"));
  // What lies in the package folder ends up beside the output folder, not in it.
  EXPECT_TRUE(FileExists(out.parent_path() / "config.json"));

  const Handle<Bundle> code = Bundle::OpenFile(out / files[0]["path"].get<std::string>());
  // Script paths turn into lower-case names with dots. The late script is missing here, since it
  // is in the bundle within tempcode.
  EXPECT_THAT(code->assetNames(), ElementsAre("game.main.txt", "tempcode.bytes"));
  std::string inner = code->Load<TextAsset>("tempcode")->bytes();
  // The inner bundle does not start with the usual signature, so its first seven bytes are
  // replaced before it is opened.
  EXPECT_TRUE(Bundle::OpenMemory(inner.replace(0, 7, c_BundleSignature))->Contains("late.shop"));
}

TEST(Packer, KeepsAnUnchangedBundleAndRemovesAStaleOne) {
  const fs::path out = test::PackContent(Files{{"a/a.txt", "same"}, {"b/b.txt", "old"}, {"c/c.txt", "gone"}});
  // Kept in memory, since the second run writes to the same folder.
  const std::string a = ReadFile(out / "a.asset"), b = ReadFile(out / "b.asset");
  // Puts local time 13 hours ahead of UTC, so a bundle that depended on the time zone would differ
  // in the second run. The setting stays for the rest of the process.
  setenv("TZ", "XXX-13", true);
  test::PackContent(Files{{"a/a.txt", "same"}, {"b/b.txt", "new"}});
  EXPECT_EQ(ReadFile(out / "a.asset"), a);
  EXPECT_NE(ReadFile(out / "b.asset"), b);
  EXPECT_FALSE(FileExists(out / "c.asset"));
}

// A floor of 10 by 10, marked for navigation.
constexpr const char* c_MarkedScene =
    R"({ "objects": [{ "NavMeshArea": {}, "BoxCollider": { "size": [10, 1, 10] } }] })";

TEST(Packer, PutsTheNavigationMeshOfAMarkedSceneInTheScenesBundle) {
  const fs::path out = test::PackContent(Files{{"a/x.scene", c_MarkedScene}, {"a/y.scene", "{}"}});
  // A scene has a bundle of its own, named after its file. The mesh must lie in that one, and a
  // scene without a mark gets none.
  EXPECT_TRUE(Bundle::OpenFile(out / "a/x.scene.asset")->Contains("x.navmesh"));
  EXPECT_FALSE(Bundle::OpenFile(out / "a/y.scene.asset")->Contains("y.navmesh"));
  EXPECT_THAT(RecordIn(out / "xassetmanifest").dump(), HasSubstr("\"x.navmesh\""));
}

TEST(Packer, NamesTheFaultyFileAndWritesNothing) {
  // This template is in the open content but not in the tree of the second case, which must fail
  // even so: what is loaded does not count as packed.
  test::OpenContent(Files{{"elsewhere.tpl", "{}"}});
  // Each tree comes with a part of the message it must cause. Names clash across folders and
  // regardless of case, and both scripts would be called a.b.txt. In the circle x needs y and y
  // needs z: no template repeats, but folder a needs b and b needs a. The length 3 keeps the zero
  // byte in the text, which would otherwise end as a valid "{}".
  const std::pair<Files, const char*> cases[] = {
      {{{"a/x.tpl", R"({ "template": "gone" })"}}, "x.tpl: there is no SceneObject named \"gone\""},
      {{{"a/x.scene", R"({ "objects": [{ "template": "elsewhere" }] })"}}, "x.scene: there is no asset"},
      {{{"a/x.txt", ""}, {"b/X.txt", ""}}, "b/X.txt: the name X.txt is taken by a/x.txt"},
      {{{"scripts/a.b.lua", ""}, {"scripts/a/b.lua", ""}}, "the name a.b.txt is taken"},
      {{{"a/x.png.settings", "{}"}}, "a/x.png.settings"},
      {{{"a/x.tpl", R"({ "template": "y" })"}, {"b/y.tpl", R"({ "template": "z" })"}, {"a/z.tpl", "{}"}},
       "is in a circle of bundles that need each other"},
      {{{"a/x.tpl", std::string("{}\0{", 3)}},
       "x.tpl: parse error at line 1, column 3: text after the value"},
      {{{"pack.json", R"({ "bundles": { "a": { "tag": 300 } } })"}}, "pack.json: tag: expected"},
      {{{"a/x.scene", c_MarkedScene}, {"b/x.navmesh", ""}},
       "a/x.scene: the name x.navmesh is taken by b/x.navmesh"},
      {{{"a/x.scene", R"({ "objects": [{ "name": "Rock", "NavMeshArea": { "area": "Lava" } }] })"}},
       "x.scene: Rock: there is no navigation area \"Lava\""}};
  for (const auto& [files, message] : cases) {
    EXPECT_THAT([&] { test::PackContent(files, "out"); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
    // Faults must be found before the output folder is made.
    EXPECT_FALSE(fs::exists(test::ScratchFolder() / "out"));
  }
}

}  // namespace
}  // namespace waystone
