#include "assets/bundles/xasset_bundle.h"

#include "engine/base/checked.h"
#include "engine/objects/time.h"

namespace waystone {

int XAssetBundle::Now() {
  constexpr int c_Latest = INT32_MAX / 2;  // leaves room for what is added to it
  return std::min(Truncate(Time::preciseTime()), c_Latest);
}

void XAssetBundle::UnLoad(bool unloadAllLoadedObjects) {
  if (bundle) bundle->Unload(unloadAllLoadedObjects);
  bundle = nullptr;
  BundleName.clear();
  ReferenceCount = 1;
}

}  // namespace waystone
