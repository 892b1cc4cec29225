/*
 * Reads, replaces and appends to whole files through OpenFile, and judges relative paths by their
 * text alone. Writers make the parent folders first.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <system_error>

#include "engine/base/error.h"
#include "engine/base/open_file.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

// A failure shows when the file is opened.
void MakeParentFolders(const fs::path& path) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
}

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  // With an error code passed, a failed lookup gives false instead of throwing.
  return fs::is_regular_file(path, ignored);
}

std::string ReadFile(const fs::path& path) { return OpenFile(path, OpenFile::Mode::Read).ReadAll(); }

std::optional<std::string> TryReadFile(const fs::path& path) {
  try {
    return ReadFile(path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  MakeParentFolders(path);
  // In the same folder, because a rename cannot cross file systems.
  const fs::path beside = path.native() + ".writing";
  try {
    const OpenFile file(beside, OpenFile::Mode::Replace);
    file.Write(content);
    // Writing and flushing come before the rename, so an Error from either leaves the old file in
    // place.
    file.Flush();
    std::error_code failure;
    fs::rename(beside, path, failure);
    if (failure) throw Error("cannot replace {0}: {1}", path, failure.message());
  } catch (const Error&) {
    unlink(beside.c_str());
    throw;
  }
}

void AppendToFile(const fs::path& path, std::string_view content) {
  MakeParentFolders(path);
  OpenFile(path, OpenFile::Mode::Append).Write(content);
}

bool StaysInsideFolder(std::string_view path) {
  constexpr std::string_view c_Slashes = "/\\";
  if (path.find_first_of(c_Slashes) == 0 || path.find('\0') != path.npos) return false;
  bool namesSomething = false;
  for (size_t start = 0; start < path.size();) {
    // At the last step no slash is found, and the huge length takes the rest. "a/../b" gives "a",
    // then "..", and is refused.
    const std::string_view step = path.substr(start, path.find_first_of(c_Slashes, start) - start);
    if (step == "..") return false;
    // Empty and "." steps are allowed but name nothing, so "./" alone gives false.
    namesSomething |= !step.empty() && step != ".";
    start += step.size() + 1;
  }
  return namesSomething;
}

}  // namespace waystone
