/*
 * Carries out the story bridge's calls on the game's own systems. Asset requests go to the asset
 * utility and the cache, and answers that need a load come back through a callback. Script calls
 * look up their Lua table or function afresh each time and log what is missing or fails, so a
 * script error does not stop the story. Quality changes travel from the manager's single handler
 * to a list of actions kept here, shared by adding and removing. Install has to run before story
 * code can reach any of this through the holder.
 */
#include "story/bridge/xs_interface_impl.h"

#include <array>
#include <utility>

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/camera/xcamera.h"
#include "core/logging/call_logged.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "engine/base/error.h"
#include "scene/maps/xscene.h"
#include "scene/quality/effect_quality.h"
#include "scene/quality/quality_manager.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/controls/tiled/xno_drawing_view.h"
#include "ui/controls/touch/touch_forwarders.h"

namespace waystone {

namespace {

/// The Lua state, when the host is there.
LuaState* HostState() {
  // The instance is checked before the state is asked for; callers take null as nothing to do and
  // return quietly.
  if (!LuaEnvironment::Instance()) return nullptr;
  return LuaEnvironment::LuaEnv();
}

/// The handlers added through AddQualityEvent, fed by QualityManager.onChangeEx.
Event<int, int>& QualityActions() {
  // Built on first use and shared by AddQualityEvent, RemovieQualityEvent and the hook placed in
  // the manager.
  static Event<int, int> actions;
  return actions;
}

}  // namespace

void XSInterfaceImpl::Install() {
  if (!XSInterface::gameInterface) XSInterface::gameInterface = std::make_shared<XSInterfaceImpl>();
}

void XSInterfaceImpl::LoadAsset(const std::string& assetName, AssetCallback callback) {
  const LoadHandle handle = AssetUtility::LoadAsset(assetName);
  if (!handle) {
    // A load that cannot start answers at once, before LoadAsset returns, so callers must be ready
    // for the callback to run inside their own call.
    if (callback) callback(nullptr);
    return;
  }
  // Read before the move in the next statement, which leaves `callback` without a value to test.
  const bool wanted = static_cast<bool>(callback);
  handle->onComplete.Add([wanted, callback = std::move(callback)](const LoadHandle& done) {
    // A caller that is gone by now takes nothing, so no reference is left behind.
    if (!wanted || !callback) return;
    // The local copy keeps the callback alive through the call, even if the handler that captured
    // it is destroyed meanwhile.
    const AssetCallback call = callback;
    call(done->GetRawObject(nullptr));
  });
}

// Both parameters are taken by value, so the coroutine frame owns them across each wait, whatever
// the caller does with its own.
Routine XSInterfaceImpl::LoadStoryPartRoutine(std::shared_ptr<PartInfo> part, PartCallback callback) {
  if (part) {
    // Pairs each name with the template it fills; the order here is the order of loading, with
    // hair before face.
    const std::array<std::pair<std::string PartInfo::*, Handle<SceneObject> PartInfo::*>, 5> steps{{
        {&PartInfo::assetName, &PartInfo::assetTemplate},
        {&PartInfo::bodyAssetName, &PartInfo::bodyAssetTemplate},
        {&PartInfo::hairAssetName, &PartInfo::hairAssetTemplate},
        {&PartInfo::faceAssetName, &PartInfo::faceAssetTemplate},
        {&PartInfo::boneEffectName, &PartInfo::boneEffectAssetTemplate},
    }};
    for (const auto& [name, field] : steps) {
      // Skips pieces already loaded and pieces without a name, so running the same request again
      // loads just what is still missing. A request naming only a body and hair waits for two
      // loads.
      if ((*part).*field || ((*part).*name).empty()) continue;
      const LoadHandle handle = AssetUtility::LoadAsset((*part).*name);
      if (!handle) continue;
      handle->Update();
      co_await handle;
      // A failed load leaves its template null and the loop goes on; the receiver learns of it
      // only by checking the templates.
      if (handle->Error().empty()) (*part).*field = handle->GetRawObject<SceneObject>();
    }
  }
  const PartCallback call = callback;
  if (call) call(part);
}

void XSInterfaceImpl::DestroyAsset(Handle<Object> obj, float t) { AssetUtility::DestroyAsset(obj, t); }

bool XSInterfaceImpl::CacheContainsRawObject(const std::string& assetName) {
  return AssetCache::ContainsRawObject(assetName);
}

bool XSInterfaceImpl::CacheContainsRawObject(Handle<Object> obj) {
  return AssetCache::ContainsRawObject(obj);
}

Handle<Object> XSInterfaceImpl::CacheInstantiateRawObject(const ClassInfo* type, const std::string& assetName,
                                                          Handle<Transform> parent) {
  // Nothing is loaded here: an asset that is not yet cached gives null.
  if (!AssetCache::ContainsRawObject(assetName)) return nullptr;
  Handle<Object> instance = AssetCache::InstantiateObject<Object>(assetName, parent);
  // A null type accepts whatever was instantiated.
  if (!instance || type == nullptr || instance->type().IsA(*type)) return instance;
  // A component type can be asked of an object asset: with Camera as the type, the new object's
  // camera is returned rather than the object.
  if (const Handle<SceneObject> scene_object = instance.As<SceneObject>()) {
    if (Handle<Component> component = scene_object->GetComponent(*type)) return component;
  }
  // The caller gets null and could never release this instance, so it goes back to the cache here.
  AssetCache::DestroyAsset(instance);
  return nullptr;
}

void XSInterfaceImpl::CallEntityFunction(const std::string& func, std::optional<std::vector<LuaValue>> args,
                                         bool useCallEntity) {
  LuaState* lua = HostState();
  if (lua == nullptr) return;
  const std::string path = useCallEntity ? "FightRoleData.localPlayer.centity" : "FightRoleData.localPlayer";
  // A failed lookup is turned into null, so an absent table and a value of the wrong type end in
  // the same warning.
  LuaValue table;
  try {
    table = lua->globals().Get<LuaValue>(path);
  } catch (const Error&) {
    table = nullptr;
  }
  if (!table.isTable()) {
    XLogger::WARNING_Format("XSInterfaceImpl::CallEntityFunction {0} null, funName={1}", path, func);
    return;
  }
  LuaValue function;
  try {
    function = table.Get<LuaValue>(func);
  } catch (const Error&) {
    function = nullptr;
  }
  if (!function.isFunction()) {
    XLogger::WARNING_Format("XSInterfaceImpl::CallEntityFunction {0}:{1} is null", path, func);
    return;
  }
  // The table goes first, as in a Lua colon call: arguments 1 and 2 arrive as table, 1, 2. An
  // empty list still makes the call with the table alone, while a missing list throws inside the
  // lambda, where CallLogged reports it.
  const auto call = [&] {
    if (!args) throw Error("no argument list");
    std::vector<TypedValue> arguments;
    arguments.reserve(args->size() + 1);
    arguments.push_back(detail::Typed(table));
    for (const LuaValue& argument : *args) arguments.push_back(detail::Typed(argument));
    function.CallWith(arguments, TypedValue{});
  };
  CallLogged(XLogger::DebugLevel::WARNING, "XSInterfaceImpl::CallEntityFunction {0}:{1}  {2}", call, path,
             func);
}

Handle<Object> XSInterfaceImpl::FindXSceneObject(const ClassInfo* type, const std::string& relative) {
  const XScene::Pointer scene = XScene::activeXScene();
  if (!scene || relative.empty()) return nullptr;
  return scene->FindObject(type, relative);
}

void XSInterfaceImpl::SetBloomQuality(Handle<SceneObject> go, bool isUI) {
  // An object that already has the component keeps its isUI; the new value is ignored.
  if (!go || go->GetComponent<BloomQuality>()) return;
  go->AddComponent<BloomQuality>().isUI = isUI;
}

void XSInterfaceImpl::DoLuaAction(double actionCode, const std::string& type) {
  LuaState* lua = HostState();
  if (lua == nullptr) return;
  const LuaValue globals = lua->globals();
  LuaValue code;
  LuaValue function;
  // Both lookups share one try: if the event code throws, the function stays unset too, and the
  // check below reports it.
  try {
    code = globals.Get<LuaValue>("EventDefine." + type);
    function = globals.Get<LuaValue>("Dispatcher.dispatchEvent");
  } catch (const Error&) {
  }
  const LuaValue data = lua->NewTable();
  if (!function.isFunction()) {
    XLogger::ERROR_Format("XSInterfaceImpl::DoLuaAction {0}:dispatchEvent is null", "ActionModule");
    return;
  }
  data.Set("isCSCall", true);
  data.Set("actionCode", actionCode);
  const auto dispatch = [&] { function.Call<void>(code, data, nullptr); };
  CallLogged("XSInterfaceImpl::DoLuaAction {0}:dispatchEvent  {1}", dispatch, "ActionModule");
}

void XSInterfaceImpl::ChangeTextToRichText(const std::string& content, Handle<SceneObject> go) {
  if (!go) return;
  try {
    go->AddComponent<XRichText>().set_text(content);
  } catch (const Error& error) {
    // The object holds another graphic, which takes the place of a text.
    XLogger::WARNING_Format("XSInterfaceImpl::ChangeTextToRichText {0}", error.what());
  }
}

void XSInterfaceImpl::AddTouchDrag(Handle<SceneObject> go, Callback<void(PointerEventData&)> callback) {
  if (!go) return;
  // The widget is added even for an empty callback; a given one is assigned, taking the place of
  // any handler set on that widget.
  auto& drag = go->AddComponent<XTouchDrag>();
  if (callback) drag.onDrag = std::move(callback);
}

void XSInterfaceImpl::AddTouchPinch(Handle<SceneObject> go, Callback<void(float)> callback) {
  if (!go) return;
  auto& pinch = go->AddComponent<XTouchPinch>();
  if (callback) pinch.onPinch = std::move(callback);
}

void XSInterfaceImpl::AddNoDrawingView(Handle<SceneObject> go) {
  if (go) go->AddComponent<XNoDrawingView>();
}

Color XSInterfaceImpl::GetUintToColor(uint32_t color) {
  // For 0x80FF4000 the shifts give red 255, green 64, blue 0 and alpha 128, so about (1, 0.25, 0,
  // 0.5). A value without a top byte, such as 0xFF0000, is fully transparent.
  const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFU) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

int XSInterfaceImpl::GetQualityLevel() { return QualityManager::currentLevelInt(); }

void XSInterfaceImpl::AddQualityEvent(Callback<void(int, int)> action) {
  if (!action) return;
  QualityActions().Add(std::move(action));
  // The manager holds one handler: it becomes ours, calling the one that was there before.
  static bool hooked = false;
  // Hooking once matters: each further hook would wrap the last, and after three additions every
  // action would run three times per change.
  if (!hooked) {
    hooked = true;
    // Copied before the assignment below replaces it, and called ahead of the story's actions.
    Callback<void(int, int)> earlier = QualityManager::onChangeEx;
    QualityManager::onChangeEx = [earlier](int previous, int current) {
      if (earlier) earlier(previous, current);
      QualityActions().Invoke(previous, current);
    };
  }
}

void XSInterfaceImpl::RemovieQualityEvent(const Callback<void(int, int)>& action) {
  // The hook in the manager stays, and goes on passing changes to the earlier handler even when no
  // actions are left.
  QualityActions().Remove(action);
}

Handle<Camera> XSInterfaceImpl::GetMainCamera() { return XCamera::mainCamera(); }

}  // namespace waystone
