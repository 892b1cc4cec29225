/*
 * Flings a list of 100,000 text rows and one of 100 through the same Lua binding, to show whether
 * the cost of a frame grows with the row count. Each list warms up with a fling as it is built,
 * then both are timed in turn, on thread CPU time for the undrawn figure and then with drawing
 * included. Last come two checks on the long list: row instances made since the warm-up, and Lua
 * memory still held after one more fling.
 */
#include <ctime>

#include "bench/bench.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/masks/rect_mask.h"
#include "engine/canvas/text/text.h"
#include "engine/objects/frame.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

constexpr Vector2 c_ViewSize(300, 460);
// At this height 460 / 40 = 11.5 rows fill the view, whatever the row count.
constexpr Vector2 c_RowSize(300, 40);
constexpr float c_FlingSpeed = 2400;
/// Short enough for a list of 100 rows not to reach an end.
constexpr int c_FlingFrames = 20;

// The component lookup happens once per instance, at creation; an update only finds the label by
// instanceID and formats. Six digits keep the text equally long in both lists: index 42 gives "Row
// 000042".
constexpr std::string_view c_Script = R"(
  return function(list)
    local labels = {}
    list.onCreateRenderer:Add(function(item)
      labels[item.instanceID] = item.sceneObject:GetComponent(Host.Engine.Text)
    end)
    list.onUpdateRenderer:Add(function(item) labels[item.instanceID].text = ("Row %06d"):format(item.index) end)
  end
)";

/// A list of text rows, scrolled to its middle and shown only while it is flung.
class Rows {
 public:
  Rows(const LuaValue& bind, int count) : m_Screen(SceneObject::Create("Canvas")) {
    SceneObject& view = SceneObject::Create("List", m_Screen->AddComponent<Canvas>().transform());
    view.AddComponent<RectMask>().rectTransform().set_sizeDelta(c_ViewSize);
    view.AddComponent<XScrollRect>().content =
        SceneObject::Create("Content", view.transform()).AddComponent<RectTransform>();
    // The template hangs under the view, not under the content, so instances() does not count it.
    Text& row = SceneObject::Create("Row", view.transform()).AddComponent<Text>();
    row.rectTransform().set_sizeDelta(c_RowSize);
    row.sceneObject().SetActive(false);

    m_List = view.AddComponent<XListView>();
    m_List->set_itemTemplate(row.sceneObject());
    m_List->set_dataCount(count);
    bind.Call(m_List);
    test::RunFrames(2);
    m_List->xScrollRect->set_verticalNormalizedPosition(0.5f);
    Fling();
  }

  // One fling is 20 frames each way, 40 in all. Hiding the canvas afterwards keeps this list out
  // of the frames that the other one is timed on.
  void Fling() {
    m_Screen->SetActive(true);
    for (const float direction : {1.0f, -1.0f}) {
      m_List->set_velocity({0, direction * c_FlingSpeed});
      test::RunFrames(c_FlingFrames);
    }
    m_Screen->SetActive(false);
  }

  int instances() const { return m_List->content()->childCount(); }

 private:
  Handle<SceneObject> m_Screen;
  Handle<XListView> m_List;
};

/// The main thread's CPU time in the rendering phase, where the software rasteriser works, so that
/// the frame's own work can be told from it.
class RenderingClock {
 public:
  RenderingClock() {
    Frame::On(Phase::Culling).Add([this] { m_From = Now(); });
    Frame::On(Phase::Rendering).Add([this] { m_Spent += Now() - m_From; });
  }

  /// The CPU time of `work` outside the rendering phase.
  double EngineSecondsOf(const bench::Work& work) {
    const double rendering = m_Spent;
    return bench::SecondsOf(work, bench::Clock::Thread) - (m_Spent - rendering);
  }

 private:
  // Counts only the calling thread's CPU time, so sleeping adds nothing; 2 s and 500,000,000 ns
  // give 2.5.
  static double Now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }

  double m_From = 0;
  double m_Spent = 0;
};

}  // namespace

BENCHMARK(list) {
  LuaState lua;
  const LuaValue bind = lua.DoString(c_Script).at(0);
  Rows many(bind, 100'000);
  Rows few(bind, 100);
  const int warm = many.instances();
  RenderingClock clock;
  std::vector<double> manyRounds, fewRounds;
  // The lists alternate within a round, so a slow drift of the machine falls on both alike.
  for (int round = 0; round < (bench::IsBrief() ? 1 : 60); ++round) {
    manyRounds.push_back(clock.EngineSecondsOf([&] { many.Fling(); }));
    fewRounds.push_back(clock.EngineSecondsOf([&] { few.Fling(); }));
  }
  bench::ReportRatio("list: fling 100,000 rows to 100, undrawn", manyRounds, fewRounds, 2 * c_FlingFrames,
                     1.2);
  bench::Compare(
      "list: fling 100,000 rows to 100, drawn", 2 * c_FlingFrames, [&] { many.Fling(); },
      [&] { few.Fling(); }, 1.2);
  bench::ReportLimit("list: after warm-up", many.instances() - warm, "instances made", 0);
  // A full collection before each reading drops the strings that updates left behind, so the
  // difference is memory still referenced.
  lua.DoString("collectgarbage()");
  const int heap = lua.memoryKilobytes();
  many.Fling();
  lua.DoString("collectgarbage()");
  bench::ReportLimit("list: Lua heap kept after a fling", lua.memoryKilobytes() - heap, "KB", 0);
}

}  // namespace waystone
