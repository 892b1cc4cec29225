/*
 * Makes the boot alert, the loading screen and its video screen available to scripts. The quoted
 * names are the ones scripts use, so they must stay the same when a C++ member is renamed. Fields
 * marked ReadOnly are for scripts to read, not to assign. The alert and the loader are driven
 * through static functions, while the video screen is used as an object that scripts can get from
 * the loader.
 */
#include "boot/screens/default_alert_gui.h"
#include "boot/screens/default_loader_gui.h"
#include "boot/screens/default_loader_guimp4.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(BootScreens) {
  // Of the instance fields only onClick is open to assignment; the button result and the widgets
  // are for reading. Wait is exposed too, so scripts can wait for an answer as the launcher does.
  registry.Class<DefaultAlertGUI, Component>("DefaultAlertGUI")
      .StaticField("s_AssetName", &DefaultAlertGUI::s_AssetName)
      .StaticField("s_DefaultAlertGUI", &DefaultAlertGUI::s_DefaultAlertGUI)
      .Static("Open", &DefaultAlertGUI::Open)
      .Static("Close", &DefaultAlertGUI::Close)
      .Static("Wait", &DefaultAlertGUI::Wait)
      .Field("onClick", &DefaultAlertGUI::onClick)
      .Field("btnResult", &DefaultAlertGUI::btnResult, ReadOnly)
      .Field("instanceObject", &DefaultAlertGUI::instanceObject, ReadOnly)
      .Field("instanceTransform", &DefaultAlertGUI::instanceTransform, ReadOnly)
      .Field("titleText", &DefaultAlertGUI::titleText, ReadOnly)
      .Field("contentText", &DefaultAlertGUI::contentText, ReadOnly)
      .Field("closeBtn", &DefaultAlertGUI::closeBtn, ReadOnly)
      .Field("cancelBtn", &DefaultAlertGUI::cancelBtn, ReadOnly)
      .Field("sureBtn", &DefaultAlertGUI::sureBtn, ReadOnly)
      .Field("noCloseImg", &DefaultAlertGUI::noCloseImg, ReadOnly);

  // Registered under a dotted name that ties it to its class. A new option has to be added here
  // before scripts can name it.
  registry.Enum<DefaultAlertGUI::ButtonOpt>("DefaultAlertGUI.ButtonOpt")
      .Value("None", DefaultAlertGUI::ButtonOpt::None)
      .Value("Close", DefaultAlertGUI::ButtonOpt::Close)
      .Value("Sure", DefaultAlertGUI::ButtonOpt::Sure)
      .Value("Cancel", DefaultAlertGUI::ButtonOpt::Cancel)
      .Value("All", DefaultAlertGUI::ButtonOpt::All);

  // The lambda lets scripts pass a callback to Open, which is dropped because the C++ function is
  // called without one. A script that leaves out the time in SetProgress sends 0 straight to the
  // loader, without the half second that Launcher::SetProgress would put in. The launcher sets
  // isEnterGame before it calls LuaMain, so the scripts find it true.
  registry.Class<DefaultLoaderGUI, Component>("DefaultLoaderGUI")
      .StaticField("s_AssetName", &DefaultLoaderGUI::s_AssetName)
      .StaticField("s_DefaultLoaderGUI", &DefaultLoaderGUI::s_DefaultLoaderGUI)
      .StaticField("isEnterGame", &DefaultLoaderGUI::isEnterGame)
      .StaticField("isShowSplash", &DefaultLoaderGUI::isShowSplash)
      .Static(
          "Open", [](Callback<void()> /*pInitAction*/) { DefaultLoaderGUI::Open(); }, Defaults(nullptr))
      .Static("Close", &DefaultLoaderGUI::Close)
      .Static("SetProgress", &DefaultLoaderGUI::SetProgress, Defaults(0))
      .Static("SetDescText", &DefaultLoaderGUI::SetDescText)
      .Static("SetContenText", &DefaultLoaderGUI::SetContenText)
      .Static("SetVerText", &DefaultLoaderGUI::SetVerText)
      .Static("SetText", &DefaultLoaderGUI::SetText)
      .Static("SetImgBg", &DefaultLoaderGUI::SetImgBg, Defaults("", nullptr))
      .Static("UIVisible", &DefaultLoaderGUI::UIVisible)
      .Static("SetSceneCameraDepth", &DefaultLoaderGUI::SetSceneCameraDepth)
      .Static("AddEventJump", &DefaultLoaderGUI::AddEventJump)
      .Static("GetDefaultLoaderGUIMP4", &DefaultLoaderGUI::GetDefaultLoaderGUIMP4)
      .Field("defaultLoaderGUIMP4", &DefaultLoaderGUI::defaultLoaderGUIMP4)
      .Field("instanceObject", &DefaultLoaderGUI::instanceObject, ReadOnly)
      .Field("instanceTransform", &DefaultLoaderGUI::instanceTransform, ReadOnly)
      .Field("progressSlider", &DefaultLoaderGUI::progressSlider, ReadOnly)
      .Field("progressText", &DefaultLoaderGUI::progressText, ReadOnly)
      .Field("contentText", &DefaultLoaderGUI::contentText, ReadOnly)
      .Field("verText", &DefaultLoaderGUI::verText, ReadOnly)
      .Field("descText", &DefaultLoaderGUI::descText, ReadOnly)
      .Field("Text_jump", &DefaultLoaderGUI::Text_jump, ReadOnly)
      .Field("Button_jump", &DefaultLoaderGUI::Button_jump, ReadOnly)
      .Field("loaderCamera", &DefaultLoaderGUI::loaderCamera, ReadOnly)
      .Field("sceneCamera", &DefaultLoaderGUI::sceneCamera, ReadOnly);

  // The members with an s_ prefix are registered as instance fields like the rest, so scripts need
  // an object to reach them. Nothing here is marked ReadOnly, so scripts can also assign these
  // fields.
  registry.Class<DefaultLoaderGUIMP4, Component>("DefaultLoaderGUIMP4")
      .Field("s_AssetNameMP4", &DefaultLoaderGUIMP4::s_AssetNameMP4)
      .Field("s_defaultMP4Img", &DefaultLoaderGUIMP4::s_defaultMP4Img)
      .Field("s_VideoPlayer", &DefaultLoaderGUIMP4::s_VideoPlayer)
      .Field("s_DefaultLoaderGUIMP4", &DefaultLoaderGUIMP4::s_DefaultLoaderGUIMP4)
      .Field("instanceObject", &DefaultLoaderGUIMP4::instanceObject)
      .Field("instanceTransform", &DefaultLoaderGUIMP4::instanceTransform)
      .Field("canvas", &DefaultLoaderGUIMP4::canvas)
      .Field("progressSlider", &DefaultLoaderGUIMP4::progressSlider)
      .Field("isPlayMP4", &DefaultLoaderGUIMP4::isPlayMP4)
      .Field("curPlayTime", &DefaultLoaderGUIMP4::curPlayTime)
      .Method("_Open", &DefaultLoaderGUIMP4::_Open)
      .Method("_Close", &DefaultLoaderGUIMP4::_Close);
}

}  // namespace waystone
