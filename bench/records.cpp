/*
 * Times reading and writing a JSON table through the engine's reflection, against the same work
 * done by hand. MakeTable builds the data, ToJson turns it into the text that both readers parse,
 * and the bindings supply the field names for the engine's side. The hand-written side reads
 * through a parsed nlohmann tree and writes with StreamingWriter. Both directions are checked
 * before any timing starts.
 */
#include <nlohmann/json.hpp>

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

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

// The rows depend only on their index, so every run times the same data. Row 5 has id 39595,
// weight 1.25, tradable false and the tags 5, 5, 5.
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
  // The whole text becomes a tree first and the values are then copied out of it. A missing key
  // makes at() throw instead of leaving a default.
  const nlohmann::json json = nlohmann::json::parse(text);
  Table table;
  table.version = json.at("version").get<std::string>();
  for (const nlohmann::json& row : json.at("entries")) {
    // The entry is filled in place; the reference holds only until the next row is appended.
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

/// Writes the table as it goes, into one string, as a careful hand-written serialiser would.
class StreamingWriter {
 public:
  // Call this last: it moves the text out of the writer.
  std::string Take() { return std::move(m_Out); }

  // A bracket is itself an element of what encloses it, so it may need a comma before it, while
  // the first thing inside it must have none.
  void Open(char bracket) {
    Separate();
    m_Out += bracket;
    m_First = true;
  }
  void Close(char bracket) {
    m_Out += bracket;
    // Whatever follows a closed bracket needs a comma, even when the bracket was empty and m_First
    // was still set from Open.
    m_First = false;
  }
  void Key(std::string_view key) {
    Separate();
    Quote(key);
    m_Out += ':';
    // The value after the colon takes no comma. Writing it clears the flag again, so the next key
    // gets one: {"id":0,"name":...
    m_First = true;
  }
  // Pass a string_view, not a bare literal: a pointer converts to bool in preference to
  // string_view and would be written as true.
  void Value(std::string_view text) {
    Separate();
    Quote(text);
  }
  // bool is arithmetic too, but this plain overload wins over the template, so it is written as a
  // word.
  void Value(bool value) {
    Separate();
    m_Out += value ? "true" : "false";
  }
  template <class Number>
    requires std::is_arithmetic_v<Number>
  void Value(Number value) {
    Separate();
    // Enough for the longest results: 20 characters for an int64_t, 24 for a double in its
    // shortest form.
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_Out.append(digits, end);
    if constexpr (std::is_floating_point_v<Number>) {
      // to_chars writes 1.0 as "1"; the suffix keeps it a floating-point number for the reader.
      // Row 4 has such a weight.
      if (std::string_view(digits, end).find_first_of(".eEn") == std::string_view::npos) m_Out += ".0";
    }
  }

 private:
  // One flag serves every depth, because after a Close the enclosing bracket is known to hold at
  // least one element.
  void Separate() {
    if (!m_First) m_Out += ',';
    m_First = false;
  }
  void Quote(std::string_view text) {
    m_Out += '"';
    for (const char c : text) {
      switch (c) {
        case '"':
          m_Out += "\\\"";
          break;
        case '\\':
          m_Out += "\\\\";
          break;
        case '\n':
          m_Out += "\\n";
          break;
        case '\r':
          m_Out += "\\r";
          break;
        case '\t':
          m_Out += "\\t";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view c_Hex = "0123456789abcdef";
            m_Out += "\\u00";
            m_Out += c_Hex[static_cast<unsigned char>(c) >> 4];
            m_Out += c_Hex[c & 0xf];
          } else {
            m_Out += c;
          }
      }
    }
    m_Out += '"';
  }

  std::string m_Out;
  bool m_First = true;
};

// The keys must match those in the bindings, or the comparison in the benchmark throws.
std::string WriteByHand(const Table& table) {
  StreamingWriter out;
  out.Open('{');
  out.Key("version");
  out.Value(std::string_view(table.version));
  out.Key("entries");
  out.Open('[');
  for (const Entry& entry : table.entries) {
    out.Open('{');
    out.Key("id");
    out.Value(entry.id);
    out.Key("name");
    out.Value(std::string_view(entry.name));
    out.Key("weight");
    out.Value(entry.weight);
    out.Key("tradable");
    out.Value(entry.tradable);
    out.Key("tags");
    out.Open('[');
    for (const int tag : entry.tags) out.Value(tag);
    out.Close(']');
    out.Key("stats");
    out.Open('[');
    for (const Stat& stat : entry.stats) {
      out.Open('{');
      out.Key("name");
      out.Value(std::string_view(stat.name));
      out.Key("value");
      out.Value(stat.value);
      out.Close('}');
    }
    out.Close(']');
    out.Close('}');
  }
  out.Close(']');
  out.Close('}');
  return out.Take();
}

}  // namespace

// These names become the keys of the text, which ReadByHand looks up by the same spelling.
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
  // Comparing parsed trees leaves spacing and the order of keys out of it.
  if (nlohmann::json::parse(WriteByHand(table)) != nlohmann::json::parse(text))
    throw Error("the hand-written table differs from ours");
  // Each pass builds a whole new table from the same text, on both sides.
  bench::Compare(
      Format("records: read a JSON table of {0} rows", entries), entries,
      [&] { bench::Keep(FromJson<Table>(text)); }, [&] { bench::Keep(ReadByHand(text)); }, 1.5);
  bench::Compare(
      Format("records: write a JSON table of {0} rows", entries), entries,
      [&] { bench::Keep(ToJson(table)); }, [&] { bench::Keep(WriteByHand(table)); }, 1.5);
}

}  // namespace waystone
