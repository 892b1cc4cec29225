#include <algorithm>

#include "assets/cache/asset_cache.h"
#include "bench/bench.h"
#include "devtools/profiler/xprofiler_asset_pages.h"
#include "devtools/profiler/xprofiler_logger_page.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/content/resources.h"
#include "engine/objects/frame.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_MessagesPerFrame = 200;
constexpr int c_Frames = 20;
constexpr int c_Assets = 5'000;
constexpr int c_Instances = 20'000;
/// How many times each round times the messages into a full store.
constexpr int c_StoreTimings = 3;

using Logger = XProfilerLoggerPage;

/// The log page on a canvas, over a store filled to `capacity` with messages of every type.
class LogPage {
 public:
  explicit LogPage(int capacity) {
    Logger::m_MaxLogNum = capacity;
    m_Screen = SceneObject::Create("Screen");
    m_Screen->AddComponent<Canvas>();
    SceneObject::Instantiate(*Resources::Load<SceneObject>("LoggerPage"), m_Screen->transform());
    for (int i = 0; i < capacity; ++i) Add(i);
    test::RunFrames(2);
  }
  LogPage(const LogPage&) = delete;
  ~LogPage() { m_Screen->DestroyImmediate(); }

  /// Frames of 200 messages, each shown by the page in the frame after.
  void Frames() {
    for (int frame = 0; frame < c_Frames; ++frame) {
      for (int i = 0; i < c_MessagesPerFrame; ++i) Add(i);
      test::RunFrames();
    }
  }
  static void Add(int i) {
    static const std::string c_Message = "[12:00:00 000] WARNING a message of a usual length, about a line";
    static const std::string c_Trace = "stack traceback:\n\tgame/main.lua:12: in function 'update'";
    Logger::OnlogMessageReceived(c_Message, c_Trace, static_cast<LogType>(i % 5));
  }

 private:
  Handle<SceneObject> m_Screen;
};

void LogCapture() {
  std::unique_ptr<LogPage> page;
  const auto open = [&](int capacity) {
    return [&page, capacity] {
      page.reset();
      page = std::make_unique<LogPage>(capacity);
    };
  };
  const auto frames = [&] { page->Frames(); };
  // Each side opens its own store untimed, then runs the same frames over it.
  std::vector<double> large, small;
  std::vector<double> largeStore, smallStore;
  const auto messages = [] {
    for (int i = 0; i < c_Frames * c_MessagesPerFrame; ++i) LogPage::Add(i);
  };
  // In turns, each beginning half of the rounds, so that neither side gains from the other's leavings.
  // Filling a store is short beside the stalls of a busy machine: each round times it a few times
  // over, so that the median stands when the machine stalls some of them.
  for (int round = 0; round < (bench::IsBrief() ? 2 : 16); ++round) {
    for (const bool isLarge : {round % 2 == 0, round % 2 != 0}) {
      open(isLarge ? 10'000 : 1'000)();
      (isLarge ? large : small).push_back(bench::SecondsOf(frames));
      for (int again = 0; again < c_StoreTimings; ++again)
        (isLarge ? largeStore : smallStore).push_back(bench::SecondsOf(messages));
    }
  }
  bench::ReportRatio("profiler: a message into a full store, ours at 10,000 records against ours at 1,000",
                     largeStore, smallStore, int64_t{c_Frames} * c_MessagesPerFrame, 1.25);
  bench::ReportRatio(
      "profiler: a message at capacity, log page open, ours at 10,000 records against ours at 1,000", large,
      small, int64_t{c_Frames} * c_MessagesPerFrame, 1.25);
  open(1'000)();
  bench::ExpectNoAllocation("profiler: 200 messages into a full store", [] {
    for (int i = 0; i < c_MessagesPerFrame; ++i) LogPage::Add(i);
  });
  page.reset();
}

/// 5,000 cached assets and 20,000 live instances of them.
void FillCache(std::vector<Handle<SceneObject>>& instances) {
  for (int i = 0; i < c_Assets; ++i) {
    auto info = std::make_shared<AssetCache::RawObjectInfo>();
    info->m_AssetName = Format("ui/Asset_{0}.tpl", (i * 7919) % c_Assets);
    info->m_ReferenceCount = i % 13;
    AssetCache::AllRawObjectNameMap[info->m_AssetName] = info;
  }
  for (int i = 0; i < c_Instances; ++i) {
    SceneObject& object = SceneObject::Create(Format("Asset_{0}(Clone)", (i * 104729) % c_Instances));
    instances.emplace_back(object);
    AssetCache::AllInstanceObjectMap.Add(i, {object, nullptr, nullptr});
  }
}

void AssetPageRefresh() {
  std::vector<Handle<SceneObject>> instances;
  FillCache(instances);
  SceneObject& screen = SceneObject::Create("Screen");
  screen.AddComponent<Canvas>();
  SceneObject& page =
      SceneObject::Instantiate(*Resources::Load<SceneObject>("AssetCachePage"), screen.transform());
  test::RunFrames(2);
  XProfilerAssetCachePage& cache = *page.GetComponent<XProfilerAssetCachePage>();

  // The same keys, made once in the order of the maps, and sorted the same way: what a refresh cannot
  // do without.
  std::vector<XProfilerAssetCachePage::RawRow> rawKeys;
  for (const auto& [name, info] : AssetCache::AllRawObjectNameMap)
    rawKeys.push_back({name, info, info->m_ReferenceCount, cache.RawKey(*info)});
  std::vector<XProfilerAssetCachePage::InstanceRow> instanceKeys;
  for (const auto& [id, info] : AssetCache::AllInstanceObjectMap)
    instanceKeys.push_back({id, info.m_InstanceObject, info.m_InstanceObject->name(), true});
  std::vector<XProfilerAssetCachePage::RawRow> raws;
  std::vector<XProfilerAssetCachePage::InstanceRow> sorted;
  const auto sortAlone = [&] {
    raws = rawKeys;
    sorted = instanceKeys;
    std::ranges::sort(raws, [&](const auto& x, const auto& y) { return cache.OnSortRawObject(x, y); });
    std::ranges::sort(sorted, [&](const auto& x, const auto& y) { return cache.OnSortInstanceObject(x, y); });
    bench::Keep(raws);
    bench::Keep(sorted);
  };
  bench::Rounds rounds;
  bench::Compare(
      "profiler: an asset page refresh of 5,000 assets and 20,000 instances, against sorting its keys", 1,
      [&] { cache.Refresh(); }, sortAlone, 1.5, rounds);
}

}  // namespace

BENCHMARK(profiler) {
  LogCapture();
  AssetPageRefresh();
}

}  // namespace waystone
