/*
 * Joins the asset cache and the bundle manager into one snapshot, writes it as JSON and reads it
 * back. Each cached asset gets one shared record, to which both the list of all assets and its
 * bundle's list point. The file keeps that sharing by giving a bundle's assets as indexes into the
 * list of all, so both writing and reading deal with the assets first. Plain fields go through
 * WriteRecord and ReadRecord, while object handles and asset lists are converted here.
 */
#include "assets/diagnostics/asset_profiler_detail.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/cache/asset_cache.h"
#include "engine/base/files.h"
#include "engine/content/json_keys.h"

namespace waystone {
namespace {

using BundleInfo = AssetProfilerDetail::XAssetBundleInfo;
using RawInfo = AssetProfilerDetail::XRawObjectInfo;
using RawInfos = AssetProfilerDetail::RawInfos;

BundleInfo InfoOf(const XAssetBundle& record, const AssetBundleManager& manager) {
  const auto parents = manager.loadReverseRefMap().find(record.BundleName);
  // Leaves rawObjects empty for the caller to fill. The initializers must stay in the order in
  // which the struct declares its members.
  return {.bundleName = record.BundleName,
          .referenceCount = record.ReferenceCount,
          .newReferenceCount = manager.GetReferenceCount(record.BundleName),
          .rawReferenceCount = record.RawReferenceCount,
          .destoryTime = record.DestoryTime,
          .beginDestoryTime = record.BeginDestoryTime,
          .doneFrame = record.LoadDoneFrame,
          .rootLoad = manager.loadRootBundleNames().contains(record.BundleName),
          .parentNum = parents == manager.loadReverseRefMap().end() ? 0 : Count(parents->second)};
}

Json NameOf(const Handle<Object>& object) { return object ? Json(object->name()) : Json(); }

Json WriteRaw(const RawInfo& raw) {
  Json json = WriteRecord(detail::Typed(raw));
  json["rawObject"] = NameOf(raw.rawObject);
  Json& instances = json["instanceObjects"];
  for (const Handle<Object>& instance : raw.instanceObjects) instances.push_back(NameOf(instance));
  return json;
}

std::shared_ptr<RawInfo> ReadRaw(const Json& json) {
  auto raw = std::make_shared<RawInfo>();
  ReadRecord(json, *raw);
  std::vector<std::string> instances;
  ReadKey(json, "instanceObjects", instances);
  // Appended, because ReadRecord may have filled the field already: a snapshot that was read and
  // then written again has its names there and no instance handles.
  raw->instanceObjectNames.insert(raw->instanceObjectNames.end(), instances.begin(), instances.end());
  return raw;
}

/// A bundle's assets are written as their places in the list of all.
BundleInfo ReadBundle(const Json& json, const RawInfos& all) {
  BundleInfo bundle;
  ReadRecord(json, bundle);
  std::vector<int> places;
  ReadKey(json, "rawObjects", places);
  for (const int place : places) bundle.rawObjects.push_back(At(all, place));
  return bundle;
}

}  // namespace

AssetProfilerDetail AssetProfilerDetail::CreateAssetProfilerDetail() {
  std::unordered_map<const AssetCache::RawObjectInfo*, std::vector<Handle<Object>>> instances;
  for (const auto& [id, instance] : AssetCache::AllInstanceObjectMap) {
    instances[instance.m_RawInfo.get()].push_back(instance.m_InstanceObject);
  }
  AssetProfilerDetail detail;
  std::unordered_map<const XAssetBundle*, RawInfos> owned;
  for (const auto& [object, raw] : AssetCache::AllRawObjectMap) {
    const auto info =
        std::make_shared<RawInfo>(raw->m_ReferenceCount, object, raw->m_AssetName, instances[raw.get()]);
    detail.p_XRawObjectInfos.push_back(info);
    // Assets of no bundle gather under the null key, which no bundle's record matches, so they
    // show in the overall list alone.
    owned[raw->m_Owner.get()].push_back(info);
  }
  // Without a manager the assets are still listed, with no bundles.
  if (const Handle<AssetBundleManager> manager = AssetBundleManager::Instance()) {
    for (const auto& [name, record] : manager->XAssetBundleMap()) {
      detail.p_XAssetBundleInfos.emplace_back(InfoOf(*record, *manager)).rawObjects = owned[record.get()];
    }
  }
  return detail;
}

// Compares addresses, so rawInfo must be a record of this very snapshot; an equal copy is not
// found.
const BundleInfo* AssetProfilerDetail::FindXAssetBundleInfoByRawInfo(const RawInfo& rawInfo) const {
  for (const BundleInfo& bundle : p_XAssetBundleInfos) {
    if (std::ranges::any_of(bundle.rawObjects, [&](const auto& each) { return each.get() == &rawInfo; }))
      return &bundle;
  }
  return nullptr;
}

void AssetProfilerDetail::CSerialize(const std::filesystem::path& path) const {
  Json bundles = Json::array(), raws = Json::array();
  std::unordered_map<const RawInfo*, size_t> places;
  for (const auto& raw : p_XRawObjectInfos) {
    // The size before the push is the index that the asset is about to get, 0 for the first.
    places[raw.get()] = raws.size();
    raws.push_back(WriteRaw(*raw));
  }
  for (const BundleInfo& bundle : p_XAssetBundleInfos) {
    Json& owned = bundles.emplace_back(WriteRecord(detail::Typed(bundle)))["rawObjects"];
    // Throws when the bundle lists a record that is missing from p_XRawObjectInfos.
    for (const auto& raw : bundle.rawObjects) owned.push_back(places.at(raw.get()));
  }
  ReplaceFile(path, PrintJson({{"p_XAssetBundleInfos", bundles}, {"p_XRawObjectInfos", raws}}, true));
}

std::optional<AssetProfilerDetail> AssetProfilerDetail::Deserialize(const std::filesystem::path& path) {
  const Json json = ParseJson(ReadFile(path));
  std::vector<Json> bundles, raws;
  if (!ReadKey(json, "p_XAssetBundleInfos", bundles) || !ReadKey(json, "p_XRawObjectInfos", raws))
    return std::nullopt;
  AssetProfilerDetail detail;
  for (const Json& raw : raws) detail.p_XRawObjectInfos.push_back(ReadRaw(raw));
  for (const Json& bundle : bundles)
    detail.p_XAssetBundleInfos.push_back(ReadBundle(bundle, detail.p_XRawObjectInfos));
  return detail;
}

}  // namespace waystone
