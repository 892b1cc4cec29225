#include <gtest/gtest.h>

#include "engine/script/lua_state.h"

namespace waystone {
namespace {

// Lua grows and shrinks its strings' buffers, tables' parts and stacks in place of a fresh block
// each: every size on either side of where the state's own blocks end must keep what it held.
TEST(LuaMemory, BlocksKeepTheirContentsAsTheyGrowShrinkAndAreReused) {
  LuaState lua;
  lua.DoString(R"(
    local function text(length, seed)
      local bytes = {}
      for i = 1, length do bytes[i] = string.char(32 + (i * 7 + seed) % 90) end
      return table.concat(bytes)
    end
    for round = 1, 3 do
      local texts, lists, maps, counters = {}, {}, {}, {}
      for length = 0, 700, 3 do
        texts[#texts + 1] = text(length, round)
        local list, map = {}, {}
        for i = 1, length // 4 do
          list[i] = i * round
          map["key" .. i] = i + round
        end
        lists[#lists + 1], maps[#maps + 1] = list, map
        local count = length
        counters[#counters + 1] = function() count = count + 1 return count end
      end
      collectgarbage()
      for index, stored in ipairs(texts) do
        local expected = text((index - 1) * 3, round)
        assert(stored == expected, "a text of " .. #expected .. " bytes changed")
      end
      for index, list in ipairs(lists) do
        for i = 1, #list do assert(list[i] == i * round) end
        -- Emptied and refilled under other keys, the hash part shrinks and grows again.
        local map = maps[index]
        for key in pairs(map) do map[key] = nil end
        for i = 1, #list // 2 do map[i * 1.5] = i end
        for i = 1, #list // 2 do assert(map[i * 1.5] == i) end
        assert(counters[index]() == (index - 1) * 3 + 1)
      end
      texts, lists, maps, counters = nil, nil, nil, nil
      collectgarbage()
    end
  )");
}

}  // namespace
}  // namespace waystone
