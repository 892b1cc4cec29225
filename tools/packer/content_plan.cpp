/*
 * Sorts the files of a content folder into bundles, code, boot screens and loose files, then
 * imports the assets to learn which bundles need each other. `Planner::Plan` places all files
 * first, because a reference is resolved through the complete map of asset names. Direct
 * dependencies come next and are then extended to the indirect ones. An error at any step throws,
 * so no partial plan comes out, and a planner serves once, since `Plan` moves its result away.
 */
#include "tools/packer/content_plan.h"

#include "engine/base/files.h"
#include "engine/content/bundle.h"
#include "engine/content/resources.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "tools/packer/pack_settings.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view c_ScriptFolder = "scripts";
constexpr std::string_view c_LooseFolder = "package";
constexpr std::string_view c_BootFolder = "boot";

/// A folder is a bundle, and so is each scene.
std::string BundleNameOf(const fs::path& relative) {
  // "levels/town.scene" goes to "levels/town.scene.asset", "levels/tree.tpl" to "levels.asset",
  // and a file at the root to "main.asset".
  if (ExtensionOf(relative.native()) == ".scene") return relative.native() + ".asset";
  return (relative.has_parent_path() ? relative.parent_path().native() : "main") + ".asset";
}

/// "game/Require.lua" is "game.require.txt"; what is no module keeps its file name.
std::string CodeNameOf(const fs::path& relative) {
  // The folders are dropped here, so two records with the same file name in different folders
  // clash in `Claim`.
  if (relative.extension() != ".lua") return relative.filename();
  return ToLower(Replace(StemOf(relative.native()), "/", ".")) + ".txt";
}

class Planner {
 public:
  explicit Planner(fs::path source) : m_Source(std::move(source)) {}

  ContentPlan Plan() {
    for (const fs::path& path : ListContentFiles(m_Source)) Place(path);
    RefuseStraySettings();
    FindReferences();
    // A reference within a bundle notes the bundle itself. That must go before the indirect pass,
    // where a bundle's own name means a circle.
    for (auto& [name, bundle] : m_Plan.bundles) bundle.dependencies.erase(name);
    for (auto& [name, files] : m_Plan.boot) FinishBootBundle(files);
    for (auto& [name, bundle] : m_Plan.bundles) AddIndirectDependencies(name, bundle);
    return std::move(m_Plan);
  }

 private:
  /// By the name in lower case.
  using Names = std::map<std::string, fs::path>;

  // Keys are in lower case, so "Tree.tpl" and "tree.tpl" clash even from different folders: assets
  // are looked up by bare name. The comma and the line break also separate the entries of the
  // written list of bundle names.
  void Claim(Names& names, const std::string& name, const fs::path& relative) const {
    if (relative.native().find_first_of("#,\n") != std::string::npos) {
      throw Error("{0}: a name cannot hold '#', ',' or a line break", relative);
    }
    const auto [owner, isNew] = names.try_emplace(ToLower(name), relative);
    if (!isNew) throw Error("{0}: the name {1} is taken by {2}", relative, name, owner->second);
  }

  void Place(const fs::path& path) {
    const fs::path relative = path.lexically_relative(m_Source);
    const fs::path top = relative.has_parent_path() ? *relative.begin() : "";
    if (top == c_LooseFolder) {
      m_Plan.loose.emplace(relative.lexically_relative(top), path);
    } else if (top == c_BootFolder) {
      // "boot/splash/logo.tpl" goes into the boot bundle "splash".
      m_Plan.boot[relative.parent_path().filename()].push_back({path, {path.filename()}});
    } else if (top == c_ScriptFolder) {
      const std::string name = CodeNameOf(relative.lexically_relative(top));
      Claim(m_CodeNames, name, relative);
      m_Plan.code.push_back({path, {name}});
    } else if (relative != PackSettings::c_FileName) {
      Claim(m_AssetNames, path.filename(), relative);
      m_Plan.bundles[BundleNameOf(relative)].files.push_back({path, {path.filename()}});
    }
  }

  void RefuseStraySettings() const {
    for (const auto& [name, relative] : m_AssetNames) {
      // Without the settings extension the path must name an existing file: settings for
      // "ui/a.png" need "ui/a.png" itself.
      if (ExtensionOf(name) == c_SettingsExtension && !FileExists(m_Source / StemOf(relative.native()))) {
        throw Error("{0}: the file that it belongs to is not beside it", relative);
      }
    }
  }

