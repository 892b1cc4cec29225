#include "assets/loading/asset_loader.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AssetLoaderBase) {
  registry.Class<AssetLoader, Waitable>("AssetManagement.AssetLoader")
      .Method("GetProgress", &AssetLoader::GetProgress)
      .Method("Update", &AssetLoader::Update)
      .Method("IsDone", &AssetLoader::IsDone)
      .Property("Error", &AssetLoader::Error)
      .Method("Dispose", &AssetLoader::Dispose);
}

}  // namespace waystone
