/*
 * Registers the interface root and its camera by name, so that their members can be reached
 * through the registry; isInit is read-only there because XGUIManager sets it while it builds the
 * interface.
 */
#include "engine/canvas/canvas.h"
#include "engine/input/events/event_system.h"
#include "engine/reflect/describe.h"
#include "ui/framework/root/xgui_camera.h"
#include "ui/framework/root/xgui_manager.h"

namespace waystone {

BINDINGS(InterfaceRoot) {
  registry.Class<XGUIManager, Component>("XGUIManager")
      .StaticProperty("Instance", &XGUIManager::Instance)
      .Field("eventSystem", &XGUIManager::eventSystem)
      .Field("camera3d", &XGUIManager::camera3d)
      .Field("root3d", &XGUIManager::root3d)
      .Field("root3dX", &XGUIManager::root3dX)
      .Field("isInit", &XGUIManager::isInit, ReadOnly)
      .Method("Initialize", &XGUIManager::Initialize)
      .Method("GenGUILayer",
              [](XGUIManager&, Transform& root, std::string layerName, int order) -> Canvas& {
                // GenGUILayer is static, so the lambda takes a manager it does not use in order to
                // be registered as a method.
                return XGUIManager::GenGUILayer(root, std::move(layerName), order);
              })
      .Method("LuaInitLayer", &XGUIManager::LuaInitLayer)
      .Method("Clearunnecessary", &XGUIManager::Clearunnecessary)
      .Method("OnChangeScreenRotio", &XGUIManager::OnChangeScreenRotio);

  // The colour is shared by all instances, and a new value shows from the next OnPreRender.
  registry.Class<XGUICamera, Component>("XGUICamera")
      .StaticField("GlobalRimColor", &XGUICamera::GlobalRimColor);
}

}  // namespace waystone
