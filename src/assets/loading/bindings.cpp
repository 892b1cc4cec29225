#include "assets/loading/asset_loader.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AssetLoaderBase) {
  registry.Class<AssetLoader, Waitable>("AssetManagement.AssetLoader")
      .Method("GetProgress", &AssetLoader::GetProgress)
      .Method("Update", &AssetLoader::Update)
      .Method("IsDone", &AssetLoader::IsDone)
      // Nil while all is well: to a script the empty text is true.
      .Property(
          "Error",
          [](AssetLoader& self) { return self.Error().empty() ? std::nullopt : std::optional(self.Error()); })
      .Method("Dispose", &AssetLoader::Dispose);
}

}  // namespace waystone
