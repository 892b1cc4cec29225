#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/handle.h"

namespace waystone {

/// A snapshot of what the asset system holds: every loaded bundle, every cached asset and its
/// instances. It keeps nothing alive. Its file is JSON, in which an object is written as its name;
/// read back, the names of the instances are in `instanceObjectNames`. File errors reach the caller.
struct AssetProfilerDetail {
  struct XRawObjectInfo {
    int referenceCount = 0;
    Handle<Object> rawObject;
    std::string assetName;
    std::vector<Handle<Object>> instanceObjects;
    std::vector<std::string> instanceObjectNames;
  };
  using RawInfos = std::vector<std::shared_ptr<XRawObjectInfo>>;

  struct XAssetBundleInfo {
    std::string bundleName;
    int referenceCount = 0;
    /// The bundle manager's count.
    int newReferenceCount = 0;
    int rawReferenceCount = 0;
    int destoryTime = 0;
    int beginDestoryTime = 0;
    int doneFrame = 0;
    bool rootLoad = false;
    /// How many requested bundles need it.
    int parentNum = 0;
    RawInfos rawObjects;
  };

  static AssetProfilerDetail CreateAssetProfilerDetail();
  /// Null for an asset of no bundle.
  const XAssetBundleInfo* FindXAssetBundleInfoByRawInfo(const XRawObjectInfo& rawInfo) const;

  static void Serialize(const std::filesystem::path& path) { CreateAssetProfilerDetail().CSerialize(path); }
  void CSerialize(const std::filesystem::path& path) const;
  /// Nothing when the file holds some other record.
  static std::optional<AssetProfilerDetail> Deserialize(const std::filesystem::path& path);

  std::vector<XAssetBundleInfo> p_XAssetBundleInfos;
  RawInfos p_XRawObjectInfos;
};

}  // namespace waystone
