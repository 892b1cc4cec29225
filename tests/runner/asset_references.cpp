#include "assets/cache/asset_cache.h"
#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"
#include "tests/support/assets.h"

namespace waystone {

BINDINGS(TestAssetReferences) {
  registry
      .Extend<test::TestGlobal>()
      // Test.references("coin.png"): how many references the asset cache counts on it.
      .Static("references",
              [](const std::string& name) {
                const auto found = AssetCache::AllRawObjectNameMap.find(name);
                return found == AssetCache::AllRawObjectNameMap.end() ? 0 : found->second->m_ReferenceCount;
              })
      // How many assets the cache holds, and the references counted on them all.
      .Static("cachedAssets", [] { return static_cast<int64_t>(AssetCache::AllRawObjectMap.size()); })
      .Static("assetReferences", [] { return test::Held().references; });
}

}  // namespace waystone
