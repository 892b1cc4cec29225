#pragma once

#include <filesystem>

// Keeps what a server names inside the local resource folder. Nothing here follows a link below
// that folder. Any thread.
namespace waystone::ResourceFolder {

/// Whether `file` lies below the folder by its name, and no folder on the way there is a link.
bool Holds(const std::filesystem::path& file);

/// Makes the folders on the way to `file`, deleting a file or link that stands where one should be.
/// Throws when `file` does not lie below the resource folder.
void MakeFoldersFor(const std::filesystem::path& file);

}  // namespace waystone::ResourceFolder
