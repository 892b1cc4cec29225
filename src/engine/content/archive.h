#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace waystone {

/// The first bytes of every bundle file. An ordinary ZIP archive follows.
inline constexpr std::string_view c_BundleSignature = "WAYBNDL";

/// An ordered set of named files, which is what a bundle is made of. Any thread may read it.
class Archive {
 public:
  /// An entry that claims to be larger is refused.
  static constexpr uint64_t c_MaxEntrySize = uint64_t{512} << 20;

  struct Entry {
    std::string name;
    /// The files that it refers to, so that they can be decoded ahead with it. Only a hint.
    std::vector<std::string> references;
  };
  struct File : Entry {
    std::string bytes;
  };

  virtual ~Archive() = default;

  /// Of the bytes of a bundle file, which it keeps. Throws when they are damaged, or when `crc` is
  /// not 0 and not theirs.
  static std::shared_ptr<const Archive> FromBundle(std::string bytes, uint32_t crc);
  /// Of loose files, which are read when they are asked for.
  static std::shared_ptr<const Archive> FromFiles(std::vector<std::filesystem::path> files);

  /// The bytes of a bundle file. The same files give the same bytes.
  static std::string Write(std::span<const File> files);
  static uint32_t CrcOfBundle(std::string_view bytes);

  const std::vector<Entry>& entries() const { return m_Entries; }
  /// Throws when the entry is damaged.
  virtual std::string Read(size_t index) const = 0;

 protected:
  std::vector<Entry> m_Entries;
};

/// Every file below `folder`, sorted by path. Names that begin with a dot are left out.
std::vector<std::filesystem::path> ListContentFiles(const std::filesystem::path& folder);

}  // namespace waystone
