#pragma once

#include <filesystem>
#include <string>

#include "assets/version/version_records.h"

// The hot update's texts and deletions. Main thread only.
namespace waystone::UpdateUtility {

void ShowTextTip(const std::string& str);

/// One line, for the log.
std::string GetVersionStrInfo(const XVersionFile& version);
/// Shows the versions on the loading screen, the server's in green where it differs. Either may be null.
void SetUIVersionInfo(const XVersionFile* local, const XVersionFile* server);

/// Deletes a folder with all it holds, following no link. A failure is logged.
void DeleteDirectory(const std::filesystem::path& target_dir);

}  // namespace waystone::UpdateUtility
