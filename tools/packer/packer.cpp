/*
 * Writes a content plan out as a package: loose files, boot bundles, the code bundle and the asset
 * bundles, then the indexes that describe them. `Pack` checks the folders and runs one
 * `PackageWriter`, whose constructor reads the settings and the plan, so errors in either surface
 * before anything is written. `WriteListed` gathers digests, sizes and names in members that
 * `WriteIndexes` prints, which is why the bundles must come first. Bundles left from an earlier
 * run are removed last.
 */
#include "tools/packer/packer.h"

#include <nlohmann/json.hpp>

#include "assets/version/xassets_files.h"
#include "core/config/asset_define.h"
#include "core/lua/lua_loader.h"
#include "engine/base/checked.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/record.h"
#include "tools/packer/content_plan.h"
#include "tools/packer/pack_settings.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

/// Stands where the inner code bundle's signature would; the script loader puts that back.
constexpr std::string_view c_TempcodeMark = "TMPCODE";

std::vector<Archive::File> ReadFiles(std::span<const ContentPlan::File> planned) {
  std::vector<Archive::File> files;
  for (const ContentPlan::File& file : planned) files.push_back({file.entry, ReadFile(file.path)});
  return files;
}

std::string BundleOfOne(std::string name, std::string bytes) {
  return Archive::Write(std::array{Archive::File{{std::move(name)}, std::move(bytes)}});
}

/// An unchanged file keeps its date, for whatever copies the package onward.
void WriteIfChanged(const fs::path& path, std::string_view bytes) {
  // A missing file reads as no value, which differs from any bytes, so even an empty file gets
  // written.
  if (TryReadFile(path) != bytes) ReplaceFile(path, bytes);
}

class PackageWriter {
 public:
  PackageWriter(const fs::path& source, const fs::path& package)
      : m_Settings(PackSettings::Read(source)),
        m_Plan(ContentPlan::Of(source)),
        m_Package(package),
        m_Folder(package / c_PackedFolder) {}

  PackSummary Write() {
    // Read before `WriteIndexes` replaces this file; afterwards it would hold only the new names,
    // and nothing would count as stale.
    const std::string earlierNames = TryReadFile(m_Folder / "mixst.txt").value_or("");
    for (const auto& [relative, path] : m_Plan.loose) WriteIfChanged(m_Package / relative, ReadFile(path));
    for (const auto& [name, files] : m_Plan.boot)
      WriteIfChanged(m_Package / name, Archive::Write(ReadFiles(files)));
    if (!m_Plan.code.empty()) WriteCode();
    for (const auto& [name, bundle] : m_Plan.bundles) WriteBundle(name, bundle);
    WriteIndexes();
    RemoveStale(earlierNames);
    return m_Summary;
  }

 private:
  void WriteListed(const std::string& name, std::string_view bytes, int options) {
    if (bytes.size() > INT32_MAX) throw Error("{0} is too large for the file list", name);
    const Delivery delivery = m_Settings.DeliveryOf(name);
    WriteIfChanged(m_Folder / name, bytes);
    // The rules only add options. The code bundle passes `LAUNCHDOWNLOAD` itself and keeps it
    // whatever its delivery says.
    if (delivery.builtIn) options |= XAssetsFiles::BUILDING;
    if (delivery.launch) options |= XAssetsFiles::LAUNCHDOWNLOAD;
    m_Files.p_AllFiles.push_back({name, Md5::Of(bytes), Count(bytes), delivery.tag, delivery.priority,
                                  static_cast<XAssetsFiles::FileOptions>(options)});
    // Keeps the bundle from `RemoveStale` and puts it in the next list of names.
    m_Written.insert(name);
    ++m_Summary.bundles;
    m_Summary.bytes += std::ssize(bytes);
  }

  void WriteCode() {
    std::vector<Archive::File> outer, inner;
    for (Archive::File& file : ReadFiles(m_Plan.code)) {
      // With the prefix "game." the module "game.require.txt" goes inside and "main.txt" stays
      // outside. Module names are in lower case by now, so a prefix with a capital matches none of
      // them.
      const bool isInner = std::ranges::any_of(
          m_Settings.tempcode, [&](const std::string& prefix) { return file.name.starts_with(prefix); });
      // The loader looks for the records in the inner bundle when there is one.
      const bool isRecord = !m_Settings.tempcode.empty() && !file.name.ends_with(".txt");
      (isInner || isRecord ? inner : outer).push_back(std::move(file));
    }
    if (!inner.empty()) {
      // The mark overwrites exactly as many bytes as it is long, so the size of the inner archive
      // and the place of all that follows stay the same.
      outer.push_back({{Format("{0}.bytes", LuaLoader::c_Tempcode)},
                       Archive::Write(inner).replace(0, c_TempcodeMark.size(), c_TempcodeMark)});
    }
    WriteListed(std::string(LuaLoader::s_LuaAssetBundleName), Archive::Write(outer),
                XAssetsFiles::LUA | XAssetsFiles::LAUNCHDOWNLOAD);
  }

