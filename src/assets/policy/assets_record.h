#pragma once

#include <deque>
#include <filesystem>
#include <string>

namespace waystone {

/// Notes in "taskrecord.csv", beside the package folder, the task of the game in which each asset
/// was first asked for. It helps to decide what a player downloads when. Main thread only.
class AssetsRecord {
 public:
  static AssetsRecord& s_CurrentRecord();

  /// Once for each name.
  void Record(const std::string& assetName);
  /// Leaves out pictures and scenes.
  void RecordByTask(const std::string& assetName);

  /// Newest first.
  std::deque<std::string> p_Assets;

 private:
  /// Empty until the file has been begun.
  std::filesystem::path m_File;
};

}  // namespace waystone
