/*
 * Builds the interface's root objects in play and keeps the screen canvas fitted to the screen.
 * Instance creates the persistent manager on first use. GenGUIEnv then works over several frames:
 * event system, camera, screen and world canvas, and last a stock of layers, each step relying on
 * those before it. A layer keeps a placeholder name until LuaInitLayer renames it, and
 * Clearunnecessary destroys those that still have it.
 */
#include "ui/framework/root/xgui_manager.h"

#include "core/extensions/engine_extension.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/hits/graphic_raycaster.h"
#include "engine/input/events/event_system.h"
#include "engine/objects/destruction.h"
#include "engine/objects/frame.h"
#include "engine/objects/layers.h"
#include "engine/render/screen.h"
#include "ui/framework/root/xgui_camera.h"

namespace waystone {
namespace {

// Also the key by which screenScaler finds the canvas again, so the object must keep this name.
constexpr const char* c_ScreenCanvasName = "Canvas_3D";
constexpr const char* c_UnclaimedName = "temp";
constexpr int c_StartLayerCount = 25;
constexpr float c_EventSystemWait = 0.1f;
constexpr Vector2 c_ReferenceResolution{720, 1280};
constexpr float c_MatchWidth = 0;
constexpr float c_MatchHeight = 1;

/// Inactive, so that its canvas is set up before it first fits the screen.
SceneObject& CreateCanvasObject(std::string name, Transform& parent) {
  // The caller adds the components and then activates the object itself.
  SceneObject& object = SceneObject::Create(std::move(name), parent);
  object.SetActive(false);
  object.set_layer(Layers::c_UI);
  return object;
}

}  // namespace

// Height over width: 1280 by 720 upright gives about 1.78, and a wider screen gives less.
float XGUIManager::ScreenRatio() { return Screen::size().y / Screen::size().x; }

Handle<XGUIManager> XGUIManager::Instance() {
  // Outside play nothing is created, so the result can be null.
  if (!s_Instance && Frame::isPlaying()) {
    SceneObject& root = SceneObject::Create("GUI");
    root.MakePersistent();
    s_Instance = root.AddComponent<XGUIManager>();
  }
  return s_Instance;
}

Routine XGUIManager::GenGUIEnv() {
  const Handle<EventSystem> events = SceneObject::Create("EventSystem").AddComponent<EventSystem>();
  // A scene may be loaded during the wait.
  events->sceneObject().MakePersistent();
  co_await Seconds(c_EventSystemWait);
  // Set only after the wait; until then eventSystem does not show the new object.
  eventSystem = events;
  EngineExtension::SetParentOEx(events->transform(), transform());
  CreateCamera();
  co_await NextFrame();
  CreateScreenCanvas();
  CreateWorldCanvas();
  co_await TemplateCreateLayer();
}

void XGUIManager::CreateCamera() {
  SceneObject& object = SceneObject::Create("GUICamera_3D", transform());
  object.tag = "GUICamera";
  camera3d = object.AddComponent<Camera>();
  camera3d->depth = 2;
  camera3d->clearFlags = CameraClearFlags::Depth;
  camera3d->backgroundColor = Color::black;
  camera3d->farClipPlane = 20;
  camera3d->fieldOfView = 20;
  // Objects on other layers are not drawn by this camera; CreateCanvasObject puts its canvases on
  // the UI layer.
  camera3d->cullingMask = Layers::GetMask(std::array<std::string, 2>{"UI", "UIModel"});
  camera3d->allowHDR = false;
  camera3d->allowMSAA = false;
  object.AddComponent<XGUICamera>();
}

void XGUIManager::CreateScreenCanvas() {
  SceneObject& object = CreateCanvasObject(c_ScreenCanvasName, transform());
  auto& canvas = object.AddComponent<Canvas>();
  canvas.set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas.set_worldCamera(camera3d);
  // Must stay below the camera's farClipPlane of 20, or the canvas is cut away.
  canvas.set_planeDistance(10);
  auto& scaler = object.AddComponent<CanvasScaler>();
  scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution(c_ReferenceResolution);
  MatchScreen(scaler);
  object.AddComponent<GraphicRaycaster>();
  object.SetActive(true);
  root3d = object.transform();
  // Tells that the screen canvas and its scaler stand, which OnUpdate needs. The layers are still
  // to come.
  isInit = true;
}

void XGUIManager::CreateWorldCanvas() {
  SceneObject& object = CreateCanvasObject("Canvas_3DX", transform());
  auto& canvas = object.AddComponent<Canvas>();
  canvas.set_renderMode(RenderMode::WorldSpace);
  canvas.set_sortingOrder(100);
  object.AddComponent<CanvasScaler>().set_dynamicPixelsPerUnit(2);
  object.SetActive(true);
  root3dX = object.transform();
  root3dX->set_localPosition({-100, 0, 0});
  // At this scale 100 canvas units measure 2 in the world.
  root3dX->set_localScale(Vector3::one * 0.02f);
}

Routine XGUIManager::TemplateCreateLayer() {
  for (int order = 0; order < c_StartLayerCount; ++order) {
    m_Layers.emplace_back(GenGUILayer(*root3d, c_UnclaimedName, order));
    // One layer a frame spreads the cost of building them.
    co_await NextFrame();
  }
}

Canvas& XGUIManager::GenGUILayer(Transform& root, std::string layerName, int order) {
  SceneObject& object = CreateCanvasObject(std::move(layerName), root);
  auto& canvas = object.AddComponent<Canvas>();
  // Anchors at opposite corners with no offsets make the layer fill its root, whatever its size.
  canvas.rectTransform().set_anchorMin(Vector2::zero);
  canvas.rectTransform().set_anchorMax(Vector2::one);
  canvas.rectTransform().SetOffsets(Vector2::zero, Vector2::zero);
  // Without this a nested canvas sorts with its parent and its own order has no effect.
  canvas.set_overrideSorting(true);
  canvas.set_sortingOrder(order);
  object.AddComponent<GraphicRaycaster>();
  object.SetActive(true);
  return canvas;
}

Canvas& XGUIManager::LuaInitLayer(int idx, std::string layerName, int order) {
  // An index equal to the count adds one layer: with 25 layers, 25 makes another, but 26 does not.
  // The name is copied here because it is used again below.
  if (idx == Count(m_Layers)) m_Layers.emplace_back(GenGUILayer(*root3d, layerName, order));
  Canvas& layer = *At(m_Layers, idx);
  layer.set_name(std::move(layerName));
  layer.set_sortingOrder(order);
  return layer;
}

void XGUIManager::Clearunnecessary() {
  // The layers that remain close up: if only 0 and 3 were claimed, the layer at 3 is afterwards at
  // 1. Empty handles are kept.
  std::erase_if(m_Layers, [](Handle<Canvas> layer) {
    const bool isUnclaimed = layer && layer->name() == c_UnclaimedName;
    if (isUnclaimed) Destroy(layer->sceneObject());
    return isUnclaimed;
  });
  // Also ends TemplateCreateLayer if it is still running, so that no further placeholder layers
  // appear.
  StopAllRoutines();
}

void XGUIManager::OnChangeScreenRotio(bool isFolding) {
  const Handle<CanvasScaler> scaler = screenScaler();
  if (!scaler) return Log::Info("Canvas_3D not Init");
  // Holds until the screen's ratio differs from screenRatioReroad; OnUpdate then lets MatchScreen
  // choose again.
  scaler->set_matchWidthOrHeight(isFolding ? c_MatchHeight : c_MatchWidth);
  Log::Info(Format("screenRatio isFolding = {0}", isFolding));
}

void XGUIManager::OnUpdate() {
  if (!isInit || ScreenRatio() == screenRatioReroad) return;
  if (const Handle<CanvasScaler> scaler = screenScaler()) MatchScreen(*scaler);
}

Handle<CanvasScaler> XGUIManager::screenScaler() {
  return EngineExtension::FindComponent<CanvasScaler>(transform(), c_ScreenCanvasName);
}

void XGUIManager::MatchScreen(CanvasScaler& scaler) {
  screenRatioReroad = ScreenRatio();
  // Matched by height, a screen of 1536 by 2048 scales by 2048 / 1280 = 1.6 and is 960 units wide.
  // Matched by width, one of 1080 by 2400 scales by 1.5 and is 1600 units high. Either way the
  // whole reference area fits.
  scaler.set_matchWidthOrHeight(screenRatioReroad < c_TallRatio ? c_MatchHeight : c_MatchWidth);
}

}  // namespace waystone
