#include "engine/content/archive.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <mutex>

#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// No deflated stream grows more than this, so a size that claims to is a lie.
constexpr uint64_t c_MaxDeflateRatio = 1032;
/// An entry's comment lists its references.
constexpr char c_ReferenceSeparator = '\n';

ZipSource SourceOf(std::string_view bytes) {
  ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free);
  if (!source) throw Error("out of memory");
  return source;
}

Zip OpenZip(const ZipSource& source, int flags) {
  zip_error_t error;
  zip_error_init(&error);
  Zip zip(zip_open_from_source(source.get(), flags, &error), &zip_discard);
  const std::string message = zip ? "" : zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!zip) throw Error(message);
  zip_source_keep(source.get());  // the archive has taken over one count
  return zip;
}

class ZipArchive final : public Archive {
 public:
  explicit ZipArchive(std::string bytes)
      : m_Bytes(std::move(bytes)),
        m_Zip(OpenZip(SourceOf(std::string_view(m_Bytes).substr(c_BundleSignature.size())), ZIP_RDONLY)) {
    const zip_int64_t count = zip_get_num_entries(m_Zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) ListEntry(index);
  }

  std::string Read(size_t index) const override {
    const auto [zipIndex, size] = m_Places[index];
    // A byte more than it should hold: the library checks the entry's CRC on meeting its end.
    std::string bytes(size + 1, '\0');
    const std::lock_guard lock(m_Mutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Zip.get(), zipIndex, 0),
                                                                  &zip_fclose);
    if (!file) throw Error(zip_strerror(m_Zip.get()));
    const zip_int64_t length = zip_fread(file.get(), bytes.data(), bytes.size());
    if (std::cmp_not_equal(length, size) || zip_fread(file.get(), &bytes.back(), 1) != 0) {
      throw Error("the entry is damaged");
    }
    bytes.pop_back();
    return bytes;
  }

 private:
  struct Place {
    zip_uint64_t index;
    zip_uint64_t size;
  };

  void ListEntry(zip_uint64_t index) {
    zip_stat_t stat;
    if (zip_stat_index(m_Zip.get(), index, ZIP_FL_ENC_RAW, &stat) != 0)
      throw Error(zip_strerror(m_Zip.get()));
    if (std::string_view(stat.name).ends_with('/')) return;  // other tools list folders
    if (stat.size > c_MaxEntrySize || stat.comp_size > m_Bytes.size() ||
        stat.size > stat.comp_size * c_MaxDeflateRatio) {
      throw Error("{0} claims a size of {1} bytes", stat.name, stat.size);
    }
    Entry& entry = m_Entries.emplace_back(stat.name);
    const char* comment = zip_file_get_comment(m_Zip.get(), index, nullptr, ZIP_FL_ENC_RAW);
    if (comment && *comment) entry.references = Split(comment, c_ReferenceSeparator);
    m_Places.push_back({index, stat.size});
  }

  std::string m_Bytes;
  Zip m_Zip;
  std::vector<Place> m_Places;
  mutable std::mutex m_Mutex;
};

class LooseArchive final : public Archive {
 public:
  explicit LooseArchive(std::vector<fs::path> files) : m_Files(std::move(files)) {
    for (const fs::path& file : m_Files) m_Entries.push_back({file.filename()});
  }
  std::string Read(size_t index) const override { return ReadFile(m_Files[index]); }

 private:
  std::vector<fs::path> m_Files;
};

/// The library turns a time into the local calendar, so this is the same date in every time zone.
std::time_t FixedTime() {
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

std::string CommentOf(const Archive::Entry& entry) {
  std::string comment = Join(entry.references, {&c_ReferenceSeparator, 1});
  if (comment.size() > UINT16_MAX) comment.resize(comment.rfind(c_ReferenceSeparator, UINT16_MAX));
  return comment;
}

void AddEntry(zip_t* zip, const Archive::File& file) {
  if (file.bytes.size() > Archive::c_MaxEntrySize) throw Error("{0} is too large for a bundle", file.name);
  const ZipSource source = SourceOf(file.bytes);
  const zip_int64_t index = zip_file_add(zip, file.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index >= 0) zip_source_keep(source.get());
  const std::string comment = CommentOf(file);
  if (index < 0 || zip_file_set_mtime(zip, index, FixedTime(), 0) != 0 ||
      zip_file_set_comment(zip, index, comment.data(), static_cast<zip_uint16_t>(comment.size()),
                           ZIP_FL_ENC_UTF_8) != 0) {
    throw Error("{0}: {1}", file.name, zip_strerror(zip));
  }
}

std::string ContentOf(const ZipSource& source) {
  zip_stat_t stat;
  if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0) {
    throw Error(zip_error_strerror(zip_source_error(source.get())));
  }
  std::string bytes(stat.size, '\0');
  zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  return bytes;
}

}  // namespace

std::shared_ptr<const Archive> Archive::FromBundle(std::string bytes, uint32_t crc) {
  if (!bytes.starts_with(c_BundleSignature) || bytes == c_BundleSignature) throw Error("it is no bundle");
  if (const uint32_t actual = crc == 0 ? 0 : CrcOfBundle(bytes); actual != crc) {
    throw Error("its CRC is {0:X8}, not {1:X8}", actual, crc);
  }
  return std::make_shared<ZipArchive>(std::move(bytes));
}

std::shared_ptr<const Archive> Archive::FromFiles(std::vector<fs::path> files) {
  return std::make_shared<LooseArchive>(std::move(files));
}

std::string Archive::Write(std::span<const File> files) {
  if (files.empty()) throw Error("a bundle needs at least one file");
  const ZipSource target = SourceOf({});
  Zip zip = OpenZip(target, ZIP_TRUNCATE);
  for (const File& file : files) AddEntry(zip.get(), file);
  if (zip_close(zip.get()) != 0) throw Error(zip_strerror(zip.get()));
  std::ignore = zip.release();  // closing has freed it
  return std::string(c_BundleSignature) + ContentOf(target);
}

uint32_t Archive::CrcOfBundle(std::string_view bytes) {
  return Crc32(bytes.substr(std::min(bytes.size(), c_BundleSignature.size())));
}

std::vector<fs::path> ListContentFiles(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw Error("there is no folder {0}", folder);
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator each(folder), end; each != end; ++each) {
    if (each->path().filename().native().starts_with('.')) {
      each.disable_recursion_pending();
    } else if (each->is_regular_file()) {
      files.push_back(each->path());
    }
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace waystone
