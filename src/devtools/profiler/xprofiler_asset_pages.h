#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/cache/asset_cache.h"
#include "devtools/profiler/xprofiler_list_page.h"

namespace waystone {

class XAssetBundle;

/// The asset cache page: the cached raw assets and the registered instances, each sorted by its head.
/// Rows hold the cache's records weakly and copy the keys they sort by, so a refresh sorts once over
/// plain values; a row whose object has died keeps the texts it showed.
class XProfilerAssetCachePage final : public XProfilerListPage {
 public:
  struct RawRow {
    std::string name;
    std::weak_ptr<AssetCache::RawObjectInfo> info;
    int referenceCount = 0;
    /// The text of the current sort column, as DescendingText orders it; empty when it sorts by count.
    std::string key;
  };
  struct InstanceRow {
    int instanceId = 0;
    Handle<Object> instance;
    /// Ordinal; empty for an instance that has died.
    std::string name;
    bool alive = false;
  };

  void Refresh() override;
  void RawObjectRenderer(XListView::Item item);
  void OnInstanceObjectRenderer(XListView::Item item);
  bool OnSortRawObject(const RawRow& x, const RawRow& y) const;
  bool OnSortInstanceObject(const InstanceRow& x, const InstanceRow& y) const;
  void InitHeadButtons();

  /// The sort key of a raw asset for the current column.
  std::string RawKey(const AssetCache::RawObjectInfo& info) const;
  /// The type text of a cached asset: its short class name, empty once it has died.
  static std::string TypeText(const AssetCache::RawObjectInfo& info);
  static std::string_view OwnerText(const AssetCache::RawObjectInfo& info);

  Handle<XListView> m_RawObjectList;
  Handle<XListView> m_InstanceObjectList;
  std::vector<RawRow> m_RawObjectListDatas;
  std::vector<InstanceRow> m_InstanceObjectListDatas;
  int m_RawObjectSortIdx = 0;
  int m_InstanceObjectSortIdx = 0;

 private:
  void OnStart() override;
  void CopyRawObjects();
  void CopyInstanceObjects();
  void WriteRawKey(const AssetCache::RawObjectInfo& info, std::string& key) const;
};

/// The asset bundle page: every loaded bundle with its reference counts and unload times.
class XProfilerAssetBundlePage final : public XProfilerListPage {
 public:
  struct BundleRow {
    std::string name;
    std::weak_ptr<XAssetBundle> bundle;
    std::string nameKey;
    int referenceCount = 0;
    int beginDestroyTime = 0;
  };

  void Refresh() override;
  void AssetBundleRenderer(XListView::Item item);
  bool OnSortAssetBundle(const BundleRow& x, const BundleRow& y) const;
  void InitHeadButtons();

  Handle<XListView> m_AssetBundleList;
  std::vector<BundleRow> m_AssetBundleListDatas;
  int m_AssetBundleSortIdx = 0;

 private:
  void OnStart() override;
};

}  // namespace waystone
