/*
 * Times a scrolling view that lays out 500 wrapped chat lines against measuring the same texts on
 * a single line object. The view asks for each text through a callback that fills its template,
 * while the reference sets each text and rebuilds the layout itself. Afterwards every item's
 * height and position is checked against the heights measured alone.
 */
#include <cmath>

#include "bench/bench.h"
#include "engine/base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/text/text.h"
#include "tests/support/harness.h"
#include "ui/framework/flex/xflex_view.h"

namespace waystone {
namespace {

constexpr int c_Lines = 500;
constexpr Vector2 c_ViewSize(300, 460);
constexpr float c_LineWidth = 280;

/// Chat lines of Chinese and Latin text, from one to four rows when wrapped.
std::vector<std::string> ChatLines() {
  static constexpr std::array<std::string_view, 4> c_Parts{
      "今天下午一起去城外的森林里打猎吧，", "bring potions and arrows, ", "听说那里出现了稀有的怪物。",
      "meet at the north gate at six. "};
  std::vector<std::string> lines;
  for (int line = 0; line < c_Lines; ++line) {
    std::string text = Format("{0}: ", line);
    for (int part = 0; part <= line % 5; ++part) text += c_Parts[(line + part) % c_Parts.size()];
    lines.push_back(std::move(text));
  }
  return lines;
}

// Makes the line for both sides, so that font size, width and fitting cannot differ between them.
// The width is fixed and the fitter sets the height from the wrapped text.
Text& MakeLine(Transform& parent) {
  SceneObject& line = SceneObject::Create("Line", &parent);
  auto& text = line.AddComponent<Text>();
  text.rectTransform().set_sizeDelta({c_LineWidth, 0});
  text.set_fontSize(18);
  line.AddComponent<ContentSizeFitter>().set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  return text;
}

}  // namespace

BENCHMARK(flex) {
  const std::vector<std::string> lines = ChatLines();
  SceneObject& screen = SceneObject::Create("Canvas");
  Transform& canvas = screen.AddComponent<Canvas>().transform();

  SceneObject& view = SceneObject::Create("Chat", &canvas);
  view.AddComponent<RectTransform>().set_sizeDelta(c_ViewSize);
  auto& scroll = view.AddComponent<XScrollRect>();
  scroll.horizontal = false;
  scroll.content = SceneObject::Create("Content", &view.transform()).AddComponent<RectTransform>();
  Text& measured = MakeLine(view.transform());
  auto& flex = view.AddComponent<XFlexView>();
  flex.m_Template = &measured.sceneObject();
  flex.Init();
  // Captures lines and measured by reference, so both must live for as long as the view may
  // refresh.
  flex.onRefreshRendererLua.Add([&](int, int k) { measured.set_text(lines[k]); });
  flex.totalCount = c_Lines;

  // The same texts, measured on a line of their own.
  Text& alone = MakeLine(canvas);
  float total = 0;
  bench::Compare(
      "flex: ForceRefresh of 500 wrapped lines against measuring them alone", c_Lines,
      [&] { flex.ForceRefresh(); },
      [&] {
        for (const std::string& text : lines) {
          alone.set_text(text);
          LayoutRebuilder::ForceRebuildLayoutImmediate(alone.rectTransform());
          // Axis 1 is the height. The sum is handed to Keep after the timing, so that the
          // measuring cannot be dropped as unused.
          total += LayoutUtility::GetPreferredSize(alone.rectTransform(), 1);
        }
      },
      1.5);
  bench::Keep(total);
  test::RunFrames(2);

  // The reference is fair only while it measures what the view lays out: each line as tall as alone,
  // each below the one before (the view's y falls downward).
  flex.ForceRefresh();
  int apart = 0;
  float y = 0;
  for (int k = 0; k < c_Lines; ++k) {
    alone.set_text(lines[k]);
    LayoutRebuilder::ForceRebuildLayoutImmediate(alone.rectTransform());
    const float height = LayoutUtility::GetPreferredSize(alone.rectTransform(), 1);
    // A line for which the view has no rectangle counts as apart, instead of being read out of
    // range.
    const ItemRect* item = k < std::ssize(flex.ItemRects) ? &flex.ItemRects[k] : nullptr;
    apart += !item || std::abs(item->size.y - height) > 0.01f || std::abs(item->pos.y + y) > 0.01f;
    y += height + flex.rowSpace;
  }
  bench::ReportLimit("flex: lines the view laid out elsewhere or of another height than measured alone",
                     apart, "lines", 0);
}

}  // namespace waystone
