/*
 * Registers the content classes with the reflection registry under names that begin with
 * "Engine.", pairing them with the C++ functions that do the work. Loading functions whose C++
 * form takes a class reference go through small lambdas, which accept a pointer that may be null
 * and pass it through one shared helper. The asynchronous calls hand back request objects, whose
 * classes are registered here too, so that a caller can read the result or the error from them.
 */
#include "engine/content/resources.h"
#include "engine/content/scene_loader.h"
#include "engine/content/text_asset.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

// A null type, which is also the default in the bindings below, becomes Object, so a load without
// a type asks for the broadest class.
const ClassInfo& OrAny(const ClassInfo* type) { return type ? *type : ClassOf<Object>(); }

}  // namespace

BINDINGS(Content) {
  using Type = const ClassInfo*;

  registry.Class<TextAsset, Asset>("Engine.TextAsset")
      .Property("text", &TextAsset::text)
      .Property("bytes", &TextAsset::bytes);

  // The default 0 is the crc, and it turns the comparison off: Archive::FromBundle then throws for
  // damaged bytes alone. Outward marks the two functions that take a path and read a file; the
  // memory ones work on bytes the caller passes in.
  registry.Class<Bundle, Asset>("Engine.Bundle")
      .Static("OpenFile", &Bundle::OpenFile, Defaults(0), Outward)
      .Static("OpenMemory", &Bundle::OpenMemory, Defaults(0))
      .Static("OpenFileAsync", &Bundle::OpenFileAsync, Defaults(0), Outward)
      .Static("OpenMemoryAsync", &Bundle::OpenMemoryAsync, Defaults(0))
      .StaticProperty("opened", &Bundle::opened)
      .Property("assetNames", &Bundle::assetNames)
      .Property("sceneNames", &Bundle::sceneNames)
      .Property("isSceneBundle", &Bundle::isSceneBundle)
      .Method("Contains", &Bundle::Contains)
      .Method(
          "Load", [](Bundle& self, std::string_view name, Type type) { return self.Load(name, OrAny(type)); },
          Defaults(nullptr))
      .Method(
          "LoadAsync",
          [](Bundle& self, std::string name, Type type) {
            return self.LoadAsync(std::move(name), OrAny(type));
          },
          Defaults(nullptr))
      .Method(
          "LoadAll", [](Bundle& self, Type type) { return self.LoadAll(OrAny(type)); }, Defaults(nullptr))
      .Method("Unload", &Bundle::Unload);

  registry.Class<Resources>("Engine.Resources")
      .Static(
          "Load", [](std::string_view name, Type type) { return Resources::Load(name, OrAny(type)); },
          Defaults(nullptr))
      .Static(
          "LoadAsync",
          [](std::string_view name, Type type) { return Resources::LoadAsync(name, OrAny(type)); },
          Defaults(nullptr));

  // The error is registered once on the base that the three requests below name as theirs.
  registry.Class<ContentOperation, AsyncOperation>("Engine.ContentOperation")
      .Property("error", &ContentOperation::error);
  registry.Class<BundleRequest, ContentOperation>("Engine.BundleRequest")
      .Property("bundle", &BundleRequest::bundle);
  registry.Class<AssetRequest, ContentOperation>("Engine.AssetRequest")
      .Property("asset", &AssetRequest::asset);
  registry.Class<SceneRequest, ContentOperation>("Engine.SceneRequest")
      .Property("scene", &SceneRequest::scene);

  registry.Enum<LoadSceneMode>("Engine.LoadSceneMode")
      .Value("Single", LoadSceneMode::Single)
      .Value("Additive", LoadSceneMode::Additive);

  // LoadAsync called with a name alone uses Single.
  registry.Class<SceneLoader>("Engine.SceneLoader")
      .Static("LoadAsync", Taking<std::string_view, LoadSceneMode>(&SceneLoader::LoadAsync),
              Defaults(LoadSceneMode::Single))
      .Static("UnloadAsync", &SceneLoader::UnloadAsync)
      .Static("Find", &SceneLoader::Find)
      .StaticProperty("onSceneLoaded", &SceneLoader::onSceneLoaded)
      .StaticProperty("onSceneImported", &SceneLoader::onSceneImported);
}

}  // namespace waystone
