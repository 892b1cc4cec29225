/*
 * Draws a fixed immediate-mode panel through the GUI event and checks that a steady frame neither
 * reorders the drawn pieces nor allocates.
 */
#include "engine/immediate/gui.h"

#include <string>
#include <vector>

#include "bench/bench.h"
#include "engine/base/format.h"
#include "engine/objects/sibling_order.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Rows = 100;

/// A debug panel as a game would draw it: a hundred rows of a label and a button, the same each frame.
class Panel {
 public:
  Panel() {
    for (int row = 0; row < c_Rows; ++row) {
      // The texts are built once here, so that Draw formats nothing and an allocation found later
      // is not the panel's own strings.
      m_Labels.push_back(Format("Frames spent on system {0}: {1}", row, row * 17 % 100));
      m_Buttons.push_back(Format("Reset the counter of {0}", row));
    }
    // Kept as a member because the destructor must remove the same listener; it captures this, so
    // it may not outlive the panel.
    m_Listener = [this] { Draw(); };
    Gui::onGUI().Add(m_Listener);
  }
  ~Panel() { Gui::onGUI().Remove(m_Listener); }

 private:
  void Draw() {
    // A hundred rows of 18 take 1,800, which fits the area's height.
    Gui::BeginArea({10, 10, 400, 2'000});
    for (int row = 0; row < c_Rows; ++row) {
      const float y = static_cast<float>(row) * 18;
      Gui::Label({0, y, 200, 18}, m_Labels[row]);
      if (Gui::Button({200, y, 80, 18}, m_Buttons[row])) m_Clicked = row;
    }
    Gui::EndArea();
    bench::Keep(m_Clicked);
  }

  std::vector<std::string> m_Labels, m_Buttons;
  int m_Clicked = -1;
  Event<>::Listener m_Listener;
};

}  // namespace

BENCHMARK(gui) {
  Panel panel;
  test::RunFrames(3);
  // Three pieces to a row, 300 in all; another number would mean the checks below watch a
  // different panel.
  if (Gui::drawnCount() != 3 * c_Rows) throw Error("the panel drew {0} pieces", Gui::drawnCount());
  int moves = 0;
  const Event<Transform&>::Listener counting = [&moves](Transform&) { ++moves; };
  OnSiblingOrderChanged().Add(counting);
  test::RunFrames(1);
  OnSiblingOrderChanged().Remove(counting);
  bench::ReportLimit("gui: pieces moved among their siblings in a steady frame of 200 labels and buttons",
                     moves, "moves", 0);
  bench::ExpectNoAllocation("gui: a steady frame of 200 labels and buttons", [] { test::RunFrames(1); });
}

}  // namespace waystone
