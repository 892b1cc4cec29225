#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

/// The developers' front end on a desktop: it lists the resource versions in the resource server's
/// directory index, points the download addresses at the chosen one, and starts the launcher.
class WindowsLauncher : public Component {
 public:
  static constexpr std::string_view CACHE_KEY = "last_selected_data";

  /// The folder two above a download address, which is where the versions lie.
  static std::string ProjectUrlOf(std::string_view downloadUrl);
  /// The folders named "assetbundles_..." that an index page links to, in its order.
  static std::vector<std::string> VersionsIn(std::string_view page);

  /// Does nothing for an empty name.
  void EnterGame(std::string verName, bool isEditor);

  /// The program's; set before it starts.
  std::vector<std::string> commandLine;

 private:
  void OnStart() override;

  void ReadCommandLine();
  void BuildView();
  Routine RefreshSrvList();
  void RefreshDropdown();
  void OnSelectChange(int index);
  void ShowTipText(const std::string& text) const { m_TipText->set_text(text); }
  void Clear();

  const std::string m_ViewPath = "WindowsLauncher";
  Handle<SceneObject> m_ViewSceneObject;
  Handle<TextGraphic> m_TipText;
  Handle<Dropdown> m_Dropdown;
  std::string m_Projecturl;
  std::vector<std::string> m_VersionsList;
  std::string m_CurSelectedVer;
  /// Of several values behind one switch the last counts.
  std::map<std::string, std::string> m_CommandArgs;
};

}  // namespace waystone
