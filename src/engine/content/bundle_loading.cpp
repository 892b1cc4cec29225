/*
 * Loads assets in two steps: a file is decoded to plain data, on a worker if it was requested
 * ahead, and an import then makes the objects from that data. Direct loads and finishing requests
 * both go through LoadFound and LoadFrom, which import a file that has no main object and
 * otherwise answer from what it holds. A reference met during an import re-enters LoadFrom, so one
 * load may import a whole chain. A File holds its decoding weakly: the request's jobs keep it
 * alive until TakeDecoded fetches the result.
 */
#include "engine/base/recycling_allocator.h"
#include "engine/content/bundle.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

/// How long a chain of files that refer to each other may be. Each link costs stack.
constexpr int c_MaxImportDepth = 48;

/// Every object is an Object, which most loads ask for: that answer needs no look-up of its class.
bool IsOf(const Object& object, const ClassInfo& type) {
  static const ClassInfo& s_Object = ClassOf<Object>();
  return &type == &s_Object || object.type().IsA(type);
}

std::string_view PartOf(std::string_view reference) {
  // The first mark counts: "a#b#c" gives "b#c". Both "a" and "a#" give an empty part, which asks
  // for the file as a whole.
  const size_t mark = reference.find('#');
  return mark == reference.npos ? std::string_view() : reference.substr(mark + 1);
}

/// `object` itself or, of a tree, the component of that class at `path`.
Handle<Object> Select(Object& object, std::string_view path, const ClassInfo& type) {
  if (path.empty() && IsOf(object, type)) return object;
  const auto* root = As<SceneObject>(&object);
  const Handle<Transform> found = root ? root->transform().Find(path) : nullptr;
  if (!found) return nullptr;
  // True for SceneObject and its base classes, so a path asked for as plain Object gives the scene
  // object and not one of its components.
  if (ClassOf<SceneObject>().IsA(type)) return found->sceneObject();
  return found->sceneObject().GetComponent(type);
}

}  // namespace

/// The first step of an import.
class Bundle::Decoding final : public BackgroundJob {
 public:
  // Copies the entry numbers and shares the archive instead of keeping the File, so a worker can
  // go on reading after the bundle is gone.
  Decoding(std::shared_ptr<const Archive> archive, const File& file)
      : m_Archive(std::move(archive)), m_Entry(file.entry), m_SettingsEntry(file.settingsEntry) {}

  void Run() override {
    result = Importer::Decode({m_Archive->entries()[m_Entry].name, m_Archive->Read(m_Entry),
                               m_SettingsEntry ? m_Archive->Read(*m_SettingsEntry) : ""});
  }

  FinishImport result;

 private:
  std::shared_ptr<const Archive> m_Archive;
  size_t m_Entry;
  std::optional<size_t> m_SettingsEntry;
};

/// The second step of an import, while it runs.
class Bundle::Importing final : public Import {
 public:
  Importing(Bundle& bundle, File& file) : m_Bundle(bundle), m_File(file) {
    // Thrown before the count goes up: the destructor does not run for a constructor that throws,
    // so the count stays balanced. 48 nested imports pass and the next one fails.
    if (s_Depth >= c_MaxImportDepth) throw Error("a chain of more than {0} references", c_MaxImportDepth);
    ++s_Depth;
    m_File.isImporting = true;
  }
  Importing(const Importing&) = delete;
  ~Importing() {
    --s_Depth;
    m_File.isImporting = false;
  }

  Ref<Object> Resolve(std::string_view reference, const ClassInfo& wanted) override {
    Ref<Object> found;
    m_Bundle.FindInReach([&](Bundle& bundle) {
      return std::ranges::any_of(bundle.Find(reference), [&](File* file) {
        // "stone" in "stone.mat" means the picture.
        if (file->isImporting && !file->main && bundle.Find(reference).size() > 1) return false;
        // A file still being imported that has named its main object can return it here, which
        // closes a circle of references. One that has not ends in the error of ImportAsset.
        found = bundle.LoadFrom(*file, PartOf(reference), wanted);
        if (found && file != &m_File) m_File.references.push_back(bundle.NameOf(*file));
        return static_cast<bool>(found);
      });
    });
    if (!found) throw Error("there is no {0} named \"{1}\"", wanted, reference);
    return found;
  }

