#include "boot/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "core/logging/xlogger.h"

namespace waystone {

bool SaveFolderLock::Take(const std::string& folder) {
  // Never closed: the lock goes with the process.
  static std::map<std::string, int> s_Held;
  if (s_Held.contains(folder)) return true;
  const std::string path = folder + "/" + c_FileName;
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0 || flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    if (file >= 0) close(file);
    if (cause == EWOULDBLOCK) return false;
    // A file system without locks, or a lock file that cannot be made, should not keep the game from
    // starting: it did not before there was a lock.
    XLogger::WARNING_Format("SaveFolderLock: {0} cannot be locked: {1}", path, std::strerror(cause));
    return true;
  }
  s_Held.emplace(folder, file);
  return true;
}

}  // namespace waystone
