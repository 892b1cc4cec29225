// Opening, listing and closing bundles. bundle_loading.cpp turns their files into objects.
#include "engine/content/bundle.h"

#include <algorithm>
#include <numeric>

#include "engine/base/files.h"
#include "engine/content/resources.h"

namespace waystone {
namespace {

constexpr std::string_view c_MemoryName = "memory";

// In the order of opening, which is also the order in which FindInReach asks them. A bundle stays
// here until Unload takes it out.
std::vector<Ref<Bundle>> s_Opened;

// Returns what it logged, so that an asynchronous request can keep the same text as its error.
std::string ReportUnopened(std::string_view name, std::string_view cause) {
  std::string message = Format("The bundle {0} cannot be opened: {1}", name, cause);
  Log::Warning(message);
  return message;
}

// The bytes are fetched through a callback inside the try, so an Error from reading the file ends
// the same way as one from a damaged archive or from clashing names: a warning and a null handle.
// Exceptions of other types pass through to the caller.
Handle<Bundle> OpenOrWarn(const std::string& name, const auto& readBytes, uint32_t crc) {
  try {
    return Bundle::Open(name, Archive::FromBundle(readBytes(), crc));
  } catch (const Error& error) {
    ReportUnopened(name, error.what());
    return nullptr;
  }
}

}  // namespace

// The part of opening that may run on a worker: reading the file and parsing the archive. The
// Bundle itself is made later in Finish, on the main thread, because it joins s_Opened, which has
// no lock.
class BundleRequest::Opening final : public BackgroundJob {
 public:
  Opening(std::string name, std::optional<std::string> bytes, uint32_t crc)
      : name(std::move(name)), m_Bytes(std::move(bytes)), m_Crc(crc) {}

  const std::string name;
  // Stays null when Run throws, which is how Finish recognises a failure.
  std::shared_ptr<const Archive> archive;

 private:
  void Run() override {
    // The test is whether bytes were given, not whether there are some: an empty string counts as
    // the bundle's bytes, and only nullopt makes the name a path to read. The bytes are moved out,
    // so a job can run only once.
    archive = Archive::FromBundle(m_Bytes ? std::move(*m_Bytes) : ReadFile(name), m_Crc);
  }

