/*
 * Checks the stored lists of bundles and assets after loading and builds the two tables by which
 * names are found. Bundles come first, including the search for cycles, then the assets that refer
 * to them. Since every id is checked at that stage, the lookups index the lists without checking
 * again. Before saving, the table of assets is written back into its two lists, which are empty in
 * between.
 */
#include "assets/policy/xasset_manifest.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/base/files.h"

namespace waystone {

void XAssetManifest::OnAfterDeserialize() {
  IndexBundles();
  IndexAssets();
}

// Valid ids run from 0 to the count less one: with three bundles, 2 passes and 3 throws. The
// second argument only names the culprit in the message.
void XAssetManifest::CheckId(int id, const std::string& user) const {
  if (id < 0 || id >= Count(m_AssetBundleNames))
    throw Error("{0} names the bundle {1}, which is not listed", user, id);
}

void XAssetManifest::IndexBundles() {
  // One id indexes both lists, so they must have the same length before any info is read.
  if (m_AssetBundleInfos.size() != m_AssetBundleNames.size()) {
    throw Error("{0} bundle names but {1} infos", m_AssetBundleNames.size(), m_AssetBundleInfos.size());
  }
  m_AssetBundleOrmName.clear();
  m_AssetBundleOrmName.reserve(m_AssetBundleNames.size());
  for (int id = 0; id < Count(m_AssetBundleNames); ++id) {
    const std::string& name = m_AssetBundleNames[id];
    // The loading policies append names to folders, where one such as "../x" would climb out.
    if (!StaysInsideFolder(name)) throw Error("the bundle name \"{0}\" leaves the resource folder", name);
    if (!m_AssetBundleOrmName.TryAdd(name, id)) throw Error("the bundle {0} is listed twice", name);
    // Starting with the bundle's own id lets one test catch both errors: for bundle 4, the list
    // {2, 4} fails at 4 and {2, 2} at the second 2.
    std::set<int> seen{id};
    for (const int dependency : m_AssetBundleInfos[id].m_AssetBundleDependencies) {
      CheckId(dependency, name);
      if (!seen.insert(dependency).second) throw Error("{0} needs itself, or one bundle twice", name);
    }
  }
  // Must follow the loop, because the walk uses the dependency ids as indices unchecked.
  RefuseCycles();
}

// A loader waits for the bundles that its bundle needs; round a cycle it would wait for ever. The walk
// keeps its own stack, as a long chain of bundles would exhaust the thread's.
void XAssetManifest::RefuseCycles() const {
  // OnPath marks the bundles on the current stack, Done those whose dependencies have all been
  // followed without meeting a cycle.
  enum class Mark : uint8_t { Unseen, OnPath, Done };
  std::vector<Mark> marks(m_AssetBundleNames.size(), Mark::Unseen);
  std::vector<PathStep> path;
  for (int start = 0; start < Count(m_AssetBundleNames); ++start) {
    // Reached from an earlier start, so it need not be walked again.
    if (marks[start] != Mark::Unseen) continue;
    marks[start] = Mark::OnPath;
    path.push_back({start});
    while (!path.empty()) {
      PathStep& step = path.back();
      const std::vector<int>& needs = m_AssetBundleInfos[step.id].m_AssetBundleDependencies;
      if (step.next == needs.size()) {
        marks[step.id] = Mark::Done;
        path.pop_back();
        continue;
      }
      // The step moves on before the push below, which may reallocate the stack and leave the
      // reference dangling.
      const int dependency = needs[step.next++];
      // Meeting a bundle that is still on the stack closes a cycle. With 0 needing 1, 1 needing 2
      // and 2 needing 0, the stack holds 0, 1, 2 when 0 turns up again. A Done bundle is harmless:
      // two bundles may share a dependency.
      if (marks[dependency] == Mark::OnPath) ThrowCycle(path, dependency);
      if (marks[dependency] == Mark::Unseen) {
        marks[dependency] = Mark::OnPath;
        path.push_back({dependency});
      }
    }
  }
}

void XAssetManifest::ThrowCycle(std::span<const PathStep> path, int again) const {
  std::string cycle;
  // Starts at the repeated bundle and skips those that merely led to it: for the stack A, B, C and
  // a return to B the text is "B -> C -> B".
  for (auto each = std::ranges::find(path, again, &PathStep::id); each != path.end(); ++each)
    cycle += m_AssetBundleNames[each->id] + " -> ";
  throw Error("the bundles need each other: {0}{1}", cycle, m_AssetBundleNames[again]);
}

void XAssetManifest::IndexAssets() {
  // Takes the lists out of the members, so the names are not kept twice once the table is built.
  // Running this again without OnBeforeSerialize in between would give an empty table.
  const std::vector<std::string> names = std::exchange(m_AssetRomKeySer, {});
  const std::vector<int> ids = std::exchange(m_AssetRomIndexSer, {});
  // The lists pair up entry by entry; what the longer one has beyond the other is left out.
  const size_t paired = std::min(names.size(), ids.size());
  m_AssetsOrmBundles.clear();
  m_AssetsOrmBundles.reserve(paired);
  for (size_t i = 0; i < paired; ++i) {
    // GetAssetBundleNameAtAssetName relies on this check when it indexes with the stored id.
    CheckId(ids[i], names[i]);
    if (!m_AssetsOrmBundles.TryAdd(names[i], ids[i])) throw Error("the asset {0} is listed twice", names[i]);
  }
}

void XAssetManifest::OnBeforeSerialize() {
  // Clearing first keeps repeated saves from piling up entries.
  m_AssetRomKeySer.clear();
  m_AssetRomIndexSer.clear();
  for (const auto& [name, id] : m_AssetsOrmBundles) {
    m_AssetRomKeySer.emplace_back(name);
    m_AssetRomIndexSer.push_back(id);
  }
}

std::string XAssetManifest::GetAssetBundleNameAtAssetName(const std::string& assetName) const {
  const int* id = m_AssetsOrmBundles.Find(assetName);
  return id ? m_AssetBundleNames[*id] : "";
}

int XAssetManifest::GetAssetBundleIdxAlName(const std::string& bundleName) const {
  const int* id = m_AssetBundleOrmName.Find(bundleName);
  return id ? *id : -1;
}

std::vector<int> XAssetManifest::GetAssetBundleIdxAlName(std::span<const std::string> bundleNames) const {
  std::vector<int> ids;
  // An unknown name yields -1 in its place, so the results line up with the names given.
  for (const std::string& name : bundleNames) ids.push_back(GetAssetBundleIdxAlName(name));
  return ids;
}

std::optional<std::string> XAssetManifest::GetAssetNameAtIdx(int idx) const {
  // The index is that of a bundle, and it may come from any caller, hence the range check.
  if (idx < 0 || idx >= Count(m_AssetBundleNames)) return std::nullopt;
  return m_AssetBundleNames[idx];
}

std::vector<std::optional<std::string>> XAssetManifest::GetAssetNameAtIdx(std::span<const int> idxs) const {
  std::vector<std::optional<std::string>> names;
  for (const int id : idxs) names.push_back(GetAssetNameAtIdx(id));
  return names;
}

std::vector<std::string> XAssetManifest::GetAllDependencies(const std::string& bundleName) const {
  std::vector<std::string> names;
  if (const int id = GetAssetBundleIdxAlName(bundleName); id >= 0) {
    // Reads the stored list only; it already holds the indirect dependencies, so nothing is
    // followed further. An unlisted bundle gives the same empty result as one that needs nothing.
    for (const int each : m_AssetBundleInfos[id].m_AssetBundleDependencies)
      names.push_back(m_AssetBundleNames[each]);
  }
  return names;
}

uint32_t XAssetManifest::GetAssetBundleCrc(const std::string& bundleName) const {
  const int id = GetAssetBundleIdxAlName(bundleName);
  return id < 0 ? 0 : m_AssetBundleInfos[id].m_AssetBundleCrc;
}

}  // namespace waystone
