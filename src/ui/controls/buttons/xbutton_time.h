#pragma once

#include "ui/controls/buttons/xbutton.h"

namespace waystone {

/// A button whose label counts real seconds down. Disabling it ends the count.
class XButtonTime final : public XButton {
 public:
  /// `format` takes the seconds that are left as {0}. With no time to count, the end is reported each second.
  void SetTime(std::string format, int time);
  void ClearTimer();

  const std::string& formatStr() const { return m_FormatStr; }
  int timeCount() const { return m_TimeCount; }

  void ClearEvent() override;

  Callback<void()> onTimeFinish;
  /// Whether it clicks itself at zero when there is no `onTimeFinish`.
  bool m_AutoClick = true;

 private:
  static constexpr int c_NoTimer = -1;

  void OnDisable() override;

  void UpdateLabel(int time) { set_label(Format(m_FormatStr, time)); }
  void StartTimer();
  void OnTimer();

  int m_TimeId = c_NoTimer;
  std::string m_FormatStr;
  int m_TimeCount = 0;
  /// The real time at which the count began.
  double m_Stopwatch = 0;
  /// Tells the running count's ticks from those of a timer that was deleted in the same pass.
  int m_Run = 0;
};

}  // namespace waystone
