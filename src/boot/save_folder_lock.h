#pragma once

#include <string>

namespace waystone {

/// Keeps a second client off a save folder, where both would write the same temporary files and
/// records. The lock lasts as long as the process, or its program replaces itself, and the system
/// lets go of it however the process ends. Main thread only.
class SaveFolderLock {
 public:
  static constexpr const char* c_FileName = "client.lock";

  /// False when another process holds the folder. Taking a folder that this process holds is true.
  static bool Take(const std::string& folder);
};

}  // namespace waystone
