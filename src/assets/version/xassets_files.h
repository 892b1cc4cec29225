#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/config/xversion_file.h"

namespace waystone {

/// The record in "files": every resource file of a release. A published list is never changed, so
/// any thread may read one that it holds; the statics belong to the main thread.
class XAssetsFiles {
 public:
  enum FileOptions : int32_t {
    NONE = 0,
    BUILDING = 1,  // the installed package of this release carries the file
    DLL = 2,       // native code
    LUA = 4,       // scripts
    INSTALL = 8,
    LAUNCHDOWNLOAD = 16,  // needed before the game starts
    All = -1,
  };

  struct FileStruct {
    /// Below the resource folder, and the file's key everywhere.
    std::string path;
    std::string md5;
    int32_t size = 0;
    /// The download group.
    int8_t tag = -1;
    int8_t priority = -1;
    FileOptions options = NONE;

    bool Has(FileOptions flag) const { return (options & flag) != 0; }
    bool isCode() const { return Has(DLL) || Has(LUA); }
    /// "BUILDING, LUA".
    std::string optionNames() const;
    /// Throws for a path that leaves the folder, a size below 0, and code without an MD5.
    void Validate() const;
  };

  /// As read; the number of entries when written.
  int32_t p_FileCount = 0;
  std::vector<FileStruct> p_AllFiles;

  /// Validates and indexes the entries. Throws also when a path is listed twice.
  void BuildIndex();
  /// Null when it is not listed.
  const FileStruct* Find(const std::string& path) const;

  // Published by the hot update; null before.
  static inline std::shared_ptr<const XAssetsFiles> s_BuildingtAssets;
  /// The server's list once fetched, else the local one, else the built-in one.
  static inline std::shared_ptr<const XAssetsFiles> s_CurrentAssets;
  static inline std::shared_ptr<const XVersionFile>& s_CurrentVersion = XVersionFile::s_Current;

 private:
  std::unordered_map<std::string, size_t> allFilesMap;
};

}  // namespace waystone
