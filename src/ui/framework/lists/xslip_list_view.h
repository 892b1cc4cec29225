#pragma once

#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// A list with a highlight that sweeps over its items, slowing down, and stops on a chosen index, like a
/// lottery wheel. The highlight is each item's first button, selected.
class XSlipListView : public XListView {
 public:
  /// Sweeps for about `time` seconds of game time. A second call starts another sweep beside the first.
  void PlayCheckAnim(int selIdx, float time);
  void CloseCheckAnim() { StopRoutines(c_SweepName); }

  /// The index to stop on; taken modulo the count.
  int selIdx = 0;
  /// 100 waits the tuned times; 0 means 100.
  float m_speed = 100;
  Callback<void()> onFinishFun;

 private:
  static constexpr std::string_view c_SweepName = "Sweep";
  static constexpr float c_FirstWait = 0.1f;
  static constexpr float c_LastWait = 0.9f;
  /// A step slower than this may be the last.
  static constexpr float c_StopWait = 0.8f;

  Routine Sweep(float time);
  void Highlight(int index);
};

/// A list for tree menus, whose items carry an `XTreeNode`.
class XTreeView : public XListView {};

}  // namespace waystone
