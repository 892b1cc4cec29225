#pragma once

#include <optional>
#include <string>

#include "engine/base/vector.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class Button;
class InputField;
class TextGraphic;
class XProfilerLongClick;

/// The debug page: developer actions behind buttons. In development builds it fetches a Lua chunk
/// from a developer machine and runs it; in every build it starts and saves the scripts' Lua
/// profiler, writes a snapshot of the asset cache, opens the runtime hierarchy, hands a text to the
/// scripts' assertion hook, opens the timer and event screens, and works out a screen size of the
/// source aspect ratio.
class XProfilerDebugPage final : public Component {
 public:
  static constexpr std::string_view InjectCacheKey = "XProfilerDebugPage.INjectCacheKey";
  static constexpr std::string_view c_InjectPath = "/res/Inject/LuaMain.lua";
  static constexpr std::string_view c_SnapshotFolder = "AssetCacheProfiler";

  /// The address to fetch for a typed host, or none unless it is a plain host with an optional port.
  static std::optional<std::string> InjectUrl(std::string_view host);
  /// "yyyyMMddHHmmss" of the local time, and ".assetcache".
  static std::string SnapshotFileName();

  void OnClickInjectBtn();
  Routine InjectCo(std::string url);
  void OnClickProfilerBtn();
  void OnClickAssetCache();
  void OnHierarchy() { CreateRuntimeHierarchyRoot(); }
  static void CreateRuntimeHierarchyRoot();
  void OnLuaDebugClick();
  void OnTimerProfilerClick();
  void OnEventProfilerClick();
  void InitResolution();
  void UpdateResolutionText();

  Handle<Button> m_InjectBtn;
  Handle<InputField> m_InjectText;
  Handle<Button> m_ProfilerBtn;
  Handle<TextGraphic> m_ProfilerBtnText;
  bool m_IsStartProfiler = false;
  Handle<Button> m_AssetCacheBtn;
  Handle<Button> m_Res_AddButton;
  Handle<XProfilerLongClick> m_Res_AddXProfilerLongClick;
  Handle<Button> m_Res_SubButton;
  Handle<XProfilerLongClick> m_Res_SubXProfilerLongClick;
  Handle<TextGraphic> m_Res_SrcText;
  Handle<InputField> m_Res_InputField;
  Vector2 m_Res_CurResolution;
  Handle<Button> m_HierarchyButton;

 private:
  static constexpr float c_FastHoldSeconds = 3;
  static constexpr int c_FastStep = 10;

  void OnStart() override;
  void SubscribeButtons();
  void OnResolutionEdited(const std::string& text);
  void StepWidth(int step);
  void HoldWidth(int sign, float pressStart);
};

}  // namespace waystone
