#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/reflect/registry.h"
#include "tools/reference/script_reference.h"

// Writes the script reference into a folder, or with --check tells which of its pages are not what
// it would write. The folder is the reference's alone: a page that no class is on any more goes.
namespace waystone {
namespace {

namespace fs = std::filesystem;

ReferencePages PagesOfTheRegistry() {
  std::vector<const ClassInfo*> classes;
  for (const auto& [path, info] : Registry::Instance().classes()) classes.push_back(info);
  return WriteScriptReference(classes);
}

/// The pages that differ from what the folder holds, and the pages in it that are no longer written.
std::vector<std::string> StalePages(const fs::path& folder, const ReferencePages& pages) {
  std::vector<std::string> stale;
  for (const auto& [name, text] : pages) {
    if (TryReadFile(folder / name) != text) stale.push_back(name);
  }
  if (!fs::is_directory(folder)) return stale;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".md" && !pages.contains(name)) stale.push_back(name);
  }
  std::ranges::sort(stale);
  return stale;
}

void Write(const fs::path& folder, const ReferencePages& pages, const std::vector<std::string>& stale) {
  for (const std::string& name : stale) {
    const auto page = pages.find(name);
    page == pages.end() ? void(fs::remove(folder / name)) : ReplaceFile(folder / name, page->second);
  }
  Log::Info(Format("The script reference in {0} has {1} pages, {2} of them written now", folder, pages.size(),
                   stale.size()));
}

std::string_view Fault(const fs::path& page, const ReferencePages& pages) {
  if (!pages.contains(page.filename().string())) return "holds no class any more";
  return FileExists(page) ? "differs from the class descriptions" : "is missing";
}

bool Check(const fs::path& folder, const ReferencePages& pages, const std::vector<std::string>& stale) {
  for (const std::string& name : stale) {
    std::fprintf(stderr, "%s %s\n", (folder / name).c_str(),
                 std::string(Fault(folder / name, pages)).c_str());
  }
  return stale.empty();
}

}  // namespace
}  // namespace waystone

int main(int argc, char** argv) {
  using namespace waystone;
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) return std::fputs("usage: waystone_reference [--check] FOLDER\n", stderr), 2;
  const std::filesystem::path folder = argv[argc - 1];
  bool current = true;
  const bool ran = Guarded([&] {
    const ReferencePages pages = PagesOfTheRegistry();
    const std::vector<std::string> stale = StalePages(folder, pages);
    check ? void(current = Check(folder, pages, stale)) : Write(folder, pages, stale);
  });
  return ran && current ? 0 : 1;
}
