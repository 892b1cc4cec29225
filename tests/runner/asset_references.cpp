#include "assets/cache/asset_cache.h"
#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"

namespace waystone {

// Test.references("coin.png"): how many references the asset cache counts on it.
BINDINGS(TestAssetReferences) {
  registry.Extend<test::TestGlobal>().Static("references", [](const std::string& name) {
    const auto found = AssetCache::AllRawObjectNameMap.find(name);
    return found == AssetCache::AllRawObjectNameMap.end() ? 0 : found->second->m_ReferenceCount;
  });
}

}  // namespace waystone
