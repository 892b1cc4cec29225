/*
 * Exercises the asset system end to end on small packed contents and checks when bundles, raw
 * assets, instances and pooled objects appear and go. Tests take assets by name, give them back
 * through AssetUtility and then let time run, since unloading waits on timers. The results are
 * read from shared state: the bundle manager's map, the statics of AssetCache and the pools of
 * GopManager. The random test drives the same calls through Churn and compares how many objects
 * remain.
 */
#include <gmock/gmock.h>

#include <random>

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"
#include "assets/diagnostics/asset_profiler_detail.h"
#include "assets/templates/gop_manager.h"
#include "assets/templates/model_stencil.h"
#include "assets/templates/sorting_order.h"
#include "assets/templates/template_loader.h"
#include "engine/base/files.h"
#include "engine/content/text_asset.h"
#include "engine/objects/time.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/screen.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using test::Files;
using test::Finished;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Template a needs b, b needs c, and d needs c directly, so c is where two chains meet. Folder a
// becomes the bundle a.asset, and so on; the scene reaches c through a and b.
const Files c_Chain{
    {"a/a.tpl", R"({ "template": "b" })"},
    {"b/b.tpl", R"({ "template": "c" })"},
    {"c/c.tpl", R"({ "MeshRenderer": { "sharedMesh": "Quad", "sharedMaterials": ["c.mat"] } })"},
    {"c/c.mat", R"({ "shader": "Unlit" })"},
    {"d/d.tpl", R"({ "template": "c" })"},
    {"s.scene", R"({ "objects": [{ "template": "a" }] })"}};

AssetBundleManager& Bundles() { return *AssetBundleManager::Instance(); }

std::vector<std::string> Loaded() {
  std::vector<std::string> names;
  for (const auto& [name, record] : Bundles().XAssetBundleMap()) names.emplace_back(StemOf(name));
  return names;
}

Handle<Object> Take(const std::string& name) {
  return Finished(AssetUtility::LoadAsset(name))->Instantiate();
}

TEST(AssetBundles, ASharedDependencyStaysUntilItsLastUserGoes) {
  test::InstallContent(c_Chain);
  const Handle<Object> a = Take("a.tpl"), d = Take("d.tpl");
  EXPECT_EQ(Bundles().GetReferenceCount("a.asset"), 0);
  // The users counted for c are the assets that were asked for, a and d; the step through b does
  // not appear in the reverse map.
  EXPECT_EQ(Bundles().GetReferenceCount("c.asset"), 2);
  EXPECT_THAT(Bundles().loadReverseRefMap().at("c.asset"), ElementsAre("a.asset", "d.asset"));
  // The 2 is a delay in seconds: the instance outlives the first second and is gone by the
  // seventh. Bundle b goes with a, while c stays because d still uses it.
  AssetUtility::DestroyAsset(a, 2);
  test::RunSeconds(1);
  EXPECT_TRUE(a);
  test::RunSeconds(6);
  EXPECT_FALSE(a);
  EXPECT_THAT(Loaded(), UnorderedElementsAre("c", "d"));
  EXPECT_FALSE(AssetCache::ContainsRawObject("a.tpl"));

  (*Bundles().XAssetBundleMap().Find("c.asset"))->DestoryTime = XAssetBundle::c_Never;
  // With its DestoryTime at c_Never, c outlasts its last user, so the three unloads counted are a,
  // b and d.
  AssetUtility::DestroyAsset(d);
  test::RunSeconds(40);
  EXPECT_THAT(Loaded(), ElementsAre("c"));
  EXPECT_EQ(AssetManager::Instance().unloadBundleCount, 3);
}

TEST(AssetBundles, ASceneTakesWhatOnlyItNeededWithIt) {
  test::InstallContent(c_Chain);
  Take("d.tpl");
  // b is preloaded but not instantiated, so this must not keep it once the scene that reaches it
  // through a has gone.
  Finished(AssetUtility::PreLoadAsset("b.tpl"));
  Finished(AssetUtility::LoadScene("s.scene", LoadSceneMode::Additive));
  test::RunSeconds(60);
  EXPECT_EQ(Loaded().size(), 5);
  const Routine unloading = AssetManager::Instance().StartRoutine(AssetManager::UnloadScene("s.scene"));
  // No frame has run since the routine started: its first step already lets the scene's bundles
  // go.
  EXPECT_THAT(Loaded(), UnorderedElementsAre("c", "d"));
  EXPECT_THAT(Bundles().loadReverseRefMap().at("c.asset"), ElementsAre("d.asset"));
  test::RunFrames();
  EXPECT_FALSE(unloading.isRunning());
}

