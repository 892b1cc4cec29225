/*
 * Registers the stored fields of the two manifest types and of their entry types under fixed
 * names. Only the raw lists appear; the lookup tables are derived from them after loading.
 */
#include "assets/policy/asset_manifest.h"
#include "assets/policy/xasset_manifest.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AssetManifests) {
  // The flags are shared by every field below: stored, but private.
  constexpr MemberFlags c_Hidden = Stored | Private;

  using BundleInfo = XAssetManifest::AssetBundleInfo;
  registry.Class<BundleInfo>("XAssetManifest.AssetBundleInfo")
      .Field("m_AssetBundleCrc", &BundleInfo::m_AssetBundleCrc, c_Hidden)
      .Field("m_AssetBundleDependencies", &BundleInfo::m_AssetBundleDependencies, c_Hidden);
  // m_AssetsOrmBundles and m_AssetBundleOrmName are left out because OnAfterDeserialize builds
  // them. A new stored field of the class needs its own line here.
  registry.Class<XAssetManifest, Asset>("XAssetManifest")
      .Field("m_AssetBundleNames", &XAssetManifest::m_AssetBundleNames, c_Hidden)
      .Field("m_AssetBundleInfos", &XAssetManifest::m_AssetBundleInfos, c_Hidden)
      .Field("m_AssetRomKeySer", &XAssetManifest::m_AssetRomKeySer, c_Hidden)
      .Field("m_AssetRomIndexSer", &XAssetManifest::m_AssetRomIndexSer, c_Hidden);

  registry.Class<AssetManifest::AssetInfo>("AssetManifest.AssetInfo")
      .Field("m_AssetName", &AssetManifest::AssetInfo::m_AssetName, c_Hidden)
      .Field("m_AssetPath", &AssetManifest::AssetInfo::m_AssetPath, c_Hidden);
  // m_Paths is left out for the same reason: it is filled from m_AssetList.
  registry.Class<AssetManifest, Asset>("AssetManifest")
      .Field("m_MatchingFolder", &AssetManifest::m_MatchingFolder, c_Hidden)
      .Field("m_IgnoreFileType", &AssetManifest::m_IgnoreFileType, c_Hidden)
      .Field("m_AssetList", &AssetManifest::m_AssetList, c_Hidden);
}

}  // namespace waystone