  void WriteBundle(const std::string& name, const ContentPlan::PlannedBundle& bundle) {
    std::vector<Archive::File> files = ReadFiles(bundle.files);
    files.insert(files.end(), bundle.made.begin(), bundle.made.end());
    const std::string bytes = Archive::Write(files);
    WriteListed(name, bytes, XAssetsFiles::NONE);
    // Taken from the same bytes that were written. `Manifest` looks up a sum for each bundle and
    // would throw if one were not there.
    m_Crcs[name] = Archive::CrcOfBundle(bytes);
  }

  // Describes the bundles by number. Numbers follow the sorted names, so bundles "a", "b" and "c"
  // are 0, 1 and 2, which are also their places in `names` and `infos`. `assetNames` and
  // `assetIds` run side by side: entry i of one belongs to entry i of the other.
  Json Manifest() {
    std::map<std::string_view, int> ids;
    // Numbered in a pass of its own, because a bundle may depend on one that sorts after it.
    for (const auto& [name, bundle] : m_Plan.bundles) ids.emplace(name, Count(ids));
    Json names = Json::array(), infos = Json::array(), assetNames = Json::array(), assetIds = Json::array();
    for (const auto& [name, bundle] : m_Plan.bundles) {
      Json dependencies = Json::array();
      for (const std::string& dependency : bundle.dependencies) dependencies.push_back(ids.at(dependency));
      names.push_back(name);
      infos.push_back({{"m_AssetBundleCrc", m_Crcs.at(name)}, {"m_AssetBundleDependencies", dependencies}});
      for (const ContentPlan::File& file : bundle.files) {
        // Settings files travel in the bundle but are not listed as assets.
        if (!file.isAsset()) continue;
        assetNames.push_back(file.entry.name);
        assetIds.push_back(ids.at(name));
      }
      for (const Archive::File& made : bundle.made) {
        assetNames.push_back(made.name);
        assetIds.push_back(ids.at(name));
      }
    }
    m_Summary.assets = Count(assetNames);
    return {{"XAssetManifest",
             {{"m_AssetBundleNames", names},
              {"m_AssetBundleInfos", infos},
              {"m_AssetRomKeySer", assetNames},
              {"m_AssetRomIndexSer", assetIds}}}};
  }

  // The version record goes last: a client that sees it finds all that it names.
  void WriteIndexes() {
    // The version record holds the digests of both bundles, so these are built first. The digests
    // cover the finished bundle bytes, not the JSON inside.
    const std::string manifest = BundleOfOne("xassetmanifest.asset", PrintJson(Manifest()));
    const std::string list = BundleOfOne("files.txt", ToJson(m_Files));
    const XVersionFile version{.p_DevVersion = {m_Settings.codeVersion, m_Settings.buildDate},
                               .p_ArtVersion = {m_Settings.artVersion, m_Settings.buildDate},
                               .p_files_md5 = Md5::Of(list),
                               .p_manifest_md5 = Md5::Of(manifest)};
    std::string names;
    // Each line holds the name twice, as "ui.asset,ui.asset"; `RemoveStale` reads the part before
    // the comma.
    for (const std::string& name : m_Written) names += Format("{0},{0}\n", name);
    WriteIfChanged(m_Folder / "mixst.txt", names);
    WriteIfChanged(m_Folder / AssetDefine::AssetManifestName, manifest);
    WriteIfChanged(m_Folder / "files", list);
    WriteIfChanged(m_Folder / "version.txt", ToJson(version, true) + "\n");
  }

  /// Only the bundles that an earlier run wrote: the folder may hold other things.
  void RemoveStale(std::string_view earlierNames) const {
    for (const std::string& line : Split(earlierNames, '\n')) {
      const std::string name = Split(line, ',').front();
      // The names come from a file on disk, so one that leads out of the folder is passed over.
      // Removing a file that is already gone does nothing.
      if (StaysInsideFolder(name) && !m_Written.contains(name)) fs::remove(m_Folder / name);
    }
  }

  PackSettings m_Settings;
  ContentPlan m_Plan;
  fs::path m_Package;
  fs::path m_Folder;
  XAssetsFiles m_Files;
  std::map<std::string, uint32_t> m_Crcs;
  std::set<std::string> m_Written;
  PackSummary m_Summary;
};

}  // namespace

PackSummary Pack(const fs::path& source, const fs::path& package) {
  const fs::path from = fs::weakly_canonical(fs::absolute(source));
  // Links and ".." are resolved on both sides first, so that two spellings of one folder compare
  // as equal.
  const fs::path below = fs::weakly_canonical(fs::absolute(package)).lexically_relative(from);
  // From "/work/content", the package "/work/out" is "../out" and is accepted; "/work/content/out"
  // is "out" and the folder itself is ".", and both are refused. Otherwise the next run would take
  // its own output for content.
  if (*below.begin() != "..") throw Error("{0} lies inside the content folder", package);
  return PackageWriter(from, package).Write();
}

}  // namespace waystone
