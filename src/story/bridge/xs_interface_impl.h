#pragma once

#include "story/bridge/xs_interface.h"

namespace waystone {

/// The game's side of the story bridge: forwards to the asset facade, the Lua host and its globals,
/// the active scene, the touch widgets and a colour conversion. It holds no state.
class XSInterfaceImpl final : public XSInterface::GameInterface {
 public:
  void LoadAsset(const std::string& assetName, AssetCallback callback) override;
  Routine LoadStoryPartRoutine(std::shared_ptr<PartInfo> part, PartCallback callback) override;
  void DestroyAsset(Handle<Object> obj, float t) override;
  bool CacheContainsRawObject(const std::string& assetName) override;
  bool CacheContainsRawObject(Handle<Object> obj) override;
  using GameInterface::CacheInstantiateRawObject;
  Handle<Object> CacheInstantiateRawObject(const ClassInfo* type, const std::string& assetName,
                                           Handle<Transform> parent) override;
  void CallEntityFunction(const std::string& func, std::optional<std::vector<LuaValue>> args,
                          bool useCallEntity) override;
  Handle<Object> FindXSceneObject(const ClassInfo* type, const std::string& relative) override;
  void SetAvatarPartMatQuality(Handle<SceneObject> /*go*/, bool /*isUI*/) override {}
  void SetBloomQuality(Handle<SceneObject> go, bool isUI) override;
  void AddCastShadow(Handle<Renderer> /*renderer*/, bool /*isUI*/) override {}
  void RemoveCastShadow(Handle<Renderer> /*renderer*/, bool /*isUI*/) override {}
  void ChangeWeather(int /*weather*/, int /*skylight*/) override {}
  void DoLuaAction(double actionCode, const std::string& type) override;
  void ChangeTextToRichText(const std::string& content, Handle<SceneObject> go) override;
  void AddTouchDrag(Handle<SceneObject> go, Callback<void(PointerEventData&)> callback) override;
  void AddTouchPinch(Handle<SceneObject> go, Callback<void(float)> callback) override;
  void AddNoDrawingView(Handle<SceneObject> go) override;
  Color GetUintToColor(uint32_t color) override;

  /// The graphics level, -1 to 5.
  static int GetQualityLevel();
  /// Called with the previous and the new level when the graphics level changes.
  static void AddQualityEvent(Callback<void(int, int)> action);
  static void RemovieQualityEvent(const Callback<void(int, int)>& action);
  static Handle<Camera> GetMainCamera();

  /// Makes the one implementation and installs it in the holder; a second call keeps the first.
  static void Install();
};

}  // namespace waystone
