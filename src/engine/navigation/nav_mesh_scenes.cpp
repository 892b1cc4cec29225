#include "engine/content/scene_loader.h"
#include "engine/navigation/nav_mesh_data.h"

// A scene's navigation mesh lies beside it in its bundle, as "<scene>.navmesh", and lives as long as it.
namespace waystone {
namespace {

void LoadMeshOf(Handle<Scene> scene, Handle<Bundle> bundle) {
  if (!scene || !bundle) return;
  const std::string name = scene->name() + ".navmesh";
  if (!bundle->Contains(name)) return;
  if (const Ref<NavMeshData> data = bundle->Load<NavMeshData>(name)) NavMesh::AddNavMeshData(*data, scene);
}

const bool c_Listens = (SceneLoader::onSceneImported().Add(&LoadMeshOf), true);

}  // namespace
}  // namespace waystone
