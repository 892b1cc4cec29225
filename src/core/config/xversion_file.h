#pragma once

#include <memory>
#include <string>

namespace waystone {

/// The record in "version.txt": which release of the code and of the resources this is.
struct XVersionFile {
  struct VersionStruct {
    std::string svnVer;
    std::string buildDate;
  };

  VersionStruct p_DevVersion;
  VersionStruct p_ArtVersion;
  /// Of the bundle files "files" and "xassetmanifest".
  std::string p_files_md5;
  std::string p_manifest_md5;

  /// XAssetsFiles::s_CurrentVersion, for the layer below the assets. Null until the update has read one.
  static inline std::shared_ptr<const XVersionFile> s_Current;
};

}  // namespace waystone
