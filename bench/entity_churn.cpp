#include <algorithm>
#include <random>
#include <vector>

#include "bench/bench.h"
#include "engine/base/format.h"
#include "tests/support/harness.h"
#include "world/entity/gm_entity.h"
#include "world/manager/gm_entity_manager.h"

// A flood of entities: every one created, then every one deleted in a shuffled order, as a server
// that sends a crowded town and then a teleport away does. Ours is one flood of 100,000; the
// reference is the same 100,000 creations and deletions made as ten floods of 10,000. Linear time
// gives a ratio near 1; a cost that grows with the number alive shows as about 10.
namespace waystone {
namespace {

constexpr int c_Flood = 100'000;
constexpr int c_Parts = 10;

/// Creates `count` entities and deletes them again, in an order fixed by the seed.
void Flood(int count, unsigned seed) {
  std::vector<int> ids;
  ids.reserve(count);
  for (int i = 0; i < count; ++i) ids.push_back(GMEntityManager::CreateEntity(2)->entityId());
  std::ranges::shuffle(ids, std::mt19937(seed));
  for (const int id : ids) GMEntityManager::DeleteEntity(id);
}

}  // namespace

BENCHMARK(entity_churn) {
  GMEntityManager::Initialize();
  const int flood = bench::IsBrief() ? c_Flood / 10 : c_Flood;
  // The pool holds the whole flood from here on, so no round pays for first allocations.
  Flood(flood, 1);
  unsigned seed = 2;
  // Three sizes, the largest with the bar; each beside the same work in ten smaller floods.
  for (const int size : {flood / 4, flood / 2, flood}) {
    std::vector<double> whole, parts;
    for (int round = 0; round < (bench::IsBrief() ? 1 : 5); ++round) {
      whole.push_back(bench::SecondsOf([&] { Flood(size, seed++); }));
      parts.push_back(bench::SecondsOf([&] {
        for (int part = 0; part < c_Parts; ++part) Flood(size / c_Parts, seed++);
      }));
    }
    bench::ReportRatio(Format("entity_churn: {0} made and deleted, to 10 of {1}", size, size / c_Parts),
                       whole, parts, size, size == flood ? 2 : bench::c_NoBar);
  }
}

}  // namespace waystone
