/*
 * Hands out one shared handle for each asset key being loaded and drives the handles to their end,
 * frame by frame. LoadBundleAsset joins a pending handle or makes one that waits in
 * m_FrameAddLoader; UpdateLoading admits the waiting ones to m_AssetLoader and m_Driven, updates
 * them, completes those that are done and drops them. Around that, it answers questions about
 * bundles from the loading policy, so Initialize has to come first, and keeps load times for the
 * profiler.
 */
#include "assets/asset_manager.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"
#include "assets/download/asset_download_manager.h"
#include "assets/download/asset_file_thread_downloader.h"
#include "assets/loading/asset_services.h"
#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "engine/base/files.h"
#include "engine/base/recycling_allocator.h"

namespace waystone {
namespace {

constexpr size_t c_MaxProfilerInfos = 2000;

bool IsLogged(const XAssetBundle& record) {
  const auto& filter = AssetManager::UnLogFilter;
  return AssetManager::LogEnabled && (!filter || std::ranges::count(*filter, record.BundleName) > 0);
}

// Zero stands for a time not yet known, so a first report of 0 leaves the field open: 0, then 1.5,
// then 0.8 ends at 1.5.
void SetOnce(float& time, float seconds) {
  if (time <= 0) time = seconds;
}

}  // namespace

AssetManager& AssetManager::Instance() {
  if (!m_Instance) {
    SceneObject& object = AssetServiceObject();
    m_Instance = object.AddComponent<AssetManager>();
    object.AddComponent<AssetBundleManager>();
    AssetDownloadManager::Instance();
  }
  return *m_Instance;
}

void AssetManager::Initialize(std::shared_ptr<AssetLoaderOptions> options) {
  AssetLoaderOptions::s_Instance = std::move(options);
  AssetBundleManager::onLoadComplete.Add({this, &AssetManager::OnAssetBundleLoadComplete});
  AssetBundleManager::onUnLoadComplete.Add({this, &AssetManager::OnAssetBundleUnLoadComplete});
  ReadFileMd5Dict();
}

// Maps bundle names to file names from lines of the form bundle,file. A missing or empty list
// leaves the map as it was. Any other list replaces it whole, and of two accepted lines for one
// bundle the later wins.
void AssetManager::ReadFileMd5Dict() {
  const std::string path = AssetDefine::BuildinAssetPath() + "mixst.txt";
  const std::optional<std::string> text = TryReadFile(path);
  if (!text) return;
  if (text->empty())
    return XLogger::INFO_Format("AssetManager::ReadFileMd5Dict the list is empty path={0}", path);
  filemd5_Dict.clear();
  for (const std::string& line : Split(*text, '\n')) {
    const std::vector<std::string> pieces = Split(line, ',');
    if (pieces.size() < 2) continue;
    if (StaysInsideFolder(pieces[1])) {
      filemd5_Dict[pieces[0]] = pieces[1];
    } else {
      XLogger::INFO_Format("AssetManager::ReadFileMd5Dict refused the line \"{0}\" path={1}", line, path);
    }
  }
}

// May return the argument itself, so the result must not outlive the string passed in.
const std::string& AssetManager::BuildinFileOf(const std::string& bundle) const {
  const auto found = filemd5_Dict.find(bundle);
  return found == filemd5_Dict.end() ? bundle : found->second;
}

void AssetManager::OnAssetBundleLoadComplete(const XAssetBundle& record) {
  if (!IsLogged(record)) return;
  XLogger::DEBUG_Format("<color=#7CCEFFFF>AssetManager::OnAssetBundleLoadComplete : {0}</color>",
                        record.BundleName);
}

void AssetManager::OnAssetBundleUnLoadComplete(const XAssetBundle& record) {
  ++unloadBundleCount;
  if (!IsLogged(record)) return;
  XLogger::DEBUG_Format("<color=#FF7CEBFF>AssetManager::OnAssetBundleUnLoadComplete : {0}</color>",
                        record.BundleName);
}

// Returns null, with an error logged, for an empty name or one that the policy resolves to
// nothing. Two requests that resolve to one key share a handle while it is pending, and the type
// of the first stands.
LoadHandle AssetManager::LoadBundleAsset(const std::string& assetName, const ClassInfo* type) {
  if (assetName.empty()) {
    Log::Error(Format("AssetManager::LoadBundleAsset is IsNullOrEmpty assetName={0}", assetName));
    return nullptr;
  }
  RecordAsset(assetName);
  const std::string key = GetAssetPathAlName(assetName);
  if (key.empty()) {
    Log::Error(Format("AssetManager::LoadBundleAsset is IsNullOrEmpty 资源不存在 assetName={0} type={1}",
                      assetName, type ? type->name : ""));
    return nullptr;
  }
  LoadHandle* pending = FindMade(key);
  if (!pending) pending = m_AssetLoader.Find(key);
  if (pending) {
    (*pending)->isPreLoad = false;
    return *pending;
  }
  if (IsEditorLoad(assetName)) {
    Log::Error(Format("不在编辑器模式使用了编辑器加载  assetPath={0}", key));
    return nullptr;
  }
  auto handle =
      std::allocate_shared<AssetInternalLoader>(RecyclingAllocator<AssetInternalLoader>(), key, type);
  AddMade(handle);
  return handle;
}

// The pointer leads into m_FrameAddLoader, so it holds only until the next AddMade or
// AdmitNewHandles.
LoadHandle* AssetManager::FindMade(const std::string& key) {
  const auto found = m_FrameAddIndex.find(key);
  return found == m_FrameAddIndex.end() ? nullptr : &m_FrameAddLoader[found->second];
}

void AssetManager::AddMade(LoadHandle handle) {
  // The index keeps this view as its key. Moving the handle moves only the pointer, so the
  // characters stay in place for as long as the loader lives.
  const std::string_view name = handle->assetName();
  if (m_SpareMadeNodes.empty()) {
    m_FrameAddIndex.emplace(name, m_FrameAddLoader.size());
  } else {
    // A spare node is refilled, which saves allocating one. Its position is the size before the
    // push below: with two handles waiting, the third gets 2. The insert takes the node out of
    // `node`, and only then is the empty slot popped.
    MadeIndex::node_type& node = m_SpareMadeNodes.back();
    node.key() = name;
    node.mapped() = m_FrameAddLoader.size();
    m_FrameAddIndex.insert(std::move(node));
    m_SpareMadeNodes.pop_back();
  }
  m_FrameAddLoader.push_back(std::move(handle));
}

void AssetManager::UpdateLoading() {
  if (isUnloadUnusedAssetsing) return;
  // Admission comes first, so a load asked for since the last pass gets its first update in this
  // one. Loads that a listener asks for during the walk go to m_FrameAddLoader and leave m_Driven
  // unchanged.
  AdmitNewHandles();
  for (AssetInternalLoader* handle : m_Driven) {
    Guarded([&] {
      if (Drive(*handle)) m_TempList.push_back(handle->shared_from_this());
    });
  }
  // Completion waits until the walk is over. m_TempList still owns each handle after the table
  // lets it go, so the bare pointers in m_Driven stay valid until ForgetCompleted takes them out.
  for (const LoadHandle& handle : m_TempList) {
    handle->Complete();
    m_AssetLoader.Remove(handle->assetName());
  }
  ForgetCompleted();
}

void AssetManager::ForgetCompleted() {
  if (m_TempList.empty()) return;
  size_t completed = 0;
  // Both lists are in the same order, so one counter is enough: with A B C D driven and B D
  // completed, B raises it to 1, C is compared with D and stays, D goes, and A C remain. The
  // counter is captured by reference because the algorithm may copy the predicate.
  std::erase_if(m_Driven, [&](const AssetInternalLoader* handle) {
    const bool isCompleted = completed < m_TempList.size() && m_TempList[completed].get() == handle;
    completed += isCompleted;
    return isCompleted;
  });
  m_TempList.clear();
}

void AssetManager::AdmitNewHandles() {
  if (m_FrameAddLoader.empty()) return;
  for (LoadHandle& handle : m_FrameAddLoader) {
    // Taken before the move below empties `handle`. The key needs no copy: it belongs to the
    // loader, which the move leaves in place.
    m_Driven.push_back(handle.get());
    const std::string& key = handle->assetName();
    m_AssetLoader.Add(key, std::move(handle));
  }
  m_FrameAddLoader.clear();
  // Taken out by position, the nodes need no hashing; they wait for the next names.
  while (!m_FrameAddIndex.empty())
    m_SpareMadeNodes.push_back(m_FrameAddIndex.extract(m_FrameAddIndex.begin()));
}

bool AssetManager::Drive(AssetInternalLoader& handle) {
  handle.Update();
  // One that has failed once is not called again in every later pass.
  if (handle.onProgress.count() > 0) handle.onProgress.InvokeDroppingFailures(handle.GetProgress());
  if (!handle.IsDone()) return false;
  // Warns only when nothing else explains the missing bundle: neither an editor load nor an error
  // of the handle's own.
  if (!handle.xAssetBundle() && !handle.IsEditor && handle.Error().empty()) {
    Log::Warning(Format("key={0} m_XAssetBundle is null loader={1}", handle.assetName(), handle));
  }
  return true;
}

Handle<Object> AssetManager::GetCacheObject(const std::string& assetsName) const {
  return AssetCache::ContainsRawObject(assetsName) ? AssetCache::GetCacheRawObject(assetsName) : nullptr;
}

// The name is taken by value because a coroutine keeps its parameters in its own frame, where a
// reference could outlive the caller's string.
Routine AssetManager::UnloadScene(std::string assetName) {
  const std::string bundle = Instance().GetAssetBundleName(assetName);
  AssetBundleManager::Instance()->UnloadScene(bundle);
  co_await UnloadUnusedAssetsRoutine();
}

Routine AssetManager::UnloadUnusedAssetsRoutine() { co_await NextFrame(); }

std::string AssetManager::GetAssetBundleHash(const std::string& bundle) const {
  std::string digits;
  for (const uint8_t byte : policy().GetAssetBundleHash(bundle)) digits += ToText(byte, "x2");
  return digits;
}

std::string AssetManager::GetAssetDownloadSavePath(const std::string& path) const {
  return policy().GetAssetDownloadSavePath(path);
}

std::vector<std::string> AssetManager::GetAssetBundleDependence(const std::string& bundle) const {
  return policy().GetAssetBundleDependence(bundle);
}

int AssetManager::GetAssetBundleSizeName(const std::string& assetName) const {
  const std::string bundle = GetAssetBundleName(assetName);
  return bundle.empty() ? 0 : GetAssetBundleSize(bundle);
}

bool AssetManager::IsNeedDownloadAssetBundle(const std::string& bundle) const {
  return !FileExists(GetAssetDownloadSavePath(bundle)) && !policy().GetAssetBundleIsBuildin(bundle);
}

std::vector<std::string> AssetManager::GetNeedDownloadAssetBundle(const std::string& bundle) const {
  if (bundle.empty()) return {};
  std::vector<std::string> bundles = GetAssetBundleDependence(bundle);
  bundles.insert(bundles.begin(), bundle);
  std::erase_if(bundles, [this](const std::string& each) { return !IsNeedDownloadAssetBundle(each); });
  return bundles;
}

std::vector<std::string> AssetManager::GetNeedDownloadAssetBundleByAssetName(
    const std::string& assetName) const {
  return assetName.empty() ? std::vector<std::string>()
                           : GetNeedDownloadAssetBundle(GetAssetBundleName(assetName));
}

std::shared_ptr<AssetBundleDownloader> AssetManager::DownloadBundle(const std::string& bundle,
                                                                    int priority) const {
  const std::string md5 = GetAssetBundleMd5(bundle);
  return AssetBundleDownloader::GetAssetBundle(bundle, "", md5, md5, 0, priority);
}

AssetManager::AssetLoadProfilerInfo& AssetManager::GetProfilerInfo(const std::string& assetName) {
  ProfilerInfos& infos = m_AssetLoaderProfilerInfos;
  // Tested before the insertion, so the table can reach 2001 entries; the next new name then
  // empties it and starts again at one. A known name never clears it, which keeps its times.
  if (infos.size() > c_MaxProfilerInfos && !infos.contains(assetName)) infos.clear();
  const auto [info, isNew] = infos.try_emplace(assetName);
  if (isNew) info->second.assetName = assetName;
  return info->second;
}

void AssetManager::RecordLoadTime(const std::string& assetName, float seconds, const std::string& bundle) {
  AssetLoadProfilerInfo& info = GetProfilerInfo(assetName);
  RecordTimes(info, seconds, AssetBundleManager::Instance()->GetAssetBundleLoadInfo(bundle));
}

void AssetManager::RecordLoadTime(const std::string& assetName, float seconds, const XAssetBundle& record) {
  AssetLoadProfilerInfo& info = GetProfilerInfo(assetName);
  RecordTimes(info, seconds, AssetBundleManager::Instance()->GetAssetBundleLoadInfo(record));
}

void AssetManager::RecordTimes(AssetLoadProfilerInfo& info, float seconds,
                               const AssetBundleLoadInfo& bundleInfo) {
  SetOnce(info.loadTime, seconds);
  SetOnce(info.abloadTime, bundleInfo.loadTime);
  SetOnce(info.downloadTime, bundleInfo.downloadTime);
}

}  // namespace waystone
