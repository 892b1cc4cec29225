#pragma once

#include <string>

#include "assets/loading/asset_internal_loader.h"
#include "engine/script/lua_value.h"

namespace waystone {

/// Shows the scripts' common loading view while another view's load is busy, and removes it when
/// that is done. The view is a table that the global G_FUNC_CREATE_VIEW builds round an instance of
/// the loading template.
class ViewLoader final : public Component {
 public:
  /// Begins to watch `loader`.
  void ReStart();

  LoadHandle loader;
  std::string loadtemplate = "GUI_CommonLoad_View.tpl";
  std::string luaViewName = "game.modules.common.views.CommonLoadView";
  std::string targetViewName;
  /// Shows the view only while `loader` downloads.
  bool checkDownload = true;
  /// It holds one reference on this, however often it shows.
  Handle<SceneObject> rawLoadSceneObject;
  Handle<SceneObject> instanceLoadSceneObject;

 private:
  void OnDisable() override { G_FUNC_CREATE_VIEW = nullptr; }
  void OnDestroy() override;

  Routine CheckLoader();
  Routine ShowLoadView();
  bool IsTargetDone() const { return !loader || loader->IsDone(); }
  /// Takes over a reference, and gives back the one held before.
  void HoldTemplate(Handle<SceneObject> taken);
  void InitLoadView();
  void DestoryObject();

  LuaValue G_FUNC_CREATE_VIEW;
  LuaValue m_LuaViewObject;
};

}  // namespace waystone
