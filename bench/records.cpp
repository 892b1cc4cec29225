#include <nlohmann/json.hpp>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/record.h"

namespace waystone {
namespace {

struct Stat {
  std::string name;
  int value = 0;
};

/// A row of a game's item table, as a server or a save sends it.
struct Entry {
  int64_t id = 0;
  std::string name;
  double weight = 0;
  bool tradable = false;
  std::vector<int> tags;
  std::vector<Stat> stats;
};

struct Table {
  std::string version;
  std::vector<Entry> entries;
};

Table MakeTable(int entries) {
  Table table{"2.14.7", {}};
  for (int row = 0; row < entries; ++row) {
    table.entries.push_back({row * 7919LL,
                             Format("item_{0:x}", row * 31),
                             row * 0.25,
                             row % 3 == 0,
                             {row % 7, row % 11, row % 13},
                             {{"attack", row % 97}, {"defence", row % 89}}});
  }
  return table;
}

/// The same record, read and written through the JSON library by hand.
Table ReadByHand(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  Table table;
  table.version = json.at("version").get<std::string>();
  for (const nlohmann::json& row : json.at("entries")) {
    Entry& entry = table.entries.emplace_back();
    entry.id = row.at("id").get<int64_t>();
    entry.name = row.at("name").get<std::string>();
    entry.weight = row.at("weight").get<double>();
    entry.tradable = row.at("tradable").get<bool>();
    entry.tags = row.at("tags").get<std::vector<int>>();
    for (const nlohmann::json& stat : row.at("stats"))
      entry.stats.push_back({stat.at("name").get<std::string>(), stat.at("value").get<int>()});
  }
  return table;
}

std::string WriteByHand(const Table& table) {
  nlohmann::json entries = nlohmann::json::array();
  for (const Entry& entry : table.entries) {
    nlohmann::json stats = nlohmann::json::array();
    for (const Stat& stat : entry.stats) stats.push_back({{"name", stat.name}, {"value", stat.value}});
    entries.push_back({{"id", entry.id},
                       {"name", entry.name},
                       {"weight", entry.weight},
                       {"tradable", entry.tradable},
                       {"tags", entry.tags},
                       {"stats", std::move(stats)}});
  }
  return nlohmann::json{{"version", table.version}, {"entries", std::move(entries)}}.dump();
}

}  // namespace

BINDINGS(BenchRecords) {
  registry.Class<Stat>("Bench.Stat").Field("name", &Stat::name, Stored).Field("value", &Stat::value, Stored);
  registry.Class<Entry>("Bench.Entry")
      .Field("id", &Entry::id, Stored)
      .Field("name", &Entry::name, Stored)
      .Field("weight", &Entry::weight, Stored)
      .Field("tradable", &Entry::tradable, Stored)
      .Field("tags", &Entry::tags, Stored)
      .Field("stats", &Entry::stats, Stored);
  registry.Class<Table>("Bench.Table")
      .Field("version", &Table::version, Stored)
      .Field("entries", &Table::entries, Stored);
}

BENCHMARK(records) {
  const int entries = bench::IsBrief() ? 1'000 : 20'000;
  const Table table = MakeTable(entries);
  const std::string text = ToJson(table);
  if (FromJson<Table>(text).entries.size() != table.entries.size() ||
      ReadByHand(text).entries.size() != table.entries.size())
    throw Error("the table did not come back whole");
  bench::Compare(
      Format("records: read a JSON table of {0} rows", entries), entries,
      [&] { bench::Keep(FromJson<Table>(text)); }, [&] { bench::Keep(ReadByHand(text)); }, 1.5);
  bench::Compare(
      Format("records: write a JSON table of {0} rows", entries), entries,
      [&] { bench::Keep(ToJson(table)); }, [&] { bench::Keep(WriteByHand(table)); }, 1.5);
}

}  // namespace waystone
