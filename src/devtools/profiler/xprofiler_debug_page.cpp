#include "devtools/profiler/xprofiler_debug_page.h"

#include <ctime>
#include <filesystem>

#include "assets/diagnostics/asset_profiler_detail.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "devtools/profiler/xprofiler.h"
#include "devtools/profiler/xprofiler_script_pages.h"
#include "engine/base/build_kind.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/text/text_graphic.h"
#include "engine/content/resources.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/objects/time.h"
#include "engine/web/web_request.h"

namespace waystone {

namespace {

/// A precompiled chunk starts with this byte; only source text is run.
constexpr char c_BytecodeMark = '\x1b';

bool IsHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

template <class T>
Handle<T> FindAt(Transform& root, std::string_view path) {
  return EngineExtension::FindComponent<T>(root, path);
}

}  // namespace

std::optional<std::string> XProfilerDebugPage::InjectUrl(std::string_view text) {
  const std::string_view typed = Trim(text);
  const size_t colon = typed.find(':');
  const std::string_view host = typed.substr(0, colon);
  if (host.empty() || !std::ranges::all_of(host, IsHostCharacter)) return std::nullopt;
  if (colon != std::string_view::npos) {
    const std::string_view port = typed.substr(colon + 1);
    const std::optional<int> number = port.empty() || port.size() > 5 ? std::nullopt : ParseInt(port);
    if (!number || *number < 1 || *number > 65535 ||
        !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
  }
  return Format("http://{0}{1}", typed, c_InjectPath);
}

std::string XProfilerDebugPage::SnapshotFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[16] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
  return Format("{0}.assetcache", stamp);
}

void XProfilerDebugPage::OnStart() {
  Transform& root = transform();
  m_InjectBtn = FindAt<Button>(root, "InjectBtn");
  m_InjectText = FindAt<InputField>(root, "InjectBtn/InputField");
  const std::string saved = Preferences::GetString(InjectCacheKey);
  if (!saved.empty() && m_InjectText) m_InjectText->set_text(saved);
  SubscribeButtons();
  InitResolution();
}

void XProfilerDebugPage::SubscribeButtons() {
  Transform& root = transform();
  m_ProfilerBtn = FindAt<Button>(root, "SProfiler");
  m_ProfilerBtnText = FindAt<TextGraphic>(root, "SProfiler/Text");
  m_AssetCacheBtn = FindAt<Button>(root, "AssetProfiler");
  m_HierarchyButton = FindAt<Button>(root, "Hierarchy");
  if (m_InjectBtn) m_InjectBtn->onClick.Add({this, &XProfilerDebugPage::OnClickInjectBtn});
  if (m_ProfilerBtn) m_ProfilerBtn->onClick.Add({this, &XProfilerDebugPage::OnClickProfilerBtn});
  if (m_AssetCacheBtn) m_AssetCacheBtn->onClick.Add({this, &XProfilerDebugPage::OnClickAssetCache});
  if (m_HierarchyButton) m_HierarchyButton->onClick.Add({this, &XProfilerDebugPage::OnHierarchy});
  for (const auto& [path, action] : {std::pair{"LuaDebugBtn", &XProfilerDebugPage::OnLuaDebugClick},
                                     {"TimerProfiler", &XProfilerDebugPage::OnTimerProfilerClick},
                                     {"EventProfiler", &XProfilerDebugPage::OnEventProfilerClick}}) {
    if (const auto button = FindAt<Button>(root, path)) button->onClick.Add({this, action});
  }
}

void XProfilerDebugPage::OnClickInjectBtn() {
  if constexpr (!c_DevelopmentBuild) return;
  const std::string typed = m_InjectText ? m_InjectText->text() : std::string();
  if (typed.empty()) return;
  const std::optional<std::string> url = InjectUrl(typed);
  if (!url)
    return XLogger::ERROR(
        Format("XProfilerDebugPage: inject wants a host and an optional port, not {0}", typed));
  Preferences::SetString(InjectCacheKey, typed);
  StartRoutine(InjectCo(*url));
}

Routine XProfilerDebugPage::InjectCo(std::string url) {
  if constexpr (!c_DevelopmentBuild) co_return;
  const auto request = WebRequest::Get(url);
  request->set_followsRedirects(false);
  co_await request->Send();
  if (!request->error().empty()) co_return XLogger::ERROR(request->error());
  if (request->responseCode() < 200 || request->responseCode() > 299)
    co_return XLogger::ERROR(
        Format("XProfilerDebugPage: inject got status {0} from {1}", request->responseCode(), url));
  const std::string code = request->text();
  if (!code.empty() && code.front() == c_BytecodeMark)
    co_return XLogger::ERROR(Format("XProfilerDebugPage: inject refuses a precompiled chunk from {0}", url));
  LuaState* lua = LuaEnvironment::LuaEnv();
  if (!lua) co_return;
  try {
    lua->DoString(code, "Inject");
  } catch (const ScriptError& error) {
    XLogger::ERROR(error.what());
  }
}

void XProfilerDebugPage::OnClickProfilerBtn() {
  LuaState* lua = LuaEnvironment::LuaEnv();
  if (!lua) return;
  m_IsStartProfiler = !m_IsStartProfiler;
  if (m_ProfilerBtnText) m_ProfilerBtnText->set_text(m_IsStartProfiler ? "StopSave" : "LuaProfiler");
  lua->DoString(m_IsStartProfiler ? "local profiler = require('perf.profiler') profiler.start()"
                                  : "local profiler = require('perf.profiler') profiler.save()",
                "chunk");
}

void XProfilerDebugPage::OnClickAssetCache() {
  const std::filesystem::path folder = std::filesystem::path(Device::saveFolder) / c_SnapshotFolder;
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / SnapshotFileName();
  Log::Info(Format("sava path: {0}", path.string()));
  AssetProfilerDetail::Serialize(path);
}

void XProfilerDebugPage::CreateRuntimeHierarchyRoot() {
  const Ref<SceneObject> original = Resources::Load<SceneObject>("RuntimeHierarchyRoot");
  if (!original) throw Error("the built-in template RuntimeHierarchyRoot is missing");
  SceneObject::Instantiate(*original).MakePersistent();
}

void XProfilerDebugPage::OnLuaDebugClick() {
  const auto field = FindAt<InputField>(transform(), "LuaDebugBtn/InputField");
  const std::string text = field ? field->text() : std::string();
  if (text.empty() || !LuaEnvironment::Instance() || !LuaEnvironment::LuaEnv()) return;
  const LuaValue hook = LuaEnvironment::LuaEnv()->globals().Get<LuaValue>("g_start_assertions");
  if (hook.isFunction()) hook.Call<void>(text);
}

void XProfilerDebugPage::OnTimerProfilerClick() {
  XProfilerModuleAllView::OpenCloseView("XeditorTimerProfilerView");
}

void XProfilerDebugPage::OnEventProfilerClick() {
  XProfilerModuleAllView::OpenCloseView("XeditorEventProfilerView");
}

void XProfilerDebugPage::InitResolution() {
  m_Res_CurResolution = XProfiler::resolution();
  Transform& root = transform();
  m_Res_AddButton = FindAt<Button>(root, "Resolution/AddButton");
  m_Res_AddXProfilerLongClick = FindAt<XProfilerLongClick>(root, "Resolution/AddButton");
  m_Res_SubButton = FindAt<Button>(root, "Resolution/AddButton_2");
  m_Res_SubXProfilerLongClick = FindAt<XProfilerLongClick>(root, "Resolution/AddButton_2");
  m_Res_SrcText = FindAt<TextGraphic>(root, "Resolution/Text");
  m_Res_InputField = FindAt<InputField>(root, "Resolution/InputField");
  const Vector2 source = XProfiler::resolution();
  if (m_Res_SrcText) m_Res_SrcText->set_text(Format("{0} x {1}", source.x, source.y));
  if (m_Res_InputField) m_Res_InputField->onEndEdit.Add({this, &XProfilerDebugPage::OnResolutionEdited});
  if (m_Res_AddButton) m_Res_AddButton->onClick.Add({this, [this] { StepWidth(1); }});
  if (m_Res_SubButton) m_Res_SubButton->onClick.Add({this, [this] { StepWidth(-1); }});
  if (m_Res_AddXProfilerLongClick)
    m_Res_AddXProfilerLongClick->onLongFrameTrigger = {this, [this](float start) { HoldWidth(1, start); }};
  if (m_Res_SubXProfilerLongClick)
    m_Res_SubXProfilerLongClick->onLongFrameTrigger = {this, [this](float start) { HoldWidth(-1, start); }};
  UpdateResolutionText();
}

void XProfilerDebugPage::OnResolutionEdited(const std::string& text) {
  if (text.empty()) return UpdateResolutionText();
  const std::optional<int> width = ParseInt(text);
  if (!width) return;
  m_Res_CurResolution.x = static_cast<float>(*width);
  UpdateResolutionText();
}

void XProfilerDebugPage::StepWidth(int step) {
  m_Res_CurResolution.x += static_cast<float>(step);
  UpdateResolutionText();
}

void XProfilerDebugPage::HoldWidth(int sign, float pressStart) {
  StepWidth(Time::unscaledTime() - pressStart > c_FastHoldSeconds ? sign * c_FastStep : sign);
}

// A source width of 0 has no ratio to keep: the height reads 0.
void XProfilerDebugPage::UpdateResolutionText() {
  const Vector2 source = XProfiler::resolution();
  const double ratio = source.x == 0 ? 0.0 : static_cast<double>(m_Res_CurResolution.x) / source.x;
  m_Res_CurResolution.y = static_cast<float>(std::trunc(source.y * ratio));
  if (m_Res_InputField)
    m_Res_InputField->set_text(Format("{0} x {1}", m_Res_CurResolution.x, m_Res_CurResolution.y));
}

}  // namespace waystone
