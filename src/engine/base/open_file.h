#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace waystone {

/// A file that is open while this lives, for data that comes in pieces; files.h serves whole files.
/// It stays the same file when its name is deleted or given to another. Errors name file and cause.
class OpenFile {
 public:
  /// Replace refuses a link.
  enum class Mode { Read, Replace, Append };

  OpenFile(const std::filesystem::path& path, Mode mode);
  OpenFile(const OpenFile&) = delete;
  ~OpenFile();

  /// Whether the path that it was opened by still leads to it.
  bool keepsItsName() const;

  std::string ReadAll() const;
  void Write(std::string_view content) const;
  /// Waits until what was written is on the disk.
  void Flush() const;
  /// Sends it on its way there, and does not wait.
  void BeginFlush() const;

 private:
  [[noreturn]] void Fail(std::string_view action) const;

  std::filesystem::path m_Path;
  int m_Descriptor;
};

}  // namespace waystone
