#include "tests/support/assets.h"

#include <zip.h>

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"
#include "bench/bench.h"
#include "engine/base/files.h"
#include "engine/content/bundle.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_AssetsPerBundle = 10;
constexpr int c_SmallAssets = 1000;

std::string NameOf(int asset) { return Format("item{0}.txt", asset); }
std::string FolderOf(int asset) { return Format("items/{0}", asset / c_AssetsPerBundle); }

/// Some 600 bytes of a configuration table.
std::string TableOf(int asset) {
  std::string text = "return {\n";
  for (int row = 0; row < 10; ++row) {
    const int id = asset * 10 + row;
    text += Format("  {{ id = {0}, name = \"item_{1:x}\", price = {2}, level = {3} }},\n", id, id * 7919,
                   id * 31 % 997, id % 60);
  }
  return text + "}\n";
}

std::vector<LoadHandle> LoadAll(const std::vector<std::string>& names) {
  std::vector<LoadHandle> handles;
  handles.reserve(names.size());
  for (const std::string& name : names) handles.push_back(AssetUtility::LoadAsset(name));
  // Between frames the main thread sleeps, as it would at a frame rate, rather than spinning on the
  // workers as the stepped clock lets it.
  test::RunUntil([&] { return handles.back()->isCompleting(); });
  return handles;
}

std::vector<Handle<Object>> TakeAll(const std::vector<std::string>& names) {
  std::vector<Handle<Object>> assets;
  assets.reserve(names.size());
  for (const LoadHandle& handle : LoadAll(names)) assets.push_back(*handle->GetRawObject<Object>());
  return assets;
}

/// Reads every entry of bundles that are open in memory, as ours are.
class PlainReader {
 public:
  explicit PlainReader(const std::filesystem::path& folder) {
    for (int asset = 0; asset < c_SmallAssets; asset += c_AssetsPerBundle) {
      const std::string& bytes = m_Files.emplace_back(
          ReadFile(folder / (FolderOf(asset) + ".asset")).substr(c_BundleSignature.size()));
      m_Archives.push_back(zip_open_from_source(
          zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), ZIP_RDONLY, nullptr));
    }
  }
  ~PlainReader() { std::ranges::for_each(m_Archives, zip_discard); }

  void Read(const std::vector<std::string>& names) const {
    for (size_t asset = 0; asset < names.size(); ++asset) {
      zip_t* archive = m_Archives[asset / c_AssetsPerBundle];
      zip_stat_t stat;
      if (zip_stat(archive, names[asset].c_str(), 0, &stat) != 0) throw Error("no entry {0}", names[asset]);
      std::string bytes(stat.size, '\0');
      zip_file_t* file = zip_fopen_index(archive, stat.index, 0);
      zip_fread(file, bytes.data(), bytes.size());
      zip_fclose(file);
      bench::Keep(bytes);
    }
  }

 private:
  std::deque<std::string> m_Files;
  std::vector<zip_t*> m_Archives;
};

/// The CPU time of every thread, ours against reading the same entries on one.
void MeasureLoading(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  const PlainReader reader(folder);
  std::vector<Handle<Object>> assets;
  const auto drop = [&] {
    for (const Handle<Object>& asset : assets) {
      AssetUtility::DestroyAsset(asset);
      asset->DestroyImmediate();
    }
    assets.clear();
    test::RunFrames();
  };
  bench::Compare(
      "assets: load a small asset", c_SmallAssets, [&] { assets = TakeAll(names); },
      [&] { reader.Read(names); }, 2,
      {.clock = bench::Clock::Processor, .prepare = drop, .minimum = bench::IsBrief() ? 1 : 20});
  drop();
}

constexpr int c_CatalogEntries = 1000;

/// Opening reads the directory and indexes the names; the reference does the same through libzip.
void MeasureOpening(const std::filesystem::path& path) {
  Handle<Bundle> opened;
  const auto close = [&] {
    if (opened) opened->Unload(false);
  };
  const auto ours = [&] {
    opened = Bundle::OpenFile(path);
    if (!opened) throw Error("the catalog did not open");
  };
  const auto reference = [&] {
    const std::string bytes = ReadFile(path).substr(c_BundleSignature.size());
    zip_t* archive = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                                          ZIP_RDONLY, nullptr);
    std::unordered_map<std::string, zip_int64_t> index;
    for (zip_int64_t entry = 0; entry < zip_get_num_entries(archive, 0); ++entry)
      index.emplace(ToLower(zip_get_name(archive, entry, 0)), entry);
    if (std::ssize(index) != c_CatalogEntries) throw Error("the reference read {0} entries", index.size());
    zip_discard(archive);
  };
  bench::Compare(Format("assets: open a bundle of {0} files", c_CatalogEntries), 1, ours, reference, 1.5,
                 {.prepare = close});
  close();
}

constexpr int c_IdleFrames = 100;
const auto c_Idle = [] { test::RunFrames(c_IdleFrames); };
constexpr int c_SettlingRounds = 50;

/// Idle frames of the engine while it holds every one of `names`, against idle frames of the same
/// engine once it has given them back and unloaded their bundles, in alternating pairs. Each side
/// takes its state before it is timed and settles in it for 50 times the frames that are timed: a
/// machine that just slept between the frames of an unloading runs slower for a while.
void MeasureIdling(const std::vector<std::string>& names) {
  // None held means no bundle loaded either: those of the rows before are unloaded first. Bundles
  // without a reference wait out their delay, then go one a frame.
  const auto& bundles = AssetBundleManager::Instance()->XAssetBundleMap();
  const auto unloadAll = [&] {
    if (!test::RunUntil([&] { return bundles.size() == 0; }))
      throw Error("{0} bundles were still loaded after their assets were given back", bundles.size());
  };
  unloadAll();
  std::vector<Handle<Object>> assets;
  const auto hold = [&] {
    if (assets.empty()) assets = TakeAll(names);
    for (int frames = 0; frames < c_SettlingRounds; ++frames) c_Idle();
  };
  const auto giveBack = [&] {
    for (const Handle<Object>& asset : assets) {
      AssetUtility::DestroyAsset(asset);
      asset->DestroyImmediate();
    }
    assets.clear();
    unloadAll();
    for (int frames = 0; frames < c_SettlingRounds; ++frames) c_Idle();
  };
  bench::Compare(Format("assets: idle frame, {0} held, to none", names.size()), c_IdleFrames, c_Idle, c_Idle,
                 1.2, {.minimum = 30, .maximum = 30, .prepareOurs = hold, .prepareReference = giveBack});
  hold();
  bench::ExpectNoAllocation("assets: idle frame", c_Idle);
  giveBack();
}

BENCHMARK(assets) {
  const int count = bench::IsBrief() ? c_SmallAssets : 20'000;
  test::Files files;
  std::vector<std::string> names;
  for (int asset = 0; asset < count; ++asset) {
    files[FolderOf(asset) + "/" + names.emplace_back(NameOf(asset))] = TableOf(asset);
  }
  AssetManager::LogEnabled = false;
  for (int entry = 0; entry < c_CatalogEntries; ++entry) files[Format("catalog/entry{0}.txt", entry)] = "{}";
  const std::filesystem::path folder = test::InstallContent(files);
  MeasureOpening(folder / "catalog.asset");
  MeasureLoading(folder, {names.begin(), names.begin() + c_SmallAssets});
  MeasureIdling(names);
}

}  // namespace
}  // namespace waystone
