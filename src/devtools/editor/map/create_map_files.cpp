/*
 * Turns the painted map into Lua source and back. GridInfoText writes cells, then clouds, then
 * buildings as entries of one table, told apart by `type`, and SaveGridInfo puts that text into
 * the file. ImportGridInfo runs the file as a Lua chunk, takes the first value it returns and
 * passes that table's entries in key order to ApplyEntry, which paints them through GenerateGrid,
 * GenerateCloud and GenerateBuild. Cells have to come first: a cell entry sets the cell size by
 * which the width and height of later cloud entries are divided.
 */
#include <algorithm>
#include <cmath>

#include "core/lua/lua_environment.h"
#include "devtools/editor/map/create_map.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/script/lua_state.h"

namespace waystone {
namespace {

// The `type` numbers of the file's entries. GridInfoText writes them as literals inside its format
// strings, so a change here needs the same change there, and map files already saved keep the old
// numbers.
enum EntryType { c_Cell = 1, c_Cloud = 2, c_Build = 3 };

/// Loads the text in an environment of its own, never as bytecode, and packs what it returns.
constexpr std::string_view c_Sandbox = R"(return function(code)
  local chunk, message = load(code, "=chunk", "t", {})
  if not chunk then error(message, 0) end
  return table.pack(chunk())
end)";

// The module name is written bare after `local` and `return`, so it must be an identifier and no
// keyword: "map_1" passes, while "1map", "my-map", "end" and "" do not.
bool IsLuaName(std::string_view name) {
  static constexpr std::array<std::string_view, 22> c_Keywords{
      "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
      "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
  const auto isStart = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  const auto isPart = [&](char c) { return isStart(c) || (c >= '0' && c <= '9'); };
  return !name.empty() && isStart(name.front()) && std::ranges::all_of(name, isPart) &&
         std::ranges::find(c_Keywords, name) == c_Keywords.end();
}

/// A name in double quotes that reads back as itself: every backslash is escaped too, so that a
/// name holding one is not taken for an escape on import.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      // Written as backslash and n: a raw line break may not stand in a quoted Lua string, and
      // ImportedText would drop it when it joins the lines.
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string Number(float value) { return ToText(value); }

// Both coordinates share one string. ApplyEntry does not read it back; the grid positions are
// worked out anew from the object's place.
std::string GridText(Vector2 position) { return Quoted(Number(position.x) + "," + Number(position.y)); }

Vector2 TopLeft(const Handle<SceneObject>& obj) {
  const Handle<RectTransform> rect = obj ? Handle<Transform>(obj->transform()).As<RectTransform>() : nullptr;
  return rect ? rect->anchoredPosition() : Vector2();
}

Vector2 SizeOf(const Handle<SceneObject>& obj) {
  const Handle<RectTransform> rect = obj ? Handle<Transform>(obj->transform()).As<RectTransform>() : nullptr;
  return rect ? rect->sizeDelta() : Vector2();
}

// A missing or non-numeric field counts as 0. An entry without `type` thus matches no EntryType,
// and ApplyEntry skips it.
double NumberAt(const LuaValue& entry, std::string_view key) {
  const LuaValue value = entry.GetEntry(key);
  return value.isNumber() ? value.As<double>() : 0;
}

std::string TextAt(const LuaValue& entry, std::string_view key) {
  const LuaValue value = entry.GetEntry(key);
  return value.isString() || value.isNumber() ? value.As<std::string>() : std::string();
}

int IntegerAt(const LuaValue& entry, std::string_view key) { return Truncate<int>(NumberAt(entry, key)); }

/// The entries under whole-number keys, in the order of the keys; with `tablesOnly`, those that are tables.
std::vector<std::pair<int64_t, LuaValue>> Positional(const LuaValue& table, bool tablesOnly) {
  std::vector<std::pair<int64_t, LuaValue>> found;
  for (const auto& [key, value] : table.entries()) {
    if (!key.isNumber() || (tablesOnly && !value.isTable())) continue;
    const double number = key.As<double>();
    // Drops keys such as 1.5. The text key "n" that `table.pack` adds has already been dropped by
    // the number test above.
    if (std::floor(number) == number) found.emplace_back(static_cast<int64_t>(number), value);
  }
  // Lua walks a table in no fixed order, so the file's order is restored here. Only the keys are
  // compared, as Lua values need not have an order.
  std::ranges::sort(found, {}, &std::pair<int64_t, LuaValue>::first);
  return found;
}

/// The lines up to the first empty one, joined with nothing between them.
std::string ImportedText(const std::string& content) {
  // Without line breaks, `}` and `return forest` become `}return forest`, which Lua still reads. A
  // `--` comment in the file, however, would run on to the end of the joined text.
  std::string joined;
  for (std::string_view line : Split(content, '\n')) {
    // In a file with CRLF line ends a blank line still holds "\r"; without this it would not end
    // the text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) break;
    joined += line;
  }
  return joined;
}

}  // namespace

std::string CreateMap::GridInfoText() const {
  if (!IsLuaName(moduleName)) throw Error("CreateMap: the module name \"{0}\" is no Lua name", moduleName);
  std::string text = "local " + moduleName + "={\n";
  std::vector<std::pair<std::string, const GridInfo*>> cells;
  for (const auto& [key, cell] : _grid) cells.emplace_back(key, &cell);
  // The map orders its keys as text, where "10_1" comes before "2_1"; sorting by row and then
  // column number puts the cells in reading order.
  std::ranges::stable_sort(cells, [](const auto& a, const auto& b) {
    return std::pair(a.second->gridY, a.second->gridX) < std::pair(b.second->gridY, b.second->gridX);
  });
  int id = 0;
  for (const auto& [key, cell] : cells) {
    const auto portal = portalDict.find(key);
    // A cell with no portal and one whose portal still waits both get "", so a waiting portal does
    // not survive a save and import.
    const std::string partner = portal == portalDict.end() ? std::string() : portal->second;
    // Grid positions are written from 1, the place in map units from 0: cell (2, 0) of size 10 x
    // 10 gives gridX = 3, gridY = 1, posX = 20, posY = 0. The sums and products are done in 64
    // bits so that they cannot overflow int.
    text += Format(
        "  {{type = 1, id = {0}, gridX = {1}, gridY = {2}, hasEvent = {3}, width = {4}, height = {5}, posX = "
        "{6}, "
        "posY = {7}, isObstacle = {8},iconName = {9},portalGrid = {10}}},\n",
        ++id, int64_t{cell->gridX} + 1, int64_t{cell->gridY} + 1, cell->hasEvent ? 1 : 0, cell->width,
        cell->height, int64_t{cell->width} * cell->gridX, -(int64_t{cell->height} * cell->gridY),
        cell->isObstacle ? 1 : 0, Quoted(cell->spriteName), Quoted(partner));
  }
  std::vector<const CloudInfo*> clouds;
  for (const CloudInfo& cloud : _cloud) clouds.push_back(&cloud);
  // Only the top row counts; clouds that share it keep their order in `_cloud`.
  std::ranges::stable_sort(clouds,
                           [](const auto* a, const auto* b) { return a->minGridPos.y < b->minGridPos.y; });
  for (const CloudInfo* cloud : clouds) {
    const Vector2 at = TopLeft(cloud->obj), size = SizeOf(cloud->obj);
    text += Format(
        "  {{type = 2, width = {0}, height = {1}, posX = {2}, posY = {3}, minGrid = {4},maxGrid = {5}}},\n",
        Number(size.x), Number(size.y), Number(at.x), Number(at.y), GridText(cloud->minGridPos),
        GridText(cloud->maxGridPos));
  }
  std::vector<const BuildInfo*> builds;
  for (const BuildInfo& build : _build) builds.push_back(&build);
  std::ranges::stable_sort(builds, [](const auto* a, const auto* b) {
    return std::pair(a->maxGridPos.y, a->maxGridPos.x) < std::pair(b->maxGridPos.y, b->maxGridPos.x);
  });
  for (const BuildInfo* build : builds) {
    const Vector2 at = TopLeft(build->obj);
    text += Format("  {{type = 3, posX = {0}, posY = {1}, minGrid = {2},maxGrid = {3},spriteName = {4}}},\n",
                   Number(at.x), Number(at.y), GridText(build->minGridPos), GridText(build->maxGridPos),
                   Quoted(build->spriteName));
  }
  return text + "}\nreturn " + moduleName + "\n";
}

void CreateMap::SaveGridInfo(const std::string& path) {
  if (path.empty()) return;
  ReplaceFile(path, GridInfoText());
}

void CreateMap::ImportGridInfo(const std::string& path) {
  if (path.empty()) return;
  LuaState* lua = LuaEnvironment::LuaEnv();
  if (!lua) throw Error("CreateMap: there is no Lua state to read {0} with", path);
  // The chunk gets an empty table as its environment, so a map file can build tables but finds no
  // globals such as `print` or `require`.
  const LuaValue sandbox = lua->DoString(c_Sandbox, "CreateMap")[0];
  const LuaValue results = sandbox.Call<LuaValue>(ImportedText(ReadFile(path)));
  const std::vector<std::pair<int64_t, LuaValue>> returned = Positional(results, false);
  std::string noted;
  for (const auto& [index, value] : returned) noted += (noted.empty() ? "" : ", ") + value.ToString();
  Log::Info(Format("CreateMap: {0} returned {1}", path, noted.empty() ? "nothing" : noted));
  // A first result of nil leaves no key 1, and the first entry found would then be a later result.
  // For `return nil, {}` that is key 2, so nothing is imported.
  if (returned.empty() || returned.front().first != 1 || !returned.front().second.isTable()) return;
  for (const auto& [index, entry] : Positional(returned.front().second, true)) ApplyEntry(entry);
}

void CreateMap::ApplyEntry(const LuaValue& entry) {
  switch (IntegerAt(entry, "type")) {
    case c_Cell:
      return ImportCell(entry);
    case c_Cloud: {
      // The span is counted in whole cells of the current size: width 30 with cells of 10 gives 3,
      // and so does 35, which GenerateCloud then makes 30 wide. The span stays set after the
      // import.
      cloudIncludeX =
          FloorToInt(static_cast<float>(NumberAt(entry, "width")) / static_cast<float>(girdWidth));
      cloudIncludeY =
          FloorToInt(static_cast<float>(NumberAt(entry, "height")) / static_cast<float>(girdHeight));
      return GenerateCloud(static_cast<float>(NumberAt(entry, "posX")),
                           static_cast<float>(NumberAt(entry, "posY")));
    }
    case c_Build:
      return GenerateBuild(static_cast<float>(NumberAt(entry, "posX")),
                           static_cast<float>(NumberAt(entry, "posY")), TextAt(entry, "spriteName"));
    default:
      return;
  }
}

void CreateMap::ImportCell(const LuaValue& entry) {
  const int gridX = IntegerAt(entry, "gridX"), gridY = IntegerAt(entry, "gridY");
  // A size below one cell unit would divide by nothing later on.
  if (const int width = IntegerAt(entry, "width"); width >= 1) girdWidth = width;
  if (const int height = IntegerAt(entry, "height"); height >= 1) girdHeight = height;
  // The file counts from 1, as the keys do, while GenerateGrid takes positions from 0: gridX = 3,
  // gridY = 1 gives key "3_1" and cell (2, 0).
  const std::string key = std::to_string(gridX) + "_" + std::to_string(gridY);
  // The file tells only whether a cell has an event, not which kind, so the event number passed is
  // 0.
  GenerateGrid(key, Truncate<int>(int64_t{gridX} - 1), Truncate<int>(int64_t{gridY} - 1),
               IntegerAt(entry, "hasEvent") == 1, IntegerAt(entry, "isObstacle") == 1,
               TextAt(entry, "iconName"), 0);
  if (const std::string partner = TextAt(entry, "portalGrid"); !partner.empty())
    JoinImportedPortal(key, partner);
}

void CreateMap::JoinImportedPortal(const std::string& key, const std::string& partner) {
  // The pair named in the file, not whichever portal happens to wait; the second line finds it made.
  if (key == partner || portalDict.contains(key) || portalDict.contains(partner)) return;
  portalDict[key] = partner;
  portalDict[partner] = key;
}

}  // namespace waystone
