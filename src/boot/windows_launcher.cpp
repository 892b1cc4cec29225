#include "boot/windows_launcher.h"

#include <algorithm>

#include "boot/launcher.h"
#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "core/extensions/engine_extension.h"
#include "engine/canvas/controls/button.h"
#include "engine/content/resources.h"
#include "engine/device/preferences.h"
#include "engine/web/web_request.h"

namespace waystone {

std::string WindowsLauncher::ProjectUrlOf(std::string_view downloadUrl) {
  const std::string url = Replace(Replace(ToLower(downloadUrl), "android", ""), "\\", "/");
  const size_t schemeEnd = Contains(url, "://") ? url.find("://") + 3 : 0;
  std::vector<std::string> steps = Split(url.substr(schemeEnd), '/');
  // Repeated separators count as one, and a closing one as an empty last step.
  steps.erase(std::remove(steps.begin(), steps.end() - 1, ""), steps.end() - 1);
  steps.resize(std::max(1, Count(steps) - 2));
  return url.substr(0, schemeEnd) + Join(steps, "/");
}

std::vector<std::string> WindowsLauncher::VersionsIn(std::string_view page) {
  constexpr std::string_view c_Link = "href=\"";
  std::vector<std::string> versions;
  for (size_t at; (at = page.find(c_Link)) != page.npos;) {
    page.remove_prefix(at + c_Link.size());
    const std::string_view link = page.substr(0, page.find('"'));
    if (link.starts_with("assetbundles_") && link.ends_with('/')) versions.push_back(Replace(link, "/", ""));
  }
  return versions;
}

void WindowsLauncher::OnStart() {
  ReadCommandLine();
  BuildView();
  if (!XConfig::ReadConfigAtFile()) return ShowTipText("default.xcfg is missing or malformed");
  m_Projecturl = ProjectUrlOf(AssetDefine::RemoteDownloadUrl);
  StartRoutine(RefreshSrvList());
}

void WindowsLauncher::ReadCommandLine() {
  std::string current;
  for (const std::string& argument : commandLine) {
    if (argument.starts_with('-')) {
      current = Trim(argument);
    } else if (!current.empty() && !argument.empty()) {
      m_CommandArgs[current] = Trim(argument);
    }
  }
  for (const auto& [name, value] : m_CommandArgs) Log::Info(Format("{0}:{1}", name, value));
}

void WindowsLauncher::BuildView() {
  m_ViewSceneObject = SceneObject::Instantiate(*Resources::Load<SceneObject>(m_ViewPath), transform());
  Transform& view = m_ViewSceneObject->transform();
  m_TipText = EngineExtension::FindComponent<TextGraphic>(view, "Canvas/Text");
  m_Dropdown = EngineExtension::FindComponent<Dropdown>(view, "Canvas/Dropdown");
  m_Dropdown->ClearOptions();
  m_Dropdown->onValueChanged.Add({this, &WindowsLauncher::OnSelectChange});
  for (const auto& [path, isEditor] :
       {std::pair("Canvas/Dropdown/Button", false), {"Canvas/Dropdown/Button_editor", true}}) {
    EngineExtension::FindComponent<Button>(view, path)->onClick.Add({this, [this, isEditor] {
                                                                       EnterGame(m_CurSelectedVer, isEditor);
                                                                     }});
  }
}

Routine WindowsLauncher::RefreshSrvList() {
  const auto request = WebRequest::Get(m_Projecturl);
  co_await request->Send();
  if (!request->error().empty()) co_return ShowTipText(request->error());
  m_VersionsList = VersionsIn(request->text());
  RefreshDropdown();
}

void WindowsLauncher::RefreshDropdown() {
  m_Dropdown->ClearOptions();
  m_Dropdown->AddOptions(m_VersionsList);
  const auto index = static_cast<int>(std::ranges::find(m_VersionsList, Preferences::GetString(CACHE_KEY)) -
                                      m_VersionsList.begin());
  index > 0 && index < Count(m_VersionsList) ? m_Dropdown->set_value(index) : OnSelectChange(0);
}

void WindowsLauncher::OnSelectChange(int index) {
  if (index >= 0 && index < Count(m_VersionsList)) m_CurSelectedVer = m_VersionsList[index];
}

void WindowsLauncher::Clear() {
  m_VersionsList.clear();
  Destroy(m_ViewSceneObject);
}

void WindowsLauncher::EnterGame(std::string verName, bool isEditor) {
  if (verName.empty() || isAwaitingDestruction()) return;
  XConfig& config = XConfig::Required();
  config.isEditorModel = isEditor;
  Clear();
  Preferences::SetString(CACHE_KEY, verName);
  AssetDefine::RemoteDownloadUrl = Format("{0}/{1}/StandaloneWindows/", m_Projecturl, verName);
  std::ranges::fill(config.m_TestDownloadUrls, AssetDefine::RemoteDownloadUrl);
  sceneObject().AddComponent<Launcher>();
  Destroy(this);
}

}  // namespace waystone