TEST(AssetBundles, TheUnloadPassLooksOnlyAtBundlesThatHoldNoReference) {
  test::InstallContent(Files{{"a/a.txt", "a"}, {"b/b.txt", "b"}});
  const Handle<Object> a = Take("a.txt");
  Take("b.txt");
  test::RunSeconds(1);
  EXPECT_TRUE(AssetCache::UnloadCandidates.empty());

  AssetUtility::DestroyAsset(a);
  ASSERT_EQ(AssetCache::UnloadCandidates.size(), 1);
  EXPECT_EQ(StemOf(AssetCache::UnloadCandidates[0]->BundleName), "a");
  // Two seconds are less than the unload timer, so the same object comes back and its bundle must
  // leave the candidates. The next ten seconds would otherwise unload it, as the second release
  // shows.
  test::RunSeconds(2);
  EXPECT_EQ(Take("a.txt"), a) << "taken again before its timer ran out";
  test::RunSeconds(10);
  EXPECT_THAT(Loaded(), UnorderedElementsAre("a", "b"));
  EXPECT_TRUE(AssetCache::UnloadCandidates.empty());

  AssetUtility::DestroyAsset(a);
  test::RunSeconds(10);
  EXPECT_THAT(Loaded(), ElementsAre("b"));
  EXPECT_TRUE(AssetCache::UnloadCandidates.empty());
}

TEST(AssetCache, CountsReferencesAndLogsMisuse) {
  test::InstallContent(Files{{"a.txt", "a"}});
  const LoadHandle handle = Finished(AssetUtility::PreLoadAsset("a.txt"));
  const Handle<TextAsset> text = AssetCache::GetRawObject<TextAsset>("a.txt");
  EXPECT_THROW(AssetCache::GetRawObject<SceneObject>("a.txt"), Error);
  EXPECT_EQ(AssetCache::InstantiateObject<TextAsset>("a.txt", nullptr), text);
  // With the count at 3, three of the four releases below use it up and the fourth is logged. Even
  // at zero the text lives on until its bundle unloads.
  EXPECT_EQ(handle->xAssetBundle()->RawReferenceCount, 3);
  for (int i = 0; i < 4; ++i) AssetUtility::DestroyAsset(text);
  EXPECT_EQ(test::CountLogs("Object Cache not exist a (TextAsset)"), 1);
  EXPECT_TRUE(text) << "it stays until its bundle goes";

  const Ref<TextAsset> stray = MakeAsset<TextAsset>("stray");
  // Without a bundle to keep it, the object is destroyed on release although stray still holds a
  // Ref. It then tests false, and a second release is logged.
  AssetCache::AddRawObject(nullptr, stray, "stray");
  AssetUtility::DestroyAsset(stray);
  EXPECT_FALSE(stray);
  AssetUtility::DestroyAsset(stray);
  EXPECT_EQ(test::CountLogs("obj.Equals(null)"), 1);
}

TEST(AssetDiagnostics, ASnapshotReadsBackFromItsFile) {
  test::InstallContent(c_Chain);
  Take("d.tpl");
  AssetCache::AddRawObject(nullptr, MakeAsset<TextAsset>(""), "stray");
  const auto path = test::ScratchFolder() / "snapshot.json";
  AssetProfilerDetail::Serialize(path);
  const AssetProfilerDetail detail = AssetProfilerDetail::Deserialize(path).value();
  ASSERT_EQ(detail.p_XRawObjectInfos.size(), 2);
  EXPECT_THAT(detail.p_XRawObjectInfos[0]->instanceObjectNames, ElementsAre("d(Clone)"));
  const auto* owner = detail.FindXAssetBundleInfoByRawInfo(*detail.p_XRawObjectInfos[0]);
  EXPECT_TRUE(owner->bundleName == "d.asset" && owner->rootLoad && owner->rawReferenceCount == 1);
  EXPECT_EQ(detail.p_XAssetBundleInfos.at(1).parentNum, 1);
  EXPECT_EQ(detail.FindXAssetBundleInfoByRawInfo(*detail.p_XRawObjectInfos[1]), nullptr);
  ReplaceFile(path, "[1]");
  EXPECT_FALSE(AssetProfilerDetail::Deserialize(path));
}

