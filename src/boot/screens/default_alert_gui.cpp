/*
 * Keeps one service component that builds the box from its template when opened and destroys it
 * when closed. Opening resets `btnResult`, then sets the buttons and texts; a press stores its
 * result there, which `Wait` polls once a frame. A missing template or part leaves empty handles,
 * which the helpers skip.
 */
#include "boot/screens/default_alert_gui.h"

#include "boot/screens/boot_template.h"
#include "core/config/update_const.h"
#include "core/extensions/engine_extension.h"
#include "engine/objects/frame.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/controls/buttons/xbutton_scale_tween.h"

namespace waystone {
namespace {

bool Has(DefaultAlertGUI::ButtonOpt flags, DefaultAlertGUI::ButtonOpt button) {
  // `All` is -1, with every bit set, so it passes for each button. Sure with Cancel is 4 | 8 = 12,
  // which fails for Close (2).
  return static_cast<int>(flags) & static_cast<int>(button);
}

void SetText(Handle<TextGraphic> graphic, const std::string& text) {
  if (graphic) graphic->set_text(text);
}

void ShowButton(Handle<Button> button, bool shown, const std::string& label = {}) {
  if (!button) return;
  button->sceneObject().SetActive(shown);
  // Without a label the template's own text stays, as for the close button. The search includes
  // inactive children.
  if (!label.empty()) SetText(button->GetComponentInChildren<TextGraphic>(true), label);
}

}  // namespace

DefaultAlertGUI& DefaultAlertGUI::Instance() {
  if (!s_DefaultAlertGUI && Frame::isPlaying())
    s_DefaultAlertGUI = SceneObject::CreateService("DefaultAlertGUI").AddComponent<DefaultAlertGUI>();
  return *s_DefaultAlertGUI;
}

DefaultAlertGUI& DefaultAlertGUI::Open(std::string title, const std::string& content, std::string sureStr,
                                       std::string cancelStr, ButtonOpt opt) {
  if (title.empty()) title = UpdateConst::GetLanguage(UpdateText::AlertTitle);
  if (sureStr.empty()) sureStr = UpdateConst::GetLanguage(UpdateText::Sure);
  if (cancelStr.empty()) cancelStr = UpdateConst::GetLanguage(UpdateText::Cancel);
  Instance()._Open(title, content, sureStr, cancelStr, opt);
  return Instance();
}

Routine DefaultAlertGUI::Wait() {
  while (Instance().btnResult == ButtonOpt::None) co_await NextFrame();
}

void DefaultAlertGUI::_Open(const std::string& title, const std::string& content, const std::string& sureStr,
                            const std::string& cancelStr, ButtonOpt opt) {
  // An open box is reused, so a second opening changes its contents without loading again.
  if (!instanceObject) Load();
  btnResult = ButtonOpt::None;
  ShowButton(closeBtn, Has(opt, ButtonOpt::Close));
  ShowButton(sureBtn, Has(opt, ButtonOpt::Sure), sureStr);
  ShowButton(cancelBtn, Has(opt, ButtonOpt::Cancel), cancelStr);
  SetText(titleText, title);
  SetText(contentText, content);
}

void DefaultAlertGUI::_Close() const {
  if (instanceObject) instanceObject->DestroyImmediate();
}

void DefaultAlertGUI::Load() {
  const BootTemplate screen = BootTemplate::Open(s_AssetName, "DefaultAlertGUI");
  if (!screen) return;
  instanceObject = SceneObject::Instantiate(*screen.original, transform());
  instanceTransform = instanceObject->transform();
  // The bundle goes but the assets loaded from it stay, because the new instance still uses them.
  screen.bundle->Unload(false);
  Destroy(screen.original);
  InitUI();
}

void DefaultAlertGUI::InitUI() {
  titleText = EngineExtension::FindComponent<TextGraphic>(*instanceTransform, "child/Bg/Text");
  contentText = EngineExtension::FindComponent<TextGraphic>(*instanceTransform, "child/Bg/context");
  closeBtn = InitButton("child/Bg/closeBtn", ButtonOpt::Close);
  // The paths must match the template's node names letter by letter; a node that isn't found
  // leaves its handle empty.
  cancelBtn = InitButton("child/Bg/layout/canel", ButtonOpt::Cancel);
  sureBtn = InitButton("child/Bg/layout/sure", ButtonOpt::Sure);
}

Handle<Button> DefaultAlertGUI::InitButton(std::string_view path, ButtonOpt result) {
  const Handle<Transform> node = instanceTransform->Find(path);
  if (!node) return nullptr;
  XButton& button = node->sceneObject().GetOrAddComponent<XButton>();
  button.set_transition(Selectable::Transition::None);
  node->sceneObject().GetOrAddComponent<XButtonScaleTween>();
  // Handlers already on the button are dropped, so a press gives one result.
  button.onClick.Clear();
  button.onClick.Add({this, [this, result] {
                        // The order matters: the result is stored and the box closed before the
                        // callback runs. A callback that opens another alert thus gets a fresh
                        // box, which isn't closed behind it, and its reset of `btnResult` isn't
                        // overwritten.
                        btnResult = result;
                        _Close();
                        onClick(static_cast<int>(result));
                      }});
  return button;
}

}  // namespace waystone
