/*
 * Wraps one POSIX descriptor from open to close, and reports failed opens, reads, writes and
 * flushes through Fail, which takes the cause from errno. The constructor gets a descriptor or
 * throws, so the other methods need not test it. Reads and writes carry on after a signal or a
 * short count until all is done.
 */
#include "engine/base/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/error.h"

namespace waystone {
namespace {

constexpr off_t c_MaxReserve = 64 << 20;

int FlagsOf(OpenFile::Mode mode) {
  if (mode == OpenFile::Mode::Read) return O_RDONLY;
  return O_WRONLY | O_CREAT | (mode == OpenFile::Mode::Append ? O_APPEND : O_TRUNC | O_NOFOLLOW);
}

}  // namespace

OpenFile::OpenFile(const std::filesystem::path& path, Mode mode)
    : m_Path(path), m_Descriptor(open(path.c_str(), FlagsOf(mode) | O_CLOEXEC, 0644)) {
  if (m_Descriptor < 0) Fail("open");
}

OpenFile::~OpenFile() { close(m_Descriptor); }

bool OpenFile::keepsItsName() const {
  struct stat opened{}, named{};
  // Device and inode together identify a file. A deleted name makes stat fail, which answers false
  // as well.
  return fstat(m_Descriptor, &opened) == 0 && stat(m_Path.c_str(), &named) == 0 &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string OpenFile::ReadAll() const {
  std::string content;
  // Only a guess at the room: the -1 of a pipe becomes 0, and a huge file reserves no more than 64
  // MiB before the loop reads it.
  content.reserve(std::clamp<off_t>(lseek(m_Descriptor, 0, SEEK_END), 0, c_MaxReserve));
  lseek(m_Descriptor, 0, SEEK_SET);
  std::array<char, 65536> block;
  while (const ssize_t count = read(m_Descriptor, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read");
    if (count > 0) content.append(block.data(), count);
  }
  return content;
}

void OpenFile::Write(std::string_view content) const {
  while (!content.empty()) {
    const ssize_t count = write(m_Descriptor, content.data(), content.size());
    if (count < 0 && errno != EINTR) Fail("write");
    if (count > 0) content.remove_prefix(count);
  }
}

void OpenFile::Flush() const {
  if (fdatasync(m_Descriptor) != 0) Fail("write");
}

// Zero offset and zero length cover the whole file. The result is dropped, so a caller who must
// know that the data arrived needs Flush.
void OpenFile::BeginFlush() const { sync_file_range(m_Descriptor, 0, 0, SYNC_FILE_RANGE_WRITE); }

void OpenFile::Fail(std::string_view action) const {
  throw Error("cannot {0} {1}: {2}", action, m_Path, std::generic_category().message(errno));
}

}  // namespace waystone