TEST(SceneObjectPool, HandsOutTheOldestAndSweepsByAgeAndByNames) {
  SceneObjectPool& pool = *GopManager::TryGet("pool");
  std::vector<Handle<SceneObject>> objects;
  // The objects go in at 0, 1 and 10 seconds, as each wait follows its release. Get hands out the
  // first. Fifteen seconds later the second has been pooled for 24 seconds and is swept, while the
  // third, at 15, is kept.
  for (const float wait : {1.0f, 9.0f, 0.0f}) {
    pool.Release(objects.emplace_back(SceneObject::Create("a")), "a");
    test::RunSeconds(wait);
  }
  EXPECT_EQ(pool.Get("a"), objects[0]);
  test::RunSeconds(15);
  EXPECT_TRUE(objects[0] && !objects[1] && objects[2]);
  EXPECT_EQ(pool.Get("b", true)->name(), "b");
  EXPECT_FALSE(pool.Get("b"));

  // Eleven new names go in together and nine names are left after 60 frames, so the pool limits
  // names as well as age. The list given to UnloadAllObjectPool names the pools to spare.
  for (int i = 0; i < 11; ++i) pool.Release(SceneObject::Create("x"), ToText(i));
  test::RunFrames(60);
  EXPECT_EQ(pool.typeCount(), 9);
  AssetUtility::UnloadAllObjectPool({"pool"});
  EXPECT_EQ(pool.typeCount(), 9);
  AssetUtility::UnloadAllObjectPool();
  EXPECT_EQ(pool.typeCount(), 0);

  GopManager::Instance()->sceneObject().DestroyImmediate();
  EXPECT_FALSE(GopManager::TryGet("pool"));
}

// Records, in order, what TemplateLoader calls on the components beside it. The render queue is
// read during the call, so the text holds its value at that moment; the object needs a Renderer
// with a material, which c.tpl provides.
struct Surroundings : Component, IModelStencil, ISortingOrder {
  int StencilRef() const override { return 0; }
  void TryGetRendererNdoProcess(SceneObject& object, int compare) override {
    calls.push_back(
        Format("stencil {0} {1}", compare, object.GetComponent<Renderer>()->material()->renderQueue()));
  }
  void set_isUI(bool) override { calls.emplace_back("isUI"); }
  void set_sortingOrder(int) override { calls.emplace_back("order"); }
  void UpdateSortingOrder() override { calls.emplace_back("sort"); }

  std::vector<std::string> calls;
};

TEST(TemplateLoader, UsesTheSortingAndTheStencilThatAreThere) {
  test::InstallContent(c_Chain);
  auto& surroundings = SceneObject::Create("holder").AddComponent<Surroundings>();
  auto& loader = surroundings.sceneObject().AddComponent<TemplateLoader>();
  loader.m_CheckModelStencil = true;
  loader.set_assetName("c.tpl");
  ASSERT_TRUE(test::RunUntil([&] { return loader.loadSceneObject() != nullptr; }));
  EXPECT_THAT(surroundings.calls, ElementsAre("sort", "stencil 3 2501"));
}

/// Does one random thing to the asset system at a time, and keeps what it has to give back.
class Churn {
 public:
  static constexpr int c_Kinds = 12;

