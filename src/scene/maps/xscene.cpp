/*
 * Turns a loaded engine scene into the active map and switches registered maps on and off.
 * InitScene takes the engine scene: a preloaded one only has its root found and hidden, while any
 * other hides its neighbours and goes through ActivedScene, which records it as active, shows the
 * root and sets up light and cameras. Nearly everything works through the root object and does
 * nothing without one.
 */
#include "scene/maps/xscene.h"

#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/objects/layers.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/renderers/static_batching.h"
#include "scene/environment/xenvironment_setting.h"
#include "scene/quality/scene_quality.h"
#include "scene/shadows/xproj_shadow.h"

namespace waystone {

// Copies the pointers, so a loop over them is undisturbed if the registry changes meanwhile, and
// the scenes stay alive until it ends.
std::vector<XScene::Pointer> XScene::Registered() {
  std::vector<Pointer> scenes;
  for (const auto& [name, scene] : s_XScenes) scenes.push_back(scene);
  return scenes;
}

// Each activation replaces the one before: with home scenes A and B in registry order, B ends as
// the active scene and A as the last one.
void XScene::ActiveHomeScenes() {
  for (const Pointer& scene : Registered()) {
    if (scene->isHome) scene->ActivedScene();
  }
}

void XScene::SetSceneActiveByAssetName(const std::string& assetName, bool active) {
  // The temporary Pointer keeps the scene alive through the call, even if it leaves the registry
  // meanwhile.
  if (ContainsScene(assetName)) Pointer(s_XScenes[assetName])->SetRootActive(active);
}

void XScene::SetSecneActive(bool active) {
  for (const Pointer& scene : Registered()) {
    if (scene->isControlRoot) scene->SetRootActive(active);
  }
}

XScene::Pointer XScene::GetControlSecne() {
  for (const auto& [name, scene] : s_XScenes) {
    if (scene->isControlRoot) return scene;
  }
  return s_Active;
}

void XScene::InitScene(Scene& engineScene) {
  m_EngineScene = engineScene;
  // Finding the root now means that a later ActivedScene skips the lookup and only has to show it.
  if (isPreload) {
    m_XSceneRoot = RootInEngineScene();
    SetEnvironmentSetting();
    return SetRootActive(false);
  }
  DisabledOtherScene();
  ActivedScene();
  if (m_XSceneRoot) return;
  XLogger::WARNING_Format("XScene::InitScene. m_XSceneRoot is null  rootCount = {0}",
                          engineScene.GetRootObjects().size());
}

Handle<SceneObject> XScene::RootInEngineScene() const {
  if (!m_EngineScene) return nullptr;
  for (const Handle<SceneObject>& root : m_EngineScene->GetRootObjects()) {
    if (root->name() == "XScene") return root;
  }
  return nullptr;
}

void XScene::SetEnvironmentSetting() {
  // If the root is gone, the earlier values stay as they are.
  if (!m_XSceneRoot || !RootInEngineScene()) return;
  environmentSetting = m_XSceneRoot->GetComponentInChildren<XEnvironmentSetting>();
  matQuality = m_XSceneRoot->GetOrAddComponent<XSceneMatQuality>();
}

void XScene::SetRootActive(bool active) const {
  if (!m_XSceneRoot) return;
  // Hiding a root leaves the engine's active scene alone. A root is only found through
  // `m_EngineScene`, so that is set by now.
  if (active) Scene::set_active(*m_EngineScene);
  m_XSceneRoot->SetActive(active);
}

void XScene::DisabledOtherScene() const {
  if (loadSceneMode != LoadSceneMode::Additive || thisLoadNoUnloadassetRoot) return;
  for (const Pointer& other : Registered()) {
    if (other.get() != this && other->isAddDisabledRoot) other->SetRootActive(false);
  }
}

void XScene::ActivedScene() {
  // `shared_from_this` needs the scene to be owned by a shared_ptr already. Activating the active
  // scene again makes it the last one too.
  s_ActiveLast = std::exchange(s_Active, shared_from_this());
  if (m_EngineScene) Scene::set_active(*m_EngineScene);
  if (!m_XSceneRoot) {
    m_XSceneRoot = RootInEngineScene();
    SetEnvironmentSetting();
  }
  SetRootActive(true);
  InitLight();
  InitActivedCamera();
}

// The sun's own shadows are off: characters get theirs from XProjShadow.
void XScene::InitLight() {
  if (const Handle<Light> sun = RenderSettings::active().sun) {
    mainLight = sun;
    sun->shadows = LightShadows::None;
    if (const Handle<XProjShadow> shadows = XProjShadow::scene()) shadows->SetLight(sun);
  }
  const Handle<Transform> lights = m_XSceneRoot ? m_XSceneRoot->transform().Find("Lights") : nullptr;
  if (!lights) return;
  // The order matters: all layers are switched on for the main light, then the loop takes UI away
  // from the lights. If UI were layer 5, -1 would become 0xFFFFFFDF; the other way round, the main
  // light would get UI back.
  if (const auto main = EngineExtension::FindComponent<Light>(*lights, "Directional Light"))
    main->cullingMask = -1;
  for (const Handle<Light>& light : lights->GetComponentsInChildren<Light>(true))
    light->cullingMask &= ~Bit(Layers::NameToLayer("UI"));
}

// The main camera is the framework's; a scene is expected to bring none.
void XScene::InitActivedCamera() const {
  const Handle<Transform> cameras = m_XSceneRoot ? m_XSceneRoot->transform().Find("Cameras") : nullptr;
  if (!cameras) return;
  for (const Handle<Camera>& camera : cameras->GetComponentsInChildren<Camera>()) {
    // Judged by the state at this moment, which is why ActivedScene shows the root first. Cameras
    // that are already off are neither logged nor touched.
    if (!camera || !camera->isActiveAndEnabled()) continue;
    XLogger::ERROR_Format("XScene::InitActivedCamera {0} 美术检查是否是异常相机", camera->name());
    camera->sceneObject().SetActive(false);
  }
}

Handle<Object> XScene::FindObject(const ClassInfo* type, std::string_view relative) const {
  return m_XSceneRoot ? EngineExtension::FindComponent(m_XSceneRoot->transform(), type, relative) : nullptr;
}

void XScene::InitStaticBatching() const {
  if (!m_XSceneRoot) return;
  for (const Transform* area : m_XSceneRoot->transform().children()) {
    for (Transform* group : area->children()) {
      if (group->name() != "static" && group->name() != "Static") continue;
      // The new name no longer matches the test above, so a second call does not combine the group
      // again.
      group->set_name("StaticBatching");
      CombineStaticMeshes(group->sceneObject());
    }
  }
}

}  // namespace waystone
