#include <nlohmann/json.hpp>

#include "bench/bench.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/masks/rect_mask.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/record.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"
#include "ui/framework/irregular/xirregular_view.h"

namespace waystone {
namespace {

constexpr int c_Entries = 10'000;
constexpr int c_Columns = 5;
constexpr Vector2 c_ViewSize(500, 460);
// Five columns of eight rows are in view.
constexpr Vector2 c_CellSize(100, 60);
constexpr int c_Pictures = 5;
constexpr float c_FlingSpeed = 2400;
constexpr int c_FlingFrames = 300;

// Both rebind an entry's label in Lua; the irregular list names only the instance.
constexpr std::string_view c_Script = R"(
  local function label(object) return object.transform:Find("Label"):GetComponent(Host.Engine.Text) end
  return function(list)
    local labels = {}
    list.onCreateRenderer:Add(function(item) labels[item.instanceID] = label(item.sceneObject) end)
    list.onUpdateRenderer:Add(function(item) labels[item.instanceID].text = ("Gift %05d"):format(item.index) end)
  end, function(view)
    local labels, records = {}, {}
    view.onCreateRenderer:Add(function(item)
      labels[item.instanceID], records[item.instanceID] = label(item.sceneObject), item
    end)
    view.onUpdateRendererLua:Add(function(id) labels[id].text = ("Gift %05d"):format(records[id].index) end)
  end
)";

/// A cell of six graphics: a frame, four pictures and a label.
SceneObject& MakeCell(Transform& parent) {
  auto& frame = SceneObject::Create("Cell", &parent).AddComponent<ImageGraphic>();
  frame.rectTransform().set_sizeDelta(c_CellSize);
  for (int picture = 0; picture < c_Pictures - 1; ++picture)
    SceneObject::Create("Picture", &frame.transform())
        .AddComponent<ImageGraphic>()
        .rectTransform()
        .set_sizeDelta({16, 16});
  SceneObject::Create("Label", &frame.transform())
      .AddComponent<Text>()
      .rectTransform()
      .set_sizeDelta({90, 20});
  frame.sceneObject().SetActive(false);
  return frame.sceneObject();
}

/// A grid of cells in a scroll view, shown only while it is flung down and up again.
class Grid {
 public:
  Grid(const LuaValue& bind, bool irregular) : m_Screen(SceneObject::Create("Canvas")) {
    SceneObject& view = SceneObject::Create("Grid", m_Screen->AddComponent<Canvas>().transform());
    view.AddComponent<RectMask>().rectTransform().set_sizeDelta(c_ViewSize);
    m_Scroll = view.AddComponent<XScrollRect>();
    m_Scroll->horizontal = false;
    m_Scroll->content = SceneObject::Create("Content", view.transform()).AddComponent<RectTransform>();
    SceneObject& cell = MakeCell(view.transform());
    if (irregular) {
      auto& grid = view.AddComponent<XIrregularView>();
      grid.m_Template = {cell};
      grid.SetListLayOut(XListView::ListLayout::Grid);
      bind.Call(&grid);
      grid.m_totalCount = c_Entries;
      grid.ForceRefresh();
    } else {
      auto& list = view.AddComponent<XListView>();
      list.set_itemTemplate(cell);
      ReadRecord(ParseJson(Format(R"({{"m_ListLayout": "Grid", "m_GridConstraintCount": {0}}})", c_Columns)),
                 list);
      bind.Call(&list);
      list.set_dataCount(c_Entries);
    }
    test::RunFrames(2);
    m_Scroll->set_verticalNormalizedPosition(0.5f);
    Fling();
  }

  void Fling() {
    m_Screen->SetActive(true);
    // The speed is given again each frame: left alone, the fling would come to rest within a few dozen
    // frames, and the frames after it would measure drawing alone.
    for (const float direction : {1.0f, -1.0f}) {
      for (int frame = 0; frame < c_FlingFrames; ++frame) {
        m_Scroll->velocity = {0, direction * c_FlingSpeed};
        test::RunFrames(1);
      }
    }
    m_Screen->SetActive(false);
  }

  int instances() const { return m_Scroll->content->childCount(); }

 private:
  Handle<SceneObject> m_Screen;
  Handle<XScrollRect> m_Scroll;
};

}  // namespace

BENCHMARK(lists) {
  LuaState lua;
  const auto binders = lua.DoString(c_Script);
  Grid irregular(binders.at(1), true);
  Grid list(binders.at(0), false);
  const int warm = irregular.instances();
  bench::Compare(
      "lists: a frame of flinging 10,000 irregular entries, ours against our own list of them",
      2 * c_FlingFrames, [&] { irregular.Fling(); }, [&] { list.Fling(); }, 1.2);
  bench::ReportLimit("lists: irregular grid after warm-up", irregular.instances() - warm, "instances made",
                     0);
}

}  // namespace waystone
