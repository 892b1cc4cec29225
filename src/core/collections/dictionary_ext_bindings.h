#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/reflect/describe.h"
#include "engine/script/lua_value.h"

namespace waystone {

/// Describes one kind of DictionaryExt for the scripts: `Count`, `mList` (the keys in order),
/// `ContainsKey`, `TryGetValue`, `GetKey` and `GetValue` by position, `map[key]`, and `pairs` in
/// the order of the positions. Scripts read it; the code that owns it changes it.
template <class Map>
void DescribeDictionaryExt(Registry& registry, std::string_view name) {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  using Next = Callback<std::tuple<std::optional<K>, V>(LuaValue, LuaValue)>;
  registry.Class<Map>(name)
      .Property("Count", &Map::Count)
      .Property("mList", [](const Map& map) { return std::vector<K>(map.Keys().begin(), map.Keys().end()); })
      .Method("ContainsKey", &Map::ContainsKey)
      .Method("TryGetValue",
              [](const Map& map, K key) {
                const V* value = map.Find(key);
                return std::tuple<bool, V>(value != nullptr, value ? *value : V());
              })
      .Method("GetKey", [](const Map& map, int index) { return map.GetKey(index); })
      .Method("GetValue", [](const Map& map, int index) { return map.GetValue(index); })
      .Method("get_Item", [](const Map& map, K key) { return map[key]; })
      .Method("__pairs", [](const Map& map) {
        // The keys as they stand when the walk begins; one removed on the way is passed over.
        Next next = [&map, keys = std::vector<K>(map.Keys().begin(), map.Keys().end()), position = size_t{0}](
                        LuaValue, LuaValue) mutable -> std::tuple<std::optional<K>, V> {
          while (position < keys.size()) {
            const K& key = keys[position++];
            if (const V* value = map.Find(key)) return {key, *value};
          }
          return {std::nullopt, V()};
        };
        return next;
      });
}

}  // namespace waystone
