#include "tests/support/assets.h"

#include <zip.h>

#include "assets/asset_manager.h"
#include "assets/asset_utility.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"
#include "bench/bench.h"
#include "engine/base/files.h"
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
  while (!handles.back()->isCompleting()) test::RunFrames();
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

// Not through Compare: between rounds the assets have to be dropped, which is not loading.
void MeasureLoading(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  const PlainReader reader(folder);
  double ours = 1e300, reference = 1e300;
  for (int round = 0; round <= (bench::IsBrief() ? 1 : 40); ++round) {
    std::vector<Handle<Object>> assets;
    const double seconds = bench::SecondsOf([&] { assets = TakeAll(names); }, bench::Clock::Processor);
    if (round > 0) ours = std::min(ours, seconds);  // the first also opens the bundles
    for (const Handle<Object>& asset : assets) {
      AssetUtility::DestroyAsset(asset);
      asset->DestroyImmediate();
    }
    test::RunFrames();
    reference = std::min(reference, bench::SecondsOf([&] { reader.Read(names); }, bench::Clock::Processor));
  }
  const double toMicroseconds = 1e6 / c_SmallAssets;
  bench::ReportRatio("assets: load a small asset", ours * toMicroseconds, reference * toMicroseconds, "us",
                     2);
}

void MeasureIdling(const std::vector<std::string>& names) {
  constexpr int c_Frames = 100;
  TakeAll(names);
  std::vector<XAssetBundle> records;
  for (const auto& [name, record] : AssetBundleManager::Instance()->XAssetBundleMap())
    records.push_back(*record);
  const auto scan = [&] {
    for (int frame = 0; frame < c_Frames; ++frame) {
      bench::Keep(records);
      bench::Keep(std::ranges::find_if(records, [](const XAssetBundle& record) {
        return record.RawReferenceCount <= 0 && !record.IsAssetLoading && record.DestoryTime != -1;
      }));
    }
  };
  bench::Compare("assets: idle frame", c_Frames, [] { test::RunFrames(c_Frames); }, scan, 3);
  bench::ExpectNoAllocation("assets: idle frame", [] { test::RunFrames(c_Frames); });
}

BENCHMARK(assets) {
  const int count = bench::IsBrief() ? c_SmallAssets : 20'000;
  test::Files files;
  std::vector<std::string> names;
  for (int asset = 0; asset < count; ++asset) {
    files[FolderOf(asset) + "/" + names.emplace_back(NameOf(asset))] = TableOf(asset);
  }
  AssetManager::LogEnabled = false;
  const std::filesystem::path folder = test::InstallContent(files);
  MeasureLoading(folder, {names.begin(), names.begin() + c_SmallAssets});
  MeasureIdling(names);
}

}  // namespace
}  // namespace waystone
