#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/open_file.h"
#include "engine/web/transfer.h"

namespace waystone {

/// One try at fetching a file into a temporary one, on a worker that hashes what it writes.
///
/// The worker knows the temporary file only by a descriptor, and each attempt makes a new file, so one
/// that was given up cannot spoil its successor. All that happens by name is left to the main thread.
class DownloadAttempt {
 public:
  enum class Stage { Transferring, Checking, Ended };

  struct Outcome {
    /// At most one of the two is set.
    std::string transferError;
    std::string checkError;
    std::string md5;
    /// The file at the final path has that MD5 already.
    bool isInPlace = false;
  };

  /// A temporary file that cannot be made ends it at once, with a transfer error. A body longer than
  /// `maxBytes` ends it with a transfer error too, before the byte that passes it is written.
  static std::shared_ptr<DownloadAttempt> Start(std::string url, const std::filesystem::path& temporary,
                                                std::filesystem::path final, int64_t maxBytes);

  Transfer& transfer() { return m_Transfer; }
  Stage stage() const { return m_Stage; }
  /// False when another has deleted or replaced the temporary file.
  bool ownsTemporary() const { return m_File && m_File->keepsItsName(); }
  /// Only once it has ended.
  const Outcome& outcome() const { return m_Outcome; }

 private:
  void Fetch(const std::string& url, int64_t maxBytes);
  void Check(const std::filesystem::path& final);
  bool HoldsAlready(const std::filesystem::path& final) const;

  std::optional<OpenFile> m_File;
  Transfer m_Transfer;
  Outcome m_Outcome;
  std::atomic<Stage> m_Stage = Stage::Transferring;
};

}  // namespace waystone
