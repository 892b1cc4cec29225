#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/bundles/xasset_bundle.h"
#include "assets/loading/asset_loader.h"
#include "assets/loading/assignable_event.h"
#include "engine/content/scene_loader.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class AssetInternalLoader;
using LoadHandle = std::shared_ptr<AssetInternalLoader>;

/// The load of one asset or scene, shared by all who ask for that name while it is pending. It stays
/// safe to use after it is done. Main thread only.
///
///     const LoadHandle handle = AssetUtility::LoadAsset<Texture>("coin.png");
///     if (!handle) co_return;
///     co_await handle;
///     m_Coin = handle->GetRawObject<Texture>();  // empty after an error
///     ...
///     AssetUtility::DestroyAsset(m_Coin);
class AssetInternalLoader final : public AssetLoader,
                                  public std::enable_shared_from_this<AssetInternalLoader> {
 public:
  static constexpr std::string_view NonExist = "Non-existe";

  /// Without a type, any object.
  explicit AssetInternalLoader(std::string assetName, const ClassInfo* assetType = nullptr);
  static LoadHandle Get(const std::string& assetName, const ClassInfo* type = nullptr);

  void Update() override;
  bool IsDone() override;
  float GetProgress() override;
  std::string Error() const override { return m_Error; }
  const std::string& ToString() const { return m_AssetBundleName; }

  const std::string& assetName() const { return m_AssetName; }
  std::string GetAssetBundleName() const;
  const std::shared_ptr<XAssetBundle>& xAssetBundle() const { return m_XAssetBundle; }
  std::shared_ptr<AsyncOperation> asyncOperation() const { return m_AsyncOperation; }

  /// Takes no reference.
  Handle<Object> GetRawObject() const;
  // Each takes one reference, which AssetUtility::DestroyAsset gives back; also when it is no T.
  Handle<Object> GetRawObject(const ClassInfo* type);
  template <class T>
  Handle<T> GetRawObject() {
    return GetRawObject(nullptr).template As<T>();
  }
  /// A clone of a template; any other asset itself.
  Handle<Object> Instantiate(Handle<Transform> parent = nullptr);
  template <class T>
  Handle<T> Instantiate(Handle<Transform> parent = nullptr) {
    return Instantiate(parent).template As<T>();
  }
  /// Puts it in the cache without a reference.
  template <class T>
  Handle<T> GetRawObjectNotRef() {
    return CacheWithoutReference().template As<T>();
  }

  // For loading views. They cover the asset's bundle and all that it needs.
  bool IsDownloading();
  const std::vector<std::string>& downloadFiles();
  int GetNeedDownloadFileCount();
  int GetDownloadReceivedFileCount();
  int64_t GetTotalBytes();
  int64_t GetDownloadTotalBytesSize();
  /// Never decreases.
  int64_t GetDownloadReceivedBytesSize();
  int64_t GetSecondByte();
  std::string GetCurDownloadFile();
  std::string GetDownLoaderInfo() const;
  std::string GetDownLoaderSizeInfo() const;

  /// True from the moment its completion fires: a listener added now is never called.
  bool isCompleting() const { return m_IsCompleting; }
  /// For the asset manager: fires both events for the last time, and clears them.
  void Complete();

 private:
  // What the manager's pass reads of every pending handle in every frame lies together at the front,
  // so that a pass over many handles touches few cache lines of each.
  bool m_ABLoading = false;
  bool m_IsDone = false;
  bool m_OperationNoted = false;
  bool m_IsCompleting = false;
  std::shared_ptr<ContentOperation> m_AsyncOperation;
  std::string m_Error;
  std::optional<std::vector<std::string>> m_DownloadFiles;
  std::shared_ptr<XAssetBundle> m_XAssetBundle;

 public:
  AssignableEvent<float> onProgress;
  AssignableEvent<const LoadHandle&> onComplete;

  bool IsEditor = false;
  bool isSceneLoad = false;
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
  bool isPreLoad = false;
  float startloadTime = 0;

 private:
  bool FinishFromCache();
  /// The bundle's record when it is loaded already: good until a bundle next settles or unloads.
  const std::shared_ptr<XAssetBundle>* RequestBundle();
  void LoadFromBundle();
  void NoteOperationDone();
  Handle<Object> CacheWithoutReference();

  std::string m_AssetName;
  std::string m_AssetBundleName;
  const ClassInfo* m_AssetType;
  /// What the load or the cache gave. Its bundle keeps it.
  Handle<Object> m_Asset;

  bool m_IsDownload = false;
  std::optional<int64_t> m_TotalByteSize;
  std::optional<int64_t> m_TotalDownloadByteSize;
  int64_t m_LastDownloadSize = 0;
  /// The real time at which it was made.
  double m_Stopwatch;
};

}  // namespace waystone
