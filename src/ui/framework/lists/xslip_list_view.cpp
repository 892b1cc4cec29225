#include "ui/framework/lists/xslip_list_view.h"

#include "engine/objects/time.h"
#include "ui/controls/buttons/xbutton.h"

namespace waystone {

void XSlipListView::PlayCheckAnim(int index, float time) {
  selIdx = index;
  if (m_speed == 0) m_speed = 100;
  StartRoutine(c_SweepName, Sweep(time));
}

// The highlight comes to rest on the entry before `selIdx`: the step that finds `selIdx` due only ends
// the sweep. An empty list ends it at once.
Routine XSlipListView::Sweep(float time) {
  const int count = dataCount();
  if (count == 0) co_return;
  selIdx %= count;
  if (selIdx < 0 || count < selIdx) co_return;
  const float start = Time::time();
  float wait = c_FirstWait;
  for (int step = 0;; step = (step + 1) % count) {
    if (step == selIdx && wait > c_StopWait) {
      if (onFinishFun) onFinishFun();
      co_return;
    }
    // A sweep of no time is at its slowest from the start.
    const float progress = time > 0 ? Clamp01((Time::time() - start) / time) : 1;
    wait = Lerp(c_FirstWait, c_LastWait, progress);
    Highlight(step);
    co_await Seconds(wait * (100 / (m_speed != 0 ? m_speed : 100)));
  }
}

void XSlipListView::Highlight(int index) {
  if (listItems().size() == 0) return;
  for (const auto& [shown, item] : listItems()) {
    if (!item->sceneObject()) continue;
    if (const auto button = item->sceneObject()->GetComponentInChildren<XButton>(true))
      button->SetSelected(shown == index, false);
  }
  ScrollToIndex(index, 0, false, 0, 0);
}

}  // namespace waystone
