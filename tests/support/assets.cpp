/*
 * Brings up the asset system on packed test content and counts what is held. InstallContent has to
 * pack first, because StartAssets reads the file list out of the package; frames then run until
 * the policy reports its start complete.
 */
#include "tests/support/assets.h"

#include "assets/asset_manager.h"
#include "assets/cache/asset_cache.h"
#include "assets/policy/game_loader_options.h"
#include "assets/version/version_records.h"
#include "core/config/asset_define.h"
#include "engine/base/files.h"
#include "engine/render/textures/texture.h"
#include "tests/support/harness.h"

namespace waystone::test {

std::filesystem::path InstallContent(const Content& content) {
  std::filesystem::path folder = PackContent(content);
  StartAssets();
  return folder;
}

void StartAssets() {
  const std::string list =
      Archive::FromBundle(ReadFile(AssetDefine::BuildinAssetPath() + "files"), 0)->Read(0);
  // Current and built-in lists are made the same, so comparing them shows nothing to update.
  XAssetsFiles::s_CurrentAssets = XAssetsFiles::s_BuildingtAssets = UpdateUtility::DeFileList(list);
  const auto policy = std::make_shared<GameLoaderOptions>();
  AssetManager::Instance().Initialize(policy);
  AssetManager::Instance().StartRoutine(policy->InitLoaderOptions());
  RunUntil([&] { return policy->initProgress == 1; });
}

Holdings Held() {
  Holdings held{.objects = static_cast<int64_t>(Object::All().size())};
  // A texture is counted among the objects as well.
  for (Object* object : Object::All()) held.textures += As<Texture>(object) != nullptr;
  for (const auto& [object, info] : AssetCache::AllRawObjectMap) held.references += info->m_ReferenceCount;
  return held;
}

LoadHandle Finished(LoadHandle handle) {
  // The null test comes first, so an empty handle throws without being waited on.
  if (!handle || !RunUntil([&] { return handle->isCompleting(); })) throw Error("the load did not complete");
  return handle;
}

}  // namespace waystone::test
