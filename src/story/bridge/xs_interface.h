#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/events/pointer_event_data.h"
#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/script/lua_value.h"
#include "story/bridge/xstory_avatar_change_control.h"

namespace waystone {

/// The one way story code reaches the game. The game installs its implementation at start-up;
/// until then `gameInterface` is null and story code skips each call.
class XSInterface {
 public:
  /// The services of the game, in the order content relies on.
  class GameInterface {
   public:
    using PartInfo = XStoryAvatarChangeControl::PartInfo;
    using AssetCallback = Callback<void(Handle<Object>)>;
    using PartCallback = Callback<void(std::shared_ptr<PartInfo>)>;

    virtual ~GameInterface() = default;

    /// The callback receives the raw asset with one reference, or null when the load cannot start or fails.
    virtual void LoadAsset(const std::string& assetName, AssetCallback callback) = 0;
    /// Loads the request's missing templates one after another, then calls back with it.
    virtual Routine LoadStoryPartRoutine(std::shared_ptr<PartInfo> part, PartCallback callback) = 0;
    virtual void DestroyAsset(Handle<Object> obj, float t) = 0;
    virtual bool CacheContainsRawObject(const std::string& assetName) = 0;
    virtual bool CacheContainsRawObject(Handle<Object> obj) = 0;
    /// Null when the asset is not cached or is of another type.
    virtual Handle<Object> CacheInstantiateRawObject(const ClassInfo* type, const std::string& assetName,
                                                     Handle<Transform> parent) = 0;
    template <class T>
    Handle<T> CacheInstantiateRawObject(const std::string& assetName, Handle<Transform> parent) {
      return CacheInstantiateRawObject(&ClassOf<T>(), assetName, parent).template As<T>();
    }
    /// A method call on the local player's script table; `args` missing is an error that is logged.
    virtual void CallEntityFunction(const std::string& func, std::optional<std::vector<LuaValue>> args,
                                    bool useCallEntity) = 0;
    virtual Handle<Object> FindXSceneObject(const ClassInfo* type, const std::string& relative) = 0;
    virtual void SetAvatarPartMatQuality(Handle<SceneObject> go, bool isUI) = 0;
    virtual void SetBloomQuality(Handle<SceneObject> go, bool isUI) = 0;
    virtual void AddCastShadow(Handle<Renderer> renderer, bool isUI) = 0;
    virtual void RemoveCastShadow(Handle<Renderer> renderer, bool isUI) = 0;
    virtual void ChangeWeather(int weather, int skylight) = 0;
    /// Dispatches the script event `EventDefine.<type>` with the action code.
    virtual void DoLuaAction(double actionCode, const std::string& type) = 0;
    virtual void ChangeTextToRichText(const std::string& content, Handle<SceneObject> go) = 0;
    virtual void AddTouchDrag(Handle<SceneObject> go, Callback<void(PointerEventData&)> callback) = 0;
    virtual void AddTouchPinch(Handle<SceneObject> go, Callback<void(float)> callback) = 0;
    virtual void AddNoDrawingView(Handle<SceneObject> go) = 0;
    /// 0xAARRGGBB.
    virtual Color GetUintToColor(uint32_t color) = 0;
  };

  static inline std::shared_ptr<GameInterface> gameInterface;
};

}  // namespace waystone
