/*
 * Registers the asset calls, the bundle record and the load handle with the reflection registry
 * under the names that scripts use. A script gets a handle from AssetUtility, sets its flags and
 * listeners, and reads the bundle and the loaded object through it. The strings are the contract:
 * renaming a C++ member leaves scripts alone, while changing a string breaks those that use it.
 */
#include "assets/asset_utility.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AssetFacade) {
  using Name = const std::string&;
  using Type = const ClassInfo*;

  // LoadAsset goes through a lambda because it is also a template, so its bare address does not
  // name one function. A function pointer carries no default arguments, so Defaults states them
  // again and has to follow the header. LoadScene and DownloadAssetByAssetName gain defaults here
  // that C++ callers lack: Single and 0.
  registry.Class<AssetUtility>("AssetManagement.AssetUtility")
      .Static(
          "LoadAsset", [](Name name, Type type) { return AssetUtility::LoadAsset(name, type); },
          Defaults(nullptr))
      .Static("LoadScene", &AssetUtility::LoadScene, Defaults(LoadSceneMode::Single))
      .Static("PreLoadAsset", &AssetUtility::PreLoadAsset, Defaults(nullptr))
      .Static("PreLoadAssetGroup", &AssetUtility::PreLoadAssetGroup)
      .Static("DestroyAsset", &AssetUtility::DestroyAsset, Defaults(0))
      .Static("UnloadAllObjectPool", &AssetUtility::UnloadAllObjectPool, Defaults(std::vector<std::string>()))
      .Static("Contains", &AssetUtility::Contains)
      .Static("ContainsLocal", &AssetUtility::ContainsLocal)
      .Static("GetAssetMD5", &AssetUtility::GetAssetMD5)
      .Static("FindAssets", &AssetUtility::FindAssets)
      .Static("GetAssetConcernInfo", &AssetUtility::GetAssetConcernInfo)
      .Static("GetNeedDownloadBundleCount", &AssetUtility::GetNeedDownloadBundleCount)
      .Static("GetNeedDownloadBundleNames", &AssetUtility::GetNeedDownloadBundleNames)
      .Static("DownloadAssetByAssetName", &AssetUtility::DownloadAssetByAssetName, Defaults(0), Outward)
      .Static("UnloadAsset", &AssetUtility::UnloadAsset)
      .Static("UnloadAllAssets", &AssetUtility::UnloadAllAssets)
      .Static("UnloadUnusedAssets", &AssetUtility::UnloadUnusedAssets, Defaults(false))
      .Static("CheckUnloadTime", &AssetUtility::CheckUnloadTime)
      .Static("ResetUnloadTime", &AssetUtility::ResetUnloadTime)
      .Static("UnloadUnusedCount", &AssetUtility::UnloadUnusedCount);

  // Read-only throughout: bundles unload by their counts, so a script that wrote to these could
  // upset when that happens. The spelling DestoryTime is the member's own and the one that scripts
  // have to use.
  registry.Class<XAssetBundle>("AssetManagement.XAssetBundle")
      .Field("Bundle", &XAssetBundle::bundle, ReadOnly)
      .Field("BundleName", &XAssetBundle::BundleName, ReadOnly)
      .Field("ReferenceCount", &XAssetBundle::ReferenceCount, ReadOnly)
      .Field("RawReferenceCount", &XAssetBundle::RawReferenceCount, ReadOnly)
      .Field("DestoryTime", &XAssetBundle::DestoryTime, ReadOnly)
      .Field("BeginDestoryTime", &XAssetBundle::BeginDestoryTime, ReadOnly)
      .Field("IsAssetLoading", &XAssetBundle::IsAssetLoading, ReadOnly);
}

BINDINGS(LoadHandles) {
  using Loader = AssetInternalLoader;
  // The listener getters return `auto&`, since a lambda without it would hand out a copy of the
  // list. GetRawObject is registered twice so that a script can leave out the type; each lambda
  // fixes the arguments of its form. The flags can be written, and AssetUtility sets isSceneLoad,
  // loadSceneMode and isPreLoad right after the request, so a script that changes them should do
  // so just as early, before the handle is driven.
  registry.Class<Loader, AssetLoader>("AssetManagement.AssetInternalLoader")
      .Static("Get", &Loader::Get, Defaults(nullptr))
      .Method("ToString", &Loader::ToString)
      .Property("assetName", &Loader::assetName)
      .Property("XAssetBundle", &Loader::xAssetBundle)
      .Property("asyncOperation", &Loader::asyncOperation)
      .Property("downloadFiles", [](Loader& self) { return self.downloadFiles(); })
      .Field("IsEditor", &Loader::IsEditor)
      .Field("isSceneLoad", &Loader::isSceneLoad)
      .Field("loadSceneMode", &Loader::loadSceneMode)
      .Field("isPreLoad", &Loader::isPreLoad)
      .Field("startloadTime", &Loader::startloadTime)
      .Property(
          "onProgress", [](Loader& self) -> auto& { return self.onProgress.listeners(); },
          [](Loader& self, Callback<void(float)> listener) { self.onProgress.Assign(listener); })
      .Property(
          "onComplete", [](Loader& self) -> auto& { return self.onComplete.listeners(); },
          [](Loader& self, Callback<void(const LoadHandle&)> listener) { self.onComplete.Assign(listener); })
      .Method("GetRawObject", [](Loader& self) { return self.GetRawObject(); })
      .Method("GetRawObject", [](Loader& self, const ClassInfo* type) { return self.GetRawObject(type); })
      .Method(
          "Instantiate", [](Loader& self, Handle<Transform> parent) { return self.Instantiate(parent); },
          Defaults(nullptr))
      .Method("IsDownloading", &Loader::IsDownloading)
      .Method("GetTotalBytes", &Loader::GetTotalBytes)
      .Method("GetDownloadTotalBytesSize", &Loader::GetDownloadTotalBytesSize)
      .Method("GetDownloadReceivedBytesSize", &Loader::GetDownloadReceivedBytesSize)
      .Method("GetNeedDownloadFileCount", &Loader::GetNeedDownloadFileCount)
      .Method("GetDownloadReceivedFileCount", &Loader::GetDownloadReceivedFileCount)
      .Method("GetCurDownloadFile", &Loader::GetCurDownloadFile)
      .Method("GetSecondByte", &Loader::GetSecondByte)
      .Method("GetDownLoaderInfo", &Loader::GetDownLoaderInfo)
      .Method("GetDownLoaderSizeInfo", &Loader::GetDownLoaderSizeInfo);
}

}  // namespace waystone
