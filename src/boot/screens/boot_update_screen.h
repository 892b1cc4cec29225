/*
 * Forwards the update's progress, texts and alerts to the static calls of the two boot screens,
 * and keeps no state of its own.
 */
#pragma once

#include "boot/screens/default_alert_gui.h"
#include "boot/screens/default_loader_gui.h"
#include "boot/update/update_screen.h"
#include "engine/base/build_kind.h"
#include "ui/framework/tips/system_tip_gui.h"

namespace waystone {

/// Shows the hot update on the loading screen and the alert box.
class BootUpdateScreen final : public UpdateScreen {
 public:
  void SetProgress(float value, float seconds) override { DefaultLoaderGUI::SetProgress(value, seconds); }
  void SetDescription(const std::string& text) override { DefaultLoaderGUI::SetDescText(text); }
  void SetVersionText(const std::string& text) override { DefaultLoaderGUI::SetVerText(text); }

  void ShowTip(const std::string& text) override {
    // Tips show in development builds alone; elsewhere the call does nothing.
    if constexpr (c_DevelopmentBuild) SystemTipGUI::ShowTip(text);
  }

  void OpenAlert(const std::string& title, const std::string& content,
                 const std::optional<std::string>& button) override {
    // No `button` gives a box without buttons, which can't be answered. An empty string still
    // shows the sure button, with the usual label.
    DefaultAlertGUI::Open(title, content, button.value_or(""), "",
                          button ? ButtonOpt::Sure : ButtonOpt::None);
  }
  // Opening resets the result, so an earlier answer doesn't count; closing leaves it as it is.
  bool isAlertAnswered() const override { return DefaultAlertGUI::Instance().btnResult != ButtonOpt::None; }
  void CloseAlert() override { DefaultAlertGUI::Close(); }

 private:
  using ButtonOpt = DefaultAlertGUI::ButtonOpt;
};

}  // namespace waystone
