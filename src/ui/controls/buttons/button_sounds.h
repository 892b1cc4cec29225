#pragma once

#include "engine/canvas/controls/selectable.h"

namespace waystone {

/// Beside a control: plays the sound that fits its state when it is pressed. Sounds are asset names.
class XButtonMusic final : public Component, public PointerDownHandler {
 public:
  /// Chooses, by the sprite that the button has now, what plays without a `normalMusicName`.
  void DefaultMusic();
  void PlayMusic() const;
  void OnPointerDown(PointerEventData& event) override;

  std::string normalMusicName;
  /// For a control that is disabled or drawn gray.
  std::string grayMusicName;
  /// For a selected button that is in no group.
  std::string cancelMusicName;
  bool isEnable = true;

 private:
  void OnWake() override { DefaultMusic(); }

  bool IsGray() const;
  bool IsTip() const;
  bool IsCancel() const;

  std::string defaultMusic;
};

/// Plays one of its sounds when it is pressed.
class XButtonRandomMusic final : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(PointerEventData& event) override;

  bool isEnable = true;
  std::vector<std::string> AudiomusicName{"ui_guanbi01.ogg", "ui_guanbi02.ogg", "ui_guanbi03.ogg"};
};

}  // namespace waystone
