#pragma once

#include <memory>
#include <string>

#include "engine/content/bundle.h"
#include "engine/objects/scene.h"

namespace waystone {

enum class LoadSceneMode { Single, Additive };

/// Loads a scene in the background. When it fails, the open scenes stay as they are.
class SceneRequest final : public ContentOperation {
 public:
  /// Empty until it is done, and when it failed.
  Handle<Scene> scene() const { return m_Scene; }

 private:
  friend class SceneLoader;

  static std::shared_ptr<SceneRequest> Begin(Bundle& bundle, std::string fileName, LoadSceneMode mode);
  void Finish() override;

  Handle<Bundle> m_Bundle;
  std::string m_FileName;
  LoadSceneMode m_Mode = LoadSceneMode::Single;
  Handle<Scene> m_Scene;
};

/// Opens the ".scene" files of open bundles as scenes. Main thread only.
///
/// A file's members other than "objects" fill the stored members of Scene, which higher layers add
/// with `registry.Extend<Scene>()`: that is where a scene's sun, fog and sky come from.
class SceneLoader {
 public:
  /// Single mode ends every open scene and makes the new one active before its objects wake.
  /// Throws when no open bundle has the scene.
  static std::shared_ptr<SceneRequest> LoadAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneRequest> LoadAsync(Bundle& bundle, std::string_view name, LoadSceneMode mode);
  static std::shared_ptr<AsyncOperation> UnloadAsync(Handle<Scene> scene);

  /// The first open scene of that name, which is its file's without the extension.
  static Handle<Scene> Find(std::string_view name);

  /// Fires after the scene's objects have woken and before they start.
  static Event<Handle<Scene>, LoadSceneMode>& onSceneLoaded();
  /// Fires when a scene's objects are made and before they wake, with the bundle that held it: where
  /// a higher layer sets up what the packer put beside the scene, such as its navigation mesh.
  static Event<Handle<Scene>, Handle<Bundle>>& onSceneImported();
};

}  // namespace waystone
