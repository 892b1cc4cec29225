#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
  throw Error("cannot {0} {1}: {2}", action, path, std::generic_category().message(errno));
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags)
      : m_Path(path), m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (m_Descriptor < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(m_Descriptor); }

  std::string ReadAll() const {
    std::string content;
    content.reserve(std::clamp<off_t>(lseek(m_Descriptor, 0, SEEK_END), 0, c_MaxReserve));
    lseek(m_Descriptor, 0, SEEK_SET);
    std::array<char, 65536> block;
    while (const ssize_t count = read(m_Descriptor, block.data(), block.size())) {
      if (count < 0 && errno != EINTR) Fail("read", m_Path);
      if (count > 0) content.append(block.data(), count);
    }
    return content;
  }

  void Write(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t count = write(m_Descriptor, content.data(), content.size());
      if (count < 0 && errno != EINTR) Fail("write", m_Path);
      if (count > 0) content.remove_prefix(count);
    }
  }

  void Flush() const {
    if (fdatasync(m_Descriptor) != 0) Fail("write", m_Path);
  }

 private:
  static constexpr off_t c_MaxReserve = 64 << 20;

  fs::path m_Path;
  int m_Descriptor;
};

// A failure shows when the file is opened.
void MakeParentFolders(const fs::path& path) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
}

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string ReadFile(const fs::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::optional<std::string> TryReadFile(const fs::path& path) {
  try {
    return ReadFile(path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  MakeParentFolders(path);
  const fs::path beside = path.native() + ".writing";
  try {
    const OpenFile file(beside, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.Write(content);
    file.Flush();
    if (rename(beside.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const Error&) {
    unlink(beside.c_str());
    throw;
  }
}

void AppendToFile(const fs::path& path, std::string_view content) {
  MakeParentFolders(path);
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(content);
}

bool StaysInsideFolder(std::string_view path) {
  constexpr std::string_view c_Slashes = "/\\";
  if (path.find_first_of(c_Slashes) == 0 || path.find('\0') != path.npos) return false;
  bool namesSomething = false;
  for (size_t start = 0; start < path.size();) {
    const std::string_view step = path.substr(start, path.find_first_of(c_Slashes, start) - start);
    if (step == "..") return false;
    namesSomething |= !step.empty() && step != ".";
    start += step.size() + 1;
  }
  return namesSomething;
}

}  // namespace waystone
