/*
 * Finds a scene file by name, has it decoded ahead and opens it as a scene. LoadAsync looks the
 * name up at once, so an unknown scene throws to the caller and no request is made.
 * SceneRequest::Begin then starts the operation, and Finish imports the file, ends the old scenes
 * in Single mode and opens the new one between the two events.
 */
#include "engine/content/scene_loader.h"

#include "engine/content/resources.h"

namespace waystone {
namespace {

class SceneUnloading final : public ContentOperation {
 public:
  explicit SceneUnloading(Handle<Scene> scene) : m_Scene(scene) {}
  using ContentOperation::Start;

 private:
  void Finish() override {
    // The scene may have ended by other means since the request; the handle is then empty and
    // nothing is left to do.
    if (m_Scene) m_Scene->DestroyImmediate();
  }

  Handle<Scene> m_Scene;
};

std::optional<std::string> FindSceneFile(const Bundle& bundle, std::string_view name) {
  if (!bundle.isSceneBundle()) return std::nullopt;
  for (std::string& file : bundle.sceneNames()) {
    // The name fits with or without its extension and in any case: "town" and "Town.scene" both
    // find "Town.scene".
    if (EqualsIgnoreCase(file, name) || EqualsIgnoreCase(StemOf(file), name)) return std::move(file);
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<SceneRequest> SceneRequest::Begin(Bundle& bundle, std::string fileName, LoadSceneMode mode) {
  auto request = std::make_shared<SceneRequest>();
  // Has to come before the file name is moved into the request below.
  request->m_Jobs = bundle.DecodeAhead(bundle.Find(fileName));
  request->m_Bundle = bundle;
  request->m_FileName = std::move(fileName);
  request->m_Mode = mode;
  Start(request);
  return request;
}

void SceneRequest::Finish() {
  if (!m_Bundle) throw Error("{0}: its bundle was unloaded while it was loading", m_FileName);
  // Imported before any open scene is ended, so that an error thrown here leaves those scenes
  // standing.
  m_Scene = m_Bundle->RunImporter(*m_Bundle->Find(m_FileName).front()).As<Scene>();
  // With no other scene open, the new one is the active one.
  while (m_Mode == LoadSceneMode::Single && !Scene::opened().empty())
    Scene::opened().back()->DestroyImmediate();
  if (m_Mode == LoadSceneMode::Additive) Scene::active();  // settles on the old one
  SceneLoader::onSceneImported().InvokeGuarded(m_Scene, m_Bundle);
  m_Scene->Open();
  SceneLoader::onSceneLoaded().InvokeGuarded(m_Scene, m_Mode);
}

std::shared_ptr<SceneRequest> SceneLoader::LoadAsync(std::string_view name, LoadSceneMode mode) {
  // The first open bundle that has the scene wins, in the order of Bundle::opened().
  for (const Handle<Bundle>& bundle : Bundle::opened()) {
    if (FindSceneFile(*bundle, name)) return LoadAsync(*bundle, name, mode);
  }
  // The built-in bundle is the last resort; the other overload throws if the scene is not there
  // either.
  return LoadAsync(Resources::bundle(), name, mode);
}

std::shared_ptr<SceneRequest> SceneLoader::LoadAsync(Bundle& bundle, std::string_view name,
                                                     LoadSceneMode mode) {
  std::optional<std::string> file = FindSceneFile(bundle, name);
  if (!file) throw Error("there is no scene named \"{0}\"", name);
  return SceneRequest::Begin(bundle, std::move(*file), mode);
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadAsync(Handle<Scene> scene) {
  auto operation = std::make_shared<SceneUnloading>(scene);
  SceneUnloading::Start(operation);
  return operation;
}

Handle<Scene> SceneLoader::Find(std::string_view name) {
  for (const Handle<Scene>& scene : Scene::opened()) {
    if (EqualsIgnoreCase(scene->name(), name)) return scene;
  }
  return nullptr;
}

Event<Handle<Scene>, LoadSceneMode>& SceneLoader::onSceneLoaded() {
  static Event<Handle<Scene>, LoadSceneMode> event;
  return event;
}

Event<Handle<Scene>, Handle<Bundle>>& SceneLoader::onSceneImported() {
  static Event<Handle<Scene>, Handle<Bundle>> event;
  return event;
}

}  // namespace waystone
