#pragma once

#include <string>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

/// The message box of the start-up, which works before the asset manager and the scripts exist.
/// There is one: opening it again replaces its texts and buttons.
class DefaultAlertGUI : public Component {
 public:
  /// As flags, which buttons to show; alone, which one was pressed.
  enum class ButtonOpt { None = 0, Close = 2, Sure = 4, Cancel = 8, All = -1 };

  /// An empty title or label becomes the usual one. Shows nothing when its bundle is missing.
  static DefaultAlertGUI& Open(std::string title, const std::string& content, std::string sureStr,
                               std::string cancelStr, ButtonOpt opt);
  static void Close() { Instance()._Close(); }
  /// Ends once a button has been pressed since the last opening.
  static Routine Wait();
  static DefaultAlertGUI& Instance();

  static inline std::string s_AssetName = "gui_default_alert";
  static inline Handle<DefaultAlertGUI> s_DefaultAlertGUI;

  /// After the box has closed. It stays set, also for the launcher's own alerts.
  Callback<void(int)> onClick;
  ButtonOpt btnResult = ButtonOpt::None;

  // Empty while it is closed.
  Handle<SceneObject> instanceObject;
  Handle<Transform> instanceTransform;
  Handle<TextGraphic> titleText;
  Handle<TextGraphic> contentText;
  Handle<Button> closeBtn;
  Handle<Button> cancelBtn;
  Handle<Button> sureBtn;
  /// Not set here.
  Handle<Graphic> noCloseImg;

 private:
  void OnDestroy() override { onClick = nullptr; }

  void _Open(const std::string& title, const std::string& content, const std::string& sureStr,
             const std::string& cancelStr, ButtonOpt opt);
  void _Close() const;
  void Load();
  void InitUI();
  Handle<Button> InitButton(std::string_view path, ButtonOpt result);
};

}  // namespace waystone
