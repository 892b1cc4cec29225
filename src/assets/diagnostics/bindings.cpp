/*
 * Registers the plain fields of the two snapshot records with reflection, under the names by which
 * they are stored.
 */
#include "assets/diagnostics/asset_profiler_detail.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AssetDiagnostics) {
  constexpr MemberFlags c_Hidden = Stored | Private;

  using Raw = AssetProfilerDetail::XRawObjectInfo;
  // rawObject and instanceObjects are left out, since the snapshot code writes those handles
  // itself, as object names.
  registry.Class<Raw>("AssetManagement.XRawObjectInfo")
      .Field("referenceCount", &Raw::referenceCount, c_Hidden)
      .Field("assetName", &Raw::assetName, c_Hidden)
      .Field("instanceObjectNames", &Raw::instanceObjectNames, c_Hidden);

  using Info = AssetProfilerDetail::XAssetBundleInfo;
  // rawObjects is left out, as it is written by hand as indexes into the asset list.
  registry.Class<Info>("AssetManagement.XAssetBundleInfo")
      .Field("bundleName", &Info::bundleName, c_Hidden)
      .Field("referenceCount", &Info::referenceCount, c_Hidden)
      .Field("newReferenceCount", &Info::newReferenceCount, c_Hidden)
      .Field("rawReferenceCount", &Info::rawReferenceCount, c_Hidden)
      .Field("destoryTime", &Info::destoryTime, c_Hidden)
      .Field("beginDestoryTime", &Info::beginDestoryTime, c_Hidden)
      .Field("doneFrame", &Info::doneFrame, c_Hidden)
      .Field("rootLoad", &Info::rootLoad, c_Hidden)
      .Field("parentNum", &Info::parentNum, c_Hidden);
}

}  // namespace waystone
