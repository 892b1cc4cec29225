#pragma once

#include <string>
#include <vector>

#include "engine/base/slot_map.h"
#include "engine/content/importer.h"

namespace waystone {

/// An editor's map from asset names to the paths in its project.
class AssetManifest final : public DataAsset {
 public:
  struct AssetInfo {
    std::string m_AssetName;
    std::string m_AssetPath;
  };

  /// Of two entries with one name the first counts.
  void OnAfterDeserialize() override;
  void OnBeforeSerialize();

  /// Empty when it is not listed.
  std::string GetAssetPath(const std::string& assetName) const;
  bool ContainsAsset(const std::string& assetName) const { return m_Paths.contains(assetName); }
  void Clear();

  const std::vector<std::string>& MatchingFolder() const { return m_MatchingFolder; }
  const std::vector<std::string>& IgnoreFileType() const { return m_IgnoreFileType; }
  const std::vector<AssetInfo>& AssetList() const { return m_AssetList; }

  /// Where an editor keeps it; not set in the client.
  static inline std::string s_AssetManifestPath;

 private:
  template <class>
  friend struct Bindings;

  std::vector<std::string> m_MatchingFolder{"Assets"};
  std::vector<std::string> m_IgnoreFileType{"meta", "cs"};
  std::vector<AssetInfo> m_AssetList;
  SlotMap<std::string, std::string> m_Paths;
};

}  // namespace waystone