  void AddPart(std::string name, Ref<Object> part) override {
    if (part->name().empty()) part->set_name(name);
    // The class is kept beside the object so that LoadFrom can still recognise the part, and
    // import the file again, after the object was destroyed.
    m_File.parts.push_back({std::move(name), &part->type(), part});
  }

  void SetMain(Ref<Object> object) override {
    if (object->name().empty()) object->set_name(std::string(stem()));
    // This may run twice in an import: early from the step itself, then from RunImporter with the
    // returned object.
    m_File.main = std::move(object);
  }

  std::string_view stem() const override { return StemOf(m_Bundle.NameOf(m_File)); }

  void Undo() {
    if (m_File.main) m_File.main->DestroyImmediate();
    for (const Part& part : std::exchange(m_File.parts, {})) {
      // Destroying the main object may already have taken a part with it, hence the test.
      if (part.object) part.object->DestroyImmediate();
    }
  }

 private:
  static inline int s_Depth = 0;
  Bundle& m_Bundle;
  File& m_File;
};

Ref<Object> Bundle::Load(std::string_view name, const ClassInfo& type) {
  return LoadFound(Find(name), PartOf(name), type);
}

Ref<Object> Bundle::LoadFound(std::span<File* const> files, std::string_view part, const ClassInfo& type) {
  for (File* file : files) {
    // If "stone" matches a picture and a material, the class decides between them. A file that
    // turns out to lack the class has been imported by then all the same.
    if (Ref<Object> found = LoadFrom(*file, part, type)) return found;
  }
  return nullptr;
}

std::vector<Ref<Object>> Bundle::LoadAll(const ClassInfo& type) {
  std::vector<Ref<Object>> found;
  for (File& file : m_Files) {
    if (!LoadFrom(file, "", type)) continue;
    if (IsOf(*file.main, type)) {
      found.push_back(file.main);
      continue;
    }
    for (const Part& part : file.parts) {
      if (part.object && part.type->IsA(type)) found.push_back(part.object);
    }
  }
  return found;
}

Ref<Object> Bundle::LoadFrom(File& file, std::string_view partName, const ClassInfo& type) {
  if (file.isScene) return nullptr;
  if (!file.main) ImportAsset(file);
  if (partName.empty() && IsOf(*file.main, type)) return file.main;
  const auto findPart = [&] {
    return std::ranges::find_if(file.parts, [&](const Part& part) {
      return part.type->IsA(type) && (partName.empty() || EqualsIgnoreCase(part.name, partName));
    });
  };
  // The part is known but its object was destroyed, so the whole file is imported again.
  if (const auto part = findPart(); part != file.parts.end() && !part->object) ImportAsset(file);
  // Searched anew, because an import replaces the parts and leaves the earlier iterator dangling.
  const auto part = findPart();
  return part != file.parts.end() ? part->object : Ref<Object>(Select(*file.main, partName, type));
}

void Bundle::ImportAsset(File& file) {
  // Reached when a file is needed again before it called SetMain, as when a needs b and b needs a.
  // Without this the two would import each other until the depth limit.
  if (file.isImporting) throw Error("{0} needs itself before it exists", NameOf(file));
  std::erase(m_Superseded, nullptr);
  // Must come before the import, which appends its parts to the file's list.
  Supersede(file);
  file.main = RunImporter(file);
}

Ref<Object> Bundle::RunImporter(File& file) {
  Importing importing(*this, file);
  file.references.clear();
  try {
    // Decoding happens inside the try too, so its errors also get the file's name. In a chain each
    // level adds its own: "a: b: reason".
    importing.SetMain(TakeDecoded(file)(importing));
  } catch (const std::exception& exception) {
    importing.Undo();
    throw Error("{0}: {1}", NameOf(file), exception.what());
  }
  // Moved out, so the file keeps no main object unless the caller stores it. ImportAsset does;
  // CheckFile does not for a scene.
  return std::move(file.main);
}

