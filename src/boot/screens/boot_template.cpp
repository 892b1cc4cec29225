/*
 * Reads the bundle from the persistent folder, then from the package, and returns it still loaded
 * along with its first asset, so unloading falls to the caller.
 */
#include "boot/screens/boot_template.h"

#include "core/logging/xlogger.h"
#include "core/utility/xfile_utility.h"

namespace waystone {

BootTemplate BootTemplate::Open(const std::string& fileName, std::string_view screen) {
  std::string error;
  Handle<Bundle> bundle = XFileUtility::ReadPersistentAssetBundle(fileName, error);
  if (!bundle) bundle = XFileUtility::ReadStreamingAssetBundleEx(fileName, error);
  try {
    // Each `Error` thrown in this block ends in the one warning below and an empty template.
    if (!bundle) throw Error(error);
    const std::vector<std::string> names = bundle->assetNames();
    if (names.empty()) throw Error("包内没有资源 ");
    if (const Handle<SceneObject> original = bundle->Load<SceneObject>(names.front()))
      return {bundle, original};
    throw Error("包内资源格式异常 SceneObject ");
  } catch (const Error& failure) {
    XLogger::WARNING_Format("{0}::Load . {1}", screen, failure.what());
  }
  // Nothing is handed out on this path, so the bundle goes together with anything loaded from it.
  if (bundle) bundle->Unload(true);
  return {};
}

}  // namespace waystone
