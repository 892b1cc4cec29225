#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes, from any thread. Errors name the file and the cause.
namespace waystone {

bool FileExists(const std::filesystem::path& path);

std::string ReadFile(const std::filesystem::path& path);
/// Nothing when the file is missing or unreadable.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so that a crash leaves the old content or the new.
/// Makes the folders on the way.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);
void AppendToFile(const std::filesystem::path& path, std::string_view content);

/// Whether `path`, which came from outside, names something below the folder it is appended to:
/// it is not empty, not absolute, and has no ".." step. Both kinds of slash separate steps.
bool StaysInsideFolder(std::string_view path);

}  // namespace waystone