  std::optional<std::string> m_Bytes;
  uint32_t m_Crc;
};

std::shared_ptr<BundleRequest> BundleRequest::Begin(std::shared_ptr<Opening> opening) {
  auto request = std::make_shared<BundleRequest>();
  // The request takes its share of the job before the next line moves the pointer away. Finish
  // relies on this job being the first in the list.
  request->m_Jobs = {opening};
  BackgroundJob::Start(std::move(opening));
  Start(request);
  return request;
}

void BundleRequest::Finish() {
  auto& opening = static_cast<Opening&>(*m_Jobs.front());
  try {
    // The worker's failure is thrown again here so that it shares the handler with an Error from
    // Bundle::Open. Caught here, it is logged as a warning; left to escape, Background would log
    // it as an error.
    if (!opening.archive) throw Error(opening.error());
    m_Bundle = Bundle::Open(opening.name, std::move(opening.archive));
  } catch (const Error& error) {
    m_Error = ReportUnopened(opening.name, error.what());
  }
}

Handle<Bundle> Bundle::OpenFile(const std::filesystem::path& path, uint32_t crc) {
  return OpenOrWarn(path, [&] { return ReadFile(path); }, crc);
}

Handle<Bundle> Bundle::OpenMemory(std::string bytes, uint32_t crc) {
  // Moving the bytes out is fine because OpenOrWarn calls the callback just once.
  return OpenOrWarn(std::string(c_MemoryName), [&] { return std::move(bytes); }, crc);
}

std::shared_ptr<BundleRequest> Bundle::OpenFileAsync(std::filesystem::path path, uint32_t crc) {
  return BundleRequest::Begin(std::make_shared<BundleRequest::Opening>(std::move(path), std::nullopt, crc));
}

std::shared_ptr<BundleRequest> Bundle::OpenMemoryAsync(std::string bytes, uint32_t crc) {
  return BundleRequest::Begin(
      std::make_shared<BundleRequest::Opening>(std::string(c_MemoryName), std::move(bytes), crc));
}

// The constructor runs before the list grows, so a bundle whose file names clash throws and is
// never listed. The result refers to the bundle, not to its place in the list, and so outlives a
// reallocation.
Bundle& Bundle::Open(std::string name, std::shared_ptr<const Archive> archive) {
  return *s_Opened.emplace_back(new Bundle(std::move(name), std::move(archive)));
}

// A list of its own, so a caller may unload bundles while walking it.
std::vector<Handle<Bundle>> Bundle::opened() { return {s_Opened.begin(), s_Opened.end()}; }

Bundle::Bundle(std::string name, std::shared_ptr<const Archive> archive) : m_Archive(std::move(archive)) {
  set_name(std::move(name));
  const std::vector<Archive::Entry>& entries = m_Archive->entries();
  std::vector<size_t> settings;
  m_Files.reserve(entries.size());
  for (size_t entry = 0; entry < entries.size(); ++entry) {
    const std::string extension = ExtensionOf(entries[entry].name);
    if (extension == c_SettingsExtension) {
      // Settings are not files in their own right: they are set aside and missing from assetNames.
      // They can be joined to their owners only after IndexFiles, since Find needs the index.
      settings.push_back(entry);
    } else {
      m_Files.push_back({.entry = entry, .isScene = extension == ".scene"});
    }
  }
  m_IsSceneBundle = std::ranges::any_of(m_Files, &File::isScene);
  // From here on m_Files must not grow or be reordered, as the index holds pointers into it.
  IndexFiles();
  for (const size_t entry : settings) {
    const auto owners = Find(StemOf(entries[entry].name));
    // The first match is the file with exactly that name, if there is one, before those that
    // merely share the stem. Settings without an owner are ignored.
    if (!owners.empty()) owners.front()->settingsEntry = entry;
  }
}

// For a.png and a.txt the names a.png, a.txt and a get places 0, 1 and 2. The counts 0, 1, 1, 2
// add up to the starts 0, 1, 2, 4; filling turns them into 1, 2, 4, 4, and the shift restores 0,
// 1, 2, 4. The name a then covers two files from position 2.
void Bundle::IndexFiles() {
  // Files by the place of their name, then sorted by place: a few arrays however many files.
  std::vector<std::pair<uint32_t, File*>> named;
  named.reserve(2 * m_Files.size());
  m_Index.reserve(2 * m_Files.size());
  for (File& file : m_Files) {
    const auto place = static_cast<uint32_t>(m_Index.size());
    if (!m_Index.try_emplace(NameOf(file), place).second)
      throw Error("two files are named {0}", NameOf(file));
    named.emplace_back(place, &file);
  }
  // A second pass, so that full names come first in their groups: with files a.png and a, looking
  // up a gives the file a first. Unlike full names, stems may be shared.
  for (File& file : m_Files) {
    const std::string_view stem = StemOf(NameOf(file));
    if (stem == NameOf(file)) continue;
    const auto place = m_Index.try_emplace(stem, static_cast<uint32_t>(m_Index.size())).first->second;
    named.emplace_back(place, &file);
  }
  // A counting sort keeps the order within a name: its own file, then the others as they lie.
  m_GroupStarts.assign(m_Index.size() + 1, 0);
  // Counting one slot to the right makes the sums come out as starts, with the total at the end,
  // so the last group has an end too.
  for (const auto& [place, file] : named) ++m_GroupStarts[place + 1];
  std::partial_sum(m_GroupStarts.begin(), m_GroupStarts.end(), m_GroupStarts.begin());
  m_Grouped.resize(named.size());
  for (const auto& [place, file] : named) m_Grouped[m_GroupStarts[place]++] = file;
  // Each start has moved on to the next one's; they move back by one.
  std::shift_right(m_GroupStarts.begin(), m_GroupStarts.end(), 1);
  m_GroupStarts.front() = 0;
}

namespace {
char Lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

// Lowers letters just as the comparison below does, since names that compare equal must hash
// alike. Only A to Z are folded; other bytes count as they are.
size_t Bundle::CaseBlind::operator()(std::string_view name) const {
  uint64_t hash = 0xCBF2'9CE4'8422'2325;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<uint8_t>(Lowered(c))) * 0x100'0000'01B3;
  return hash;
}

bool Bundle::CaseBlind::operator()(std::string_view a, std::string_view b) const {
  return std::ranges::equal(a, b, [](char x, char y) { return Lowered(x) == Lowered(y); });
}

std::span<Bundle::File* const> Bundle::Find(std::string_view name) const {
  // Whatever follows a '#' is left out of the lookup: hero.png#2 finds hero.png. Without one, find
  // gives npos and substr keeps the whole name.
  const auto found = m_Index.find(name.substr(0, name.find('#')));
  if (found == m_Index.end()) return {};
  const uint32_t place = found->second;
  return std::span<File* const>(m_Grouped).subspan(m_GroupStarts[place],
                                                   m_GroupStarts[place + 1] - m_GroupStarts[place]);
}

// The first match wins: this bundle, then the opened ones, then the one of Resources. The callback
// must not open or unload bundles, as that would change the list during the walk.
Bundle* Bundle::FindInReach(const std::function<bool(Bundle&)>& matches) {
  if (matches(*this)) return this;
  for (const Ref<Bundle>& other : s_Opened) {
    if (other != this && matches(*other)) return other.Get();
  }
  return matches(Resources::bundle()) ? &Resources::bundle() : nullptr;
}

std::vector<std::string> Bundle::assetNames() const {
  std::vector<std::string> names;
  for (const File& file : m_Files) names.push_back(NameOf(file));
  return names;
}

std::vector<std::string> Bundle::sceneNames() const {
  std::vector<std::string> names;
  for (const File& file : m_Files) {
    if (file.isScene) names.push_back(NameOf(file));
  }
  return names;
}

void Bundle::Unload(bool withLoadedObjects) {
  if (isDestroyed()) return;
  Retire();  // first, or the list's letting go would unload it again
  std::erase(s_Opened, this);
  // This gathers the current objects behind those superseded earlier, so one walk reaches both.
  // Without withLoadedObjects the bundle merely lets go of them.
  for (File& file : m_Files) Supersede(file);
  for (const Ref<Object>& object : std::exchange(m_Superseded, {})) {
    if (withLoadedObjects && object) object->DestroyImmediate();
  }
}

// Takes the loaded objects off the file but keeps hold of them, so that a later Unload can still
// destroy them.
void Bundle::Supersede(File& file) {
  if (file.main) m_Superseded.push_back(std::move(file.main));
  for (Part& part : std::exchange(file.parts, {})) {
    if (part.object) m_Superseded.push_back(std::move(part.object));
  }
}

}  // namespace waystone
