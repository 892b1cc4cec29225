#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/error.h"

namespace waystone {

/// What the hot update needs of the screens: the loading screen, the one alert box, and tips.
/// All texts are rich text. Main thread only.
class UpdateScreen {
 public:
  /// Set it before the update starts.
  static inline std::shared_ptr<UpdateScreen> s_Instance;
  static UpdateScreen& Instance() {
    if (!s_Instance) throw Error("the hot update has no screen");
    return *s_Instance;
  }

  virtual ~UpdateScreen() = default;

  /// Moves the bar, from 0 to 1, over `seconds`.
  virtual void SetProgress(float value, float seconds) = 0;
  virtual void SetDescription(const std::string& text) = 0;
  virtual void SetVersionText(const std::string& text) = 0;
  /// For developers: players see none.
  virtual void ShowTip(const std::string& text) = 0;

  /// Takes the place of an open alert. It has one button, which closes it, or none.
  virtual void OpenAlert(const std::string& title, const std::string& content,
                         const std::optional<std::string>& button) = 0;
  /// Whether the button was pressed since the alert was last opened.
  virtual bool isAlertAnswered() const = 0;
  virtual void CloseAlert() = 0;
};

}  // namespace waystone