  /// Imports all assets as one bundle, and the code bundle's records as another.
  void FindReferences() {
    std::vector<fs::path> assets, records;
    for (const auto& [name, relative] : m_AssetNames) assets.push_back(m_Source / relative);
    // All assets are opened together, so that a reference from one folder to another can be found
    // during the import.
    WithBundleOf(std::move(assets), [&](Bundle& all) {
      for (auto& [name, bundle] : m_Plan.bundles) {
        for (ContentPlan::File& file : bundle.files) {
          if (file.isAsset()) NoteReferences(all, file, bundle);
        }
      }
    });
    // Lua modules are left out. The records are only checked, and the references found in them are
    // not kept.
    for (const ContentPlan::File& file : m_Plan.code) {
      if (file.path.extension() != ".lua") records.push_back(file.path);
    }
    WithBundleOf(std::move(records), [](Bundle& code) {
      for (const std::string& name : code.assetNames()) code.CheckFile(name);
    });
  }

  /// A boot screen takes its bundle's first asset, and has no other bundle to refer to.
  static void FinishBootBundle(std::vector<ContentPlan::File>& files) {
    // Brings the templates to the front, so that the first asset is a screen. The stable form
    // keeps the order among several templates.
    std::ranges::stable_partition(
        files, [](const ContentPlan::File& file) { return file.path.extension() == ".tpl"; });
    std::vector<fs::path> paths;
    for (const ContentPlan::File& file : files) paths.push_back(file.path);
    WithBundleOf(std::move(paths), [](Bundle& bundle) {
      for (const std::string& name : bundle.assetNames()) bundle.CheckFile(name);
    });
  }

  // The deleter unloads the bundle when `use` returns or throws, so the next one opened as
  // "content" does not meet the last.
  static void WithBundleOf(std::vector<fs::path> files, const auto& use) {
    const auto unload = [](Bundle* bundle) { bundle->Unload(true); };
    const std::unique_ptr<Bundle, decltype(unload)> bundle(
        &Bundle::Open("content", Archive::FromFiles(std::move(files))));
    use(*bundle);
  }

  // The baking callback runs inside `CheckFile`. It adds to `made` and to the asset names but not
  // to `bundle.files`, which the caller is walking.
  void NoteReferences(Bundle& all, ContentPlan::File& file, ContentPlan::PlannedBundle& bundle) {
    file.entry.references =
        all.CheckFile(file.entry.name, [&](Scene& scene) { BakeNavigation(scene, file, bundle); });
    for (const std::string& reference : file.entry.references) {
      if (const auto found = m_AssetNames.find(ToLower(reference)); found != m_AssetNames.end()) {
        bundle.dependencies.insert(BundleNameOf(found->second));
      } else if (!Resources::Read(reference)) {  // it was found in a bundle that this process has open
        throw Error("{0}: there is no asset named \"{1}\"", file.entry.name, reference);
      }
    }
  }

  /// A scene that marks ground gets its navigation mesh beside it.
  void BakeNavigation(Scene& scene, const ContentPlan::File& file, ContentPlan::PlannedBundle& bundle) {
    std::optional<std::string> mesh;
    try {
      mesh = NavMeshBuilder::BakeScene(scene);
    } catch (const Error& error) {
      throw Error("{0}: {1}", file.entry.name, error.what());
    }
    // No mesh means that the scene marks no ground.
    if (!mesh) return;
    const std::string name = Format("{0}.navmesh", StemOf(file.entry.name));
    // The mesh of "town.scene" claims "town.navmesh", so an asset that already has that name makes
    // the plan fail. The scene's path is passed for use in the message.
    Claim(m_AssetNames, name, file.path.lexically_relative(m_Source));
    bundle.made.push_back({{name}, std::move(*mesh)});
  }

  // Follows dependencies with a work list: if A needs B and B needs C, B is taken from the list, C
  // is added to A's set and queued in turn. Only names new to the set are queued, so the loop ends
  // even when bundles form a circle.
  void AddIndirectDependencies(const std::string& name, ContentPlan::PlannedBundle& bundle) {
    std::vector<std::string> waiting(bundle.dependencies.begin(), bundle.dependencies.end());
    while (!waiting.empty()) {
      // A copy, because in a circle this can be the very set that the loop below adds to.
      const std::set<std::string> further = m_Plan.bundles.at(waiting.back()).dependencies;
      waiting.pop_back();
      for (const std::string& each : further) {
        if (bundle.dependencies.insert(each).second) waiting.push_back(each);
      }
    }
    // The client refuses such a manifest: bundles that hold each other would never unload.
    if (bundle.dependencies.contains(name)) {
      // `Plan` erased the bundle's own name, so it can only have come back through another bundle.
      throw Error("{0} is in a circle of bundles that need each other, which would never unload", name);
    }
  }

  fs::path m_Source;
  ContentPlan m_Plan;
  Names m_AssetNames;
  Names m_CodeNames;
};

}  // namespace

bool ContentPlan::File::isAsset() const { return ExtensionOf(entry.name) != c_SettingsExtension; }

ContentPlan ContentPlan::Of(const fs::path& source) { return Planner(source).Plan(); }

}  // namespace waystone
