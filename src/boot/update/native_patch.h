#pragma once

#include <string>

#include "assets/version/xassets_files.h"

// Installing downloaded native code. Main thread only.
//
// The patch is unpacked beside its folder and swapped in, and its MD5 is recorded last. So whenever the
// install is cut short the next start runs a whole program, the old or the installed one, and installs again.
namespace waystone::UpdateUtility {

inline const std::string c_NativePatchBundle = "00/00000000000000000000000000000002.asset";

/// Whether the list has a patch bundle that is downloaded and not yet installed.
bool IsNativePatchPending(const XAssetsFiles& files);

/// Checks the patch bundle against the current list, installs it and requests a restart. Returns the
/// error, which it also shows as a tip, or the empty text. Without the bundle nothing happens.
std::string InitNativePatch();

/// Installs the older kind of patch, into the application's private folder, and requests a restart.
/// A failure is logged.
void InitDll();

}  // namespace waystone::UpdateUtility