  static Files Content() {
    Files files;
    // The divisors differ, so the assets fall into 3, 4 and 5 bundles with crossing dependencies.
    // Prop 7 in props2 needs material 7 in materials3, which needs picture 7 in pictures1.
    for (int i = 0; i < c_Kinds; ++i) {
      files[Format("pictures{0}/{1}.png", i % 3, i)] = AsText(Image(2, 2).EncodePng());
      files[Format("materials{0}/{1}.mat", i % 4, i)] =
          Format(R"({{ "shader": "Unlit", "textures": {{ "_MainTex": "{0}.png" }} }})", i);
      files[Format("props{0}/{1}.tpl", i % 5, i)] = Format(
          R"({{ "position": [0, 0, 5], "MeshRenderer": {{ "sharedMesh": "Quad", "sharedMaterials": ["{0}.mat"] }} }})",
          i);
    }
    return files;
  }

  void Step() {
    const std::string stem = ToText(Below(c_Kinds));
    // Six of the eight draws act on assets and two run a frame, so about three actions fall
    // between frames and overlap with unfinished loads.
    switch (Below(8)) {
      case 0:
        return Load(stem + std::array{".tpl", ".mat", ".png"}[Below(3)]);
      case 1:
        return void(AssetUtility::PreLoadAsset(stem + ".mat"));
      case 2:
        return AddLoader(stem + ".tpl");
      case 3:
        return m_Loaders.empty() ? void() : m_Loaders[Below(m_Loaders.size())]->set_assetName(stem + ".tpl");
      case 4:
        return m_Loaders.empty() ? void() : Draw(m_Loaders)->sceneObject().DestroyImmediate();
      case 5:
        return m_Taken.empty() ? void() : AssetUtility::DestroyAsset(Draw(m_Taken));
      default:
        if (Below(10) == 0) Time::set_timeScale(100);  // seconds pass, so that timers run out in mid-load
        test::RunFrames();
        Time::set_timeScale(1);
    }
  }

  void GiveAllBack() {
    // Loads in flight must finish first, because their callbacks add to m_Taken; an item added
    // after the loops would be left over.
    test::RunFrames(10);
    while (!m_Taken.empty()) AssetUtility::DestroyAsset(Draw(m_Taken));
    while (!m_Loaders.empty()) Draw(m_Loaders)->sceneObject().DestroyImmediate();
  }

 private:
  size_t Below(size_t limit) { return m_Random() % limit; }

  // Swaps a random item to the end and removes it there, so the list's order is not kept. The list
  // must not be empty, since Below(0) would divide by zero.
  template <class T>
  T Draw(std::vector<T>& items) {
    std::swap(items[Below(items.size())], items.back());
    const T item = items.back();
    items.pop_back();
    return item;
  }

  void Load(const std::string& name) {
    AssetUtility::LoadAsset(name)->onComplete.Add([this](const LoadHandle& handle) {
      EXPECT_EQ(handle->Error(), "");
      m_Taken.push_back(handle->Instantiate());
    });
  }

  void AddLoader(std::string name) {
    auto& loader = SceneObject::Create("holder").AddComponent<TemplateLoader>();
    loader.isPool = Below(2) == 0;
    loader.set_assetName(std::move(name));
    m_Loaders.emplace_back(loader);
  }

  // Default-seeded, so the sequence of draws is the same in each run of the program.
  std::minstd_rand m_Random;
  std::vector<Handle<Object>> m_Taken;
  std::vector<Handle<TemplateLoader>> m_Loaders;
};

TEST(AssetBundles, RandomUseLeavesNothingBehind) {
  Screen::Resize(16, 16);
  SceneObject::Create("eye").AddComponent<Camera>();
  test::InstallContent(Churn::Content());
  Churn churn;
  const auto run = [&](int steps) {
    for (int step = 0; step < steps; ++step) churn.Step();
    churn.GiveAllBack();
    test::RunSeconds(120);
    return std::pair(Object::All().size(), GlObject::liveCount());
  };
  const auto warm = run(100);  // makes the pool, and the built-in shader and mesh
  // The same churn goes on with new draws for thirty times as many steps, so anything leaked per
  // step would raise the counts above the warm ones.
  EXPECT_EQ(run(3000), warm);
  EXPECT_TRUE(Bundle::opened().empty());
  EXPECT_TRUE(AssetCache::AllRawObjectMap.empty() && AssetCache::AllInstanceObjectMap.empty());
  for (const test::LogLine& line : test::Logs()) EXPECT_EQ(line.channel, LogChannel::Info) << line.text;
}

}  // namespace
}  // namespace waystone
