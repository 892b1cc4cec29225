#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "assets/version/xassets_files.h"

namespace waystone {

/// Finds the entries of a file list that the device lacks, deletes their stale copies, and sorts them
/// into those needed before the game starts and those for the background.
///
/// Run is for a worker. Others may read `count` and `isdone` meanwhile, and the results afterwards.
class FileClassification {
 public:
  using FileStruct = XAssetsFiles::FileStruct;
  static constexpr int c_NoTag = -1;

  /// Never null.
  std::shared_ptr<const XAssetsFiles> files;
  /// What the local resource folder held after the last update.
  std::shared_ptr<const XAssetsFiles> localFiles;
  std::shared_ptr<const XAssetsFiles> buildinFiles;
  /// The entries of this tag are needed before the game starts.
  int downloadTag = c_NoTag;
  /// The local resource folder.
  std::string folder;

  void Run();

  std::atomic<int> count = 0;
  std::atomic<bool> isdone = false;

  std::vector<FileStruct> launch;
  std::vector<FileStruct> background;
  bool launchHasDll = false;
  /// Why each entry is missing, and where it went.
  std::vector<std::string> logLines;
  /// What ended the run early.
  std::string error;

 private:
  struct Candidate;

  void Examine(const FileStruct& file);
  bool IsPresent(Candidate& candidate) const;
  /// Code is not taken on a list's word.
  bool IsIntact(const Candidate& candidate);
  void LogMissing(const Candidate& candidate);
  /// False when the copy turns out to be the right one.
  bool DropStaleCopy(const Candidate& candidate) const;
  void Assign(const Candidate& candidate);
};

}  // namespace waystone
