/*
 * Gives each distinct name a number that stays the same while the program runs, so properties and
 * keywords compare as integers. Blocks and keyword sets are plain lists, searched from the front.
 */
#include "engine/render/shading/property_block.h"

#include <deque>
#include <unordered_map>

namespace waystone {
namespace {

// The keys of `indexes` are views into the strings in `names`. A deque leaves its elements in
// place when it grows at the end; a vector would move them, and the views would dangle.
struct NameTable {
  std::deque<std::string> names;
  std::unordered_map<std::string_view, int> indexes;
};

NameTable& Names() {
  static NameTable table;
  return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  NameTable& table = Names();
  auto found = table.indexes.find(name);
  if (found == table.indexes.end()) {
    // Taken before the name is added, so the first name gets 0.
    const int index = Count(table.names);
    found = table.indexes.emplace(table.names.emplace_back(name), index).first;
  }
  m_Index = found->second;
}

const MaterialPropertyBlock::Value* MaterialPropertyBlock::Find(PropertyId name) const {
  for (const Entry& entry : m_Entries) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

MaterialPropertyBlock::Value& MaterialPropertyBlock::Slot(PropertyId name) {
  if (const Value* value = Find(name)) return const_cast<Value&>(*value);
  // The reference holds only until another entry is added.
  return m_Entries.emplace_back(name, Value()).second;
}

void MaterialPropertyBlock::SetVectorArray(PropertyId name, std::span<const Vector4> values) {
  Value& slot = Slot(name);
  auto* array = std::get_if<std::vector<Vector4>>(&slot);
  (array ? *array : slot.emplace<std::vector<Vector4>>()).assign(values.begin(), values.end());
}

Color MaterialPropertyBlock::GetColor(PropertyId name) const {
  const Vector4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

void KeywordSet::Set(PropertyId keyword, bool enabled) {
  // Erasing first keeps a keyword in the list at most once.
  std::erase(m_Enabled, keyword);
  if (enabled) m_Enabled.push_back(keyword);
}

}  // namespace waystone
