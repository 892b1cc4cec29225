#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/archive.h"
#include "engine/content/background.h"
#include "engine/content/importer.h"

namespace waystone {

class AssetRequest;
class BundleRequest;
class Scene;

/// An open set of assets. It stays open, and keeps what was loaded from it, until it is unloaded;
/// then handles to it are empty. Its assets may refer to those of any other open bundle.
///
/// Names are blind to case and may leave out the last extension. "file#part" names a part of a file.
/// Main thread only.
class Bundle final : public Asset {
 public:
  // A missing or damaged file, or a CRC that is neither 0 nor the file's, logs a warning and gives none.
  static Handle<Bundle> OpenFile(const std::filesystem::path& path, uint32_t crc = 0);
  static Handle<Bundle> OpenMemory(std::string bytes, uint32_t crc = 0);
  static std::shared_ptr<BundleRequest> OpenFileAsync(std::filesystem::path path, uint32_t crc = 0);
  static std::shared_ptr<BundleRequest> OpenMemoryAsync(std::string bytes, uint32_t crc = 0);
  /// Throws when two entries have one name.
  static Bundle& Open(std::string name, std::shared_ptr<const Archive> archive);
  /// In the order of opening.
  static std::vector<Handle<Bundle>> opened();

  /// File names, in the order of the archive.
  std::vector<std::string> assetNames() const;
  std::vector<std::string> sceneNames() const;
  bool isSceneBundle() const { return m_IsSceneBundle; }
  bool Contains(std::string_view name) const { return !Find(name).empty(); }

  /// The same object every time, unless that was destroyed. Null when there is none of that name and
  /// class; a malformed file is an Error that names it.
  Ref<Object> Load(std::string_view name, const ClassInfo& type);
  template <class T = Object>
  Ref<T> Load(std::string_view name) {
    return Load(name, ClassOf<T>()).template As<T>();
  }
  /// Reads and decodes the file, and those it refers to, on other threads.
  std::shared_ptr<AssetRequest> LoadAsync(std::string name, const ClassInfo& type);
  template <class T = Object>
  std::shared_ptr<AssetRequest> LoadAsync(std::string name) {
    return LoadAsync(std::move(name), ClassOf<T>());
  }
  /// The same, but null when no file has that name: one look-up where Contains and LoadAsync take two.
  std::shared_ptr<AssetRequest> LoadAsyncIfHeld(std::string name, const ClassInfo& type);
  /// The main object of every file that has one of that class, or else its parts of that class.
  std::vector<Ref<Object>> LoadAll(const ClassInfo& type);

  /// Closes it. What was loaded from it is destroyed, or else lives while others hold it. Clones stay.
  void Unload(bool withLoadedObjects);
  void DestroyImmediate() override { Unload(false); }

  /// For the packer: imports a file, a scene too, and gives the names of the files it refers to.
  /// `inspectScene` sees a scene's objects before they are destroyed again.
  std::vector<std::string> CheckFile(std::string_view fileName,
                                     const std::function<void(Scene&)>& inspectScene = {});

 private:
  friend class AssetRequest;
  friend class Resources;
  friend class SceneRequest;
  class Decoding;
  class Importing;
  using Jobs = JobList;

  struct Part {
    std::string name;
    const ClassInfo* type;
    Ref<Object> object;
  };

  struct File {
    size_t entry;
    std::optional<size_t> settingsEntry;
    bool isScene = false;
    bool isImporting = false;
    /// The last walk over references that came by.
    int visit = 0;
    /// Lasts as long as a request waits for it.
    std::weak_ptr<Decoding> decoding;
    Ref<Object> main;
    std::vector<Part> parts;
    std::vector<std::string> references;
  };

  Bundle(std::string name, std::shared_ptr<const Archive> archive);

  void IndexFiles();
  const std::string& NameOf(const File& file) const { return m_Archive->entries()[file.entry].name; }
  /// The file of exactly that name first.
  std::span<File* const> Find(std::string_view name) const;
  /// The first that matches of this bundle, the other open ones and the built-in one, or null.
  Bundle* FindInReach(const std::function<bool(Bundle&)>& matches);

  /// The first of `files` that has an object of that class.
  Ref<Object> LoadFound(std::span<File* const> files, std::string_view part, const ClassInfo& type);
  Ref<Object> LoadFrom(File& file, std::string_view part, const ClassInfo& type);
  void ImportAsset(File& file);
  /// Takes the file's objects off it, to be unloaded with the bundle.
  void Supersede(File& file);
  Ref<Object> RunImporter(File& file);
  FinishImport TakeDecoded(File& file);
  /// Of those files and of all that they refer to, as far as those are not loaded.
  Jobs DecodeAhead(std::span<File* const> files);
  std::shared_ptr<Decoding> StartDecoding(File& file);
  std::shared_ptr<AssetRequest> Request(std::string name, std::span<File* const> files,
                                        const ClassInfo& type);

  /// Hashes and compares a name as if it were lower-cased, so that a lookup copies nothing.
  struct CaseBlind {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  std::shared_ptr<const Archive> m_Archive;
  std::vector<File> m_Files;
  /// By name, and by name without extension, in any case: each name's place among the groups.
  /// The names are those of the archive's entries, which lasts as long as the bundle.
  std::unordered_map<std::string_view, uint32_t, CaseBlind, CaseBlind> m_Index;
  /// The files of every name lie together, that of exactly the name first; the group of place
  /// `g` runs from `m_GroupStarts[g]` to `m_GroupStarts[g + 1]`.
  std::vector<File*> m_Grouped;
  std::vector<uint32_t> m_GroupStarts;
  /// What is left of files that were imported a second time.
  std::vector<Ref<Object>> m_Superseded;
  bool m_IsSceneBundle = false;
};

/// Opens a bundle in the background.
class BundleRequest final : public ContentOperation {
 public:
  /// Empty until it is done, and when it failed.
  Handle<Bundle> bundle() const { return m_Bundle; }

 private:
  friend class Bundle;
  class Opening;

  static std::shared_ptr<BundleRequest> Begin(std::shared_ptr<Opening> opening);
  void Finish() override;

  Handle<Bundle> m_Bundle;
};

/// Loads an asset in the background.
class AssetRequest final : public ContentOperation {
 public:
  /// Empty until it is done, when there is no such asset, and when it failed.
  const Ref<Object>& asset() const { return m_Asset; }

 private:
  friend class Bundle;
  void Finish() override;

  Handle<Bundle> m_Bundle;
  std::string m_Name;
  /// The bundle's files of that name.
  std::span<Bundle::File* const> m_Files;
  const ClassInfo* m_Type = nullptr;
  Ref<Object> m_Asset;
};

}  // namespace waystone