FinishImport Bundle::TakeDecoded(File& file) {
  // The pointer is cleared because a result serves one import. A decoding that is still running is
  // not waited for: the file is decoded again right here.
  if (const auto ahead = std::exchange(file.decoding, {}).lock(); ahead && ahead->isDone()) {
    if (!ahead->result) throw Error(ahead->error());
    return std::move(ahead->result);
  }
  Decoding now(m_Archive, file);
  now.Run();
  return std::move(now.result);
}

std::shared_ptr<Bundle::Decoding> Bundle::StartDecoding(File& file) {
  std::shared_ptr<Decoding> decoding = file.decoding.lock();
  // Requests that overlap share one decoding of a file.
  if (!decoding) {
    file.decoding = decoding = std::make_shared<Decoding>(m_Archive, file);
    BackgroundJob::Start(decoding);
  }
  return decoding;
}

Bundle::Jobs Bundle::DecodeAhead(std::span<File* const> files) {
  // Each walk has its own number, so no marks need clearing afterwards. It is shared by all
  // bundles because a walk crosses from one to another.
  static int visit = 0;
  ++visit;
  Jobs jobs;
  std::vector<std::string_view> waiting;
  const auto start = [&](Bundle& bundle, std::span<File* const> found) {
    for (File* file : found) {
      // Skips loaded files and those this walk has met, so a circle of references ends.
      if (file->main || std::exchange(file->visit, visit) == visit) continue;
      jobs.push_back(bundle.StartDecoding(*file));
      // These come from the archive, since File::references is filled only by an import.
      const std::vector<std::string>& references = bundle.m_Archive->entries()[file->entry].references;
      waiting.insert(waiting.end(), references.begin(), references.end());
    }
  };
  start(*this, files);
  while (!waiting.empty()) {
    const std::string_view next = waiting.back();
    waiting.pop_back();
    // A name that no bundle holds is passed over here; the import reports it if it asks for it.
    if (Bundle* holder = FindInReach([&](Bundle& bundle) { return bundle.Contains(next); }))
      start(*holder, holder->Find(next));
  }
  return jobs;
}

std::shared_ptr<AssetRequest> Bundle::LoadAsync(std::string name, const ClassInfo& type) {
  // Looked up in a statement of its own: as arguments of one call, the move could empty the name
  // before Find reads it.
  const std::span<File* const> files = Find(name);
  return Request(std::move(name), files, type);
}

std::shared_ptr<AssetRequest> Bundle::LoadAsyncIfHeld(std::string name, const ClassInfo& type) {
  const std::span<File* const> files = Find(name);
  return files.empty() ? nullptr : Request(std::move(name), files, type);
}

std::shared_ptr<AssetRequest> Bundle::Request(std::string name, std::span<File* const> files,
                                              const ClassInfo& type) {
  auto request = std::allocate_shared<AssetRequest>(RecyclingAllocator<AssetRequest>());
  // The files of a bundle stay where they are while it is open, and the request tests that first.
  request->m_Files = files;
  // Holding the jobs keeps the decodings alive until Finish.
  request->m_Jobs = DecodeAhead(request->m_Files);
  request->m_Bundle = this;
  request->m_Name = std::move(name);
  request->m_Type = &type;
  AssetRequest::Start(request);
  return request;
}

void AssetRequest::Finish() {
  if (!m_Bundle) throw Error("{0}: its bundle was unloaded while it was loading", m_Name);
  m_Asset = m_Bundle->LoadFound(m_Files, PartOf(m_Name), *m_Type);
}

std::vector<std::string> Bundle::CheckFile(std::string_view fileName,
                                           const std::function<void(Scene&)>& inspectScene) {
  File& file = *At(Find(fileName), 0);
  if (file.isScene) {
    const Ref<Object> scene = RunImporter(file);
    const auto destroy = [](Object* object) { object->DestroyImmediate(); };
    // Destroys the scene on leaving the block, even when inspectScene throws.
    const std::unique_ptr<Object, decltype(destroy)> ending(scene.Get(), destroy);
    if (inspectScene) inspectScene(*scene.As<Scene>());
  } else if (!file.main) {
    ImportAsset(file);
  }
  std::vector<std::string> names = file.references;
  std::ranges::sort(names);
  // Removes only neighbouring duplicates, hence the sort.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace waystone
