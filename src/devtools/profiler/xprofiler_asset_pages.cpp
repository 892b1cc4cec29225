#include "devtools/profiler/xprofiler_asset_pages.h"

#include <algorithm>

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/xasset_bundle.h"
#include "engine/base/format.h"

namespace waystone {

namespace {

constexpr std::string_view c_MainListPath = "Horizontal Layout/ListView";
constexpr std::string_view c_SecondListPath = "Horizontal Layout/ListView_2";
constexpr std::array<std::string_view, 4> c_RawHeads{"Button_name", "Button_num", "Button_type",
                                                     "Button_owner"};
constexpr std::array<std::string_view, 2> c_InstanceHeads{"Button_name", "Button_id"};
constexpr std::array<std::string_view, 3> c_BundleHeads{"Button_name", "Button_num", "Button_time"};

}  // namespace

std::string XProfilerAssetCachePage::TypeText(const AssetCache::RawObjectInfo& info) {
  return info.m_Object ? info.m_Object->type().name : std::string();
}

std::string_view XProfilerAssetCachePage::OwnerText(const AssetCache::RawObjectInfo& info) {
  return info.m_Owner ? "AssetBundle" : "Local";
}

void XProfilerAssetCachePage::OnStart() {
  m_RawObjectList = FindList(c_MainListPath, {this, &XProfilerAssetCachePage::RawObjectRenderer});
  m_InstanceObjectList =
      FindList(c_SecondListPath, {this, &XProfilerAssetCachePage::OnInstanceObjectRenderer});
  InitHeadButtons();
  Refresh();
}

void XProfilerAssetCachePage::InitHeadButtons() {
  InitHeads(c_MainListPath, c_RawHeads, [this](int i) {
    m_RawObjectSortIdx = i;
    Refresh();
  });
  InitHeads(c_SecondListPath, c_InstanceHeads, [this](int i) {
    m_InstanceObjectSortIdx = i;
    Refresh();
  });
}

// The rows are written over those of the last refresh, so that their texts keep their memory.
void XProfilerAssetCachePage::Refresh() {
  CopyRawObjects();
  CopyInstanceObjects();
  std::ranges::sort(m_RawObjectListDatas,
                    [this](const RawRow& x, const RawRow& y) { return OnSortRawObject(x, y); });
  std::ranges::sort(m_InstanceObjectListDatas, [this](const InstanceRow& x, const InstanceRow& y) {
    return OnSortInstanceObject(x, y);
  });
  Rebind(m_RawObjectList, m_RawObjectListDatas.size());
  Rebind(m_InstanceObjectList, m_InstanceObjectListDatas.size());
}

void XProfilerAssetCachePage::CopyRawObjects() {
  m_RawObjectListDatas.resize(AssetCache::AllRawObjectNameMap.size());
  auto row = m_RawObjectListDatas.begin();
  for (const auto& [name, info] : AssetCache::AllRawObjectNameMap) {
    row->name = name;
    row->info = info;
    row->referenceCount = info->m_ReferenceCount;
    WriteRawKey(*info, row->key);
    ++row;
  }
}

void XProfilerAssetCachePage::CopyInstanceObjects() {
  m_InstanceObjectListDatas.resize(AssetCache::AllInstanceObjectMap.size());
  auto row = m_InstanceObjectListDatas.begin();
  for (const auto& [id, info] : AssetCache::AllInstanceObjectMap) {
    const Object* instance = info.m_InstanceObject.Get();
    row->instanceId = id;
    row->instance = info.m_InstanceObject;
    row->alive = instance != nullptr;
    if (instance) {
      row->name = instance->name();
    } else {
      row->name.clear();
    }
    ++row;
  }
}

std::string XProfilerAssetCachePage::RawKey(const AssetCache::RawObjectInfo& info) const {
  std::string key;
  WriteRawKey(info, key);
  return key;
}

// Only the chosen column's text is made into a key: a refresh sorts by one column.
void XProfilerAssetCachePage::WriteRawKey(const AssetCache::RawObjectInfo& info, std::string& key) const {
  switch (m_RawObjectSortIdx) {
    case 1:
      key.clear();
      return;
    case 2:
      DescendingText::WriteKey(TypeText(info), key);
      return;
    case 3:
      DescendingText::WriteKey(OwnerText(info), key);
      return;
    default:
      DescendingText::WriteKey(info.m_AssetName, key);
  }
}

bool XProfilerAssetCachePage::OnSortRawObject(const RawRow& x, const RawRow& y) const {
  if (m_RawObjectSortIdx == 1) return x.referenceCount > y.referenceCount;
  return DescendingText()(x.key, y.key);
}

// Dead instances go last, so that the order stays strict and weak with them in it.
bool XProfilerAssetCachePage::OnSortInstanceObject(const InstanceRow& x, const InstanceRow& y) const {
  if (x.alive != y.alive) return x.alive;
  if (!x.alive) return false;
  if (m_InstanceObjectSortIdx == 1) return x.instanceId > y.instanceId;
  return x.name > y.name;
}

void XProfilerAssetCachePage::RawObjectRenderer(XListView::Item item) {
  const RawRow* row = RowAt(m_RawObjectListDatas, item);
  if (!row) return;
  const std::shared_ptr<AssetCache::RawObjectInfo> info = row->info.lock();
  SetRowText(item, "Text_name", info ? info->m_AssetName : row->name);
  SetRowText(item, "Text_num", std::to_string(info ? info->m_ReferenceCount : row->referenceCount));
  SetRowText(item, "Text_type", info ? TypeText(*info) : std::string());
  SetRowText(item, "Text_owner", std::string(info ? OwnerText(*info) : ""));
  OnRowToggle(item, {this, [](bool) {}});
}

void XProfilerAssetCachePage::OnInstanceObjectRenderer(XListView::Item item) {
  const InstanceRow* row = RowAt(m_InstanceObjectListDatas, item);
  if (!row) return;
  OnRowToggle(item, {this, [](bool) {}});
  if (!row->instance) return;
  SetRowText(item, "Text_name", row->instance->name());
  SetRowText(item, "Text_id", std::to_string(row->instanceId));
}

void XProfilerAssetBundlePage::OnStart() {
  m_AssetBundleList = FindList(c_MainListPath, {this, &XProfilerAssetBundlePage::AssetBundleRenderer});
  InitHeadButtons();
  Refresh();
}

void XProfilerAssetBundlePage::InitHeadButtons() {
  InitHeads(c_MainListPath, c_BundleHeads, [this](int i) {
    m_AssetBundleSortIdx = i;
    Refresh();
  });
}

// The record's own count stays 1: the manager keeps the count of a bundle's users.
void XProfilerAssetBundlePage::Refresh() {
  const Handle<AssetBundleManager> manager = AssetBundleManager::Instance();
  if (!manager) return;
  m_AssetBundleListDatas.clear();
  for (const auto& [name, bundle] : manager->XAssetBundleMap()) {
    if (!bundle) continue;
    m_AssetBundleListDatas.push_back({name, bundle, DescendingText::Key(bundle->BundleName),
                                      manager->GetReferenceCount(name), bundle->BeginDestoryTime});
  }
  std::ranges::sort(m_AssetBundleListDatas,
                    [this](const BundleRow& x, const BundleRow& y) { return OnSortAssetBundle(x, y); });
  Rebind(m_AssetBundleList, m_AssetBundleListDatas.size());
}

bool XProfilerAssetBundlePage::OnSortAssetBundle(const BundleRow& x, const BundleRow& y) const {
  switch (m_AssetBundleSortIdx) {
    case 1:
      return x.referenceCount > y.referenceCount;
    case 2:
      return x.beginDestroyTime > y.beginDestroyTime;
    default:
      return DescendingText()(x.nameKey, y.nameKey);
  }
}

void XProfilerAssetBundlePage::AssetBundleRenderer(XListView::Item item) {
  const BundleRow* row = RowAt(m_AssetBundleListDatas, item);
  if (!row) return;
  const std::shared_ptr<XAssetBundle> bundle = row->bundle.lock();
  const Handle<AssetBundleManager> manager = AssetBundleManager::Instance();
  SetRowText(item, "Text_name", bundle ? bundle->BundleName : row->name);
  if (!bundle || !manager) return;
  SetRowText(item, "Text_num",
             Format("{0} / {1}", manager->GetReferenceCount(row->name), bundle->RawReferenceCount));
  SetRowText(item, "Text_time", Format("{0} / {1}", bundle->BeginDestoryTime, bundle->DestoryTime));
}

}  // namespace waystone
