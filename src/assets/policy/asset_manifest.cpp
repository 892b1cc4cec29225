/*
 * Converts between the list of entries that is stored and the table that lookups use.
 */
#include "assets/policy/asset_manifest.h"

namespace waystone {

void AssetManifest::OnAfterDeserialize() {
  m_Paths.clear();
  // TryAdd keeps the entry already there, so with {a, x} and then {a, y} the path of a is x.
  for (const AssetInfo& info : m_AssetList) m_Paths.TryAdd(info.m_AssetName, info.m_AssetPath);
}

void AssetManifest::OnBeforeSerialize() {
  // Without this, a second save would append every entry again.
  m_AssetList.clear();
  for (const auto& [name, path] : m_Paths) m_AssetList.push_back({name, path});
}

std::string AssetManifest::GetAssetPath(const std::string& assetName) const {
  const std::string* path = m_Paths.Find(assetName);
  return path ? *path : "";
}

void AssetManifest::Clear() {
  m_AssetList.clear();
  m_Paths.clear();
}

}  // namespace waystone
