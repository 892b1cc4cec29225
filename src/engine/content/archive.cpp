#include "engine/content/archive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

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

// The records of the ZIP format that reading an entry straight from the bytes needs.
constexpr uint32_t c_EndOfDirectory = 0x06054b50, c_DirectoryEntry = 0x02014b50, c_LocalHeader = 0x04034b50;
constexpr size_t c_EndOfDirectorySize = 22, c_DirectoryEntrySize = 46, c_LocalHeaderSize = 30;
constexpr size_t c_MaxArchiveComment = UINT16_MAX;
constexpr uint16_t c_Stored = 0, c_Deflated = 8, c_Encrypted = 1;

/// Little-endian, a byte at a time: the records are not aligned.
uint32_t LittleEndianAt(std::string_view bytes, size_t offset, size_t length) {
  uint32_t value = 0;
  for (size_t byte = length; byte-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + byte]);
  return value;
}

/// What the central directory says of an entry.
struct Listed {
  std::string_view name;
  /// Its own comment, and its record's extra fields.
  std::string_view comment, extra;
  uint16_t flags, method, disk;
  uint32_t crc, storedSize, size, localHeader;
};

/// Where the end-of-directory record lies, searching back from the end; none when there is none.
std::optional<size_t> EndOfDirectoryOf(std::string_view zip) {
  if (zip.size() < c_EndOfDirectorySize) return std::nullopt;
  const size_t earliest = zip.size() - std::min(zip.size(), c_EndOfDirectorySize + c_MaxArchiveComment);
  size_t end = zip.size() - c_EndOfDirectorySize;
  while (LittleEndianAt(zip, end, 4) != c_EndOfDirectory) {
    if (end == earliest) return std::nullopt;
    --end;
  }
  return end;
}

/// The central directory, entry by entry, as the library numbers them; empty when it is not the
/// plain kind that can be walked here (the library reads the rest).
std::vector<Listed> ListDirectory(std::string_view zip, size_t end) {
  const uint32_t count = LittleEndianAt(zip, end + 10, 2), offset = LittleEndianAt(zip, end + 16, 4);
  std::vector<Listed> listed;
  listed.reserve(std::min<size_t>(count, (end - std::min<size_t>(end, offset)) / c_DirectoryEntrySize));
  for (size_t at = offset; listed.size() < count;) {
    if (at > end || end - at < c_DirectoryEntrySize || LittleEndianAt(zip, at, 4) != c_DirectoryEntry)
      return {};
    const size_t nameLength = LittleEndianAt(zip, at + 28, 2), extraLength = LittleEndianAt(zip, at + 30, 2);
    const size_t commentLength = LittleEndianAt(zip, at + 32, 2);
    const size_t next = at + c_DirectoryEntrySize + nameLength + extraLength + commentLength;
    if (next > end) return {};
    const size_t name = at + c_DirectoryEntrySize;
    listed.push_back({.name = zip.substr(name, nameLength),
                      .comment = zip.substr(name + nameLength + extraLength, commentLength),
                      .extra = zip.substr(name + nameLength, extraLength),
                      .flags = static_cast<uint16_t>(LittleEndianAt(zip, at + 8, 2)),
                      .method = static_cast<uint16_t>(LittleEndianAt(zip, at + 10, 2)),
                      .disk = static_cast<uint16_t>(LittleEndianAt(zip, at + 34, 2)),
                      .crc = LittleEndianAt(zip, at + 16, 4),
                      .storedSize = LittleEndianAt(zip, at + 20, 4),
                      .size = LittleEndianAt(zip, at + 24, 4),
                      .localHeader = LittleEndianAt(zip, at + 42, 4)});
    at = next;
  }
  return listed;
}

std::vector<Listed> ListDirectory(std::string_view zip) {
  const std::optional<size_t> end = EndOfDirectoryOf(zip);
  return end ? ListDirectory(zip, *end) : std::vector<Listed>();
}

/// Where the stored bytes of an entry begin, when its local header agrees with the directory and they
/// lie inside the archive.
std::optional<size_t> StoredBytesOf(std::string_view zip, const Listed& entry) {
  const size_t header = entry.localHeader;
  if (header > zip.size() || zip.size() - header < c_LocalHeaderSize ||
      LittleEndianAt(zip, header, 4) != c_LocalHeader || LittleEndianAt(zip, header + 8, 2) != entry.method) {
    return std::nullopt;
  }
  const size_t start =
      header + c_LocalHeaderSize + LittleEndianAt(zip, header + 26, 2) + LittleEndianAt(zip, header + 28, 2);
  if (start > zip.size() || zip.size() - start < entry.storedSize) return std::nullopt;
  return start;
}

constexpr uint32_t c_Zip64Locator = 0x07064b50;
constexpr size_t c_Zip64LocatorSize = 20;
constexpr uint32_t c_Unknown32 = UINT32_MAX;
/// Extra fields by which the library lists other sizes, a name or a comment than the record's own.
constexpr uint16_t c_Zip64Extra = 0x0001, c_UnicodeNameExtra = 0x7075, c_UnicodeCommentExtra = 0x6375;
/// Encrypted, strongly encrypted, or with an encrypted directory.
constexpr uint16_t c_AnyEncryption = 0x2041;
constexpr uint16_t c_NamedInUtf8 = 0x800;
/// Farther back than the library looks for the end record: its longest comment, the record and the
/// 64-bit locator before it.
constexpr size_t c_EndSearch = c_MaxArchiveComment + c_EndOfDirectorySize + c_Zip64LocatorSize + 16;

/// Whether the extra fields are whole records end to end, none of them one that changes the listing.
bool IsPlainExtra(std::string_view extra) {
  for (size_t at = 0; at < extra.size();) {
    if (extra.size() - at < 4) return false;
    const uint32_t id = LittleEndianAt(extra, at, 2);
    if (id == c_Zip64Extra || id == c_UnicodeNameExtra || id == c_UnicodeCommentExtra) return false;
    at += 4 + LittleEndianAt(extra, at + 2, 2);
    if (at > extra.size()) return false;
  }
  return true;
}

/// Where the stored bytes of an entry begin, when it is of the plain kind that is read here without
/// the library; nothing for any other.
std::optional<size_t> PlainStoredBytesOf(std::string_view zip, const Listed& entry) {
  const auto isAscii = [](std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<uint8_t>(c) < 0x80; });
  };
  const bool isPlain =
      (entry.flags & c_AnyEncryption) == 0 && entry.disk == 0 &&
      (entry.method == c_Deflated || (entry.method == c_Stored && entry.storedSize == entry.size)) &&
      entry.size != c_Unknown32 && entry.storedSize != c_Unknown32 && entry.localHeader != c_Unknown32 &&
      entry.size <= Archive::c_MaxEntrySize && entry.storedSize <= zip.size() &&
      entry.size <= uint64_t{entry.storedSize} * c_MaxDeflateRatio &&
      entry.name.find('\0') == std::string_view::npos && entry.comment.find('\0') == std::string_view::npos &&
      ((entry.flags & c_NamedInUtf8) == 0 || (isAscii(entry.name) && isAscii(entry.comment))) &&
      IsPlainExtra(entry.extra);
  return isPlain ? StoredBytesOf(zip, entry) : std::nullopt;
}

/// An entry of a plain directory, and where its stored bytes begin.
struct PlainListed {
  Listed listed;
  size_t storedAt;
};

/// The directory, read without the library, of an archive of the plainest kind, which the library can
/// only read one way: one end record, which ends the bytes and is the only one where the library looks,
/// one disk, no 64-bit records, a directory that fills exactly the room before the end record, and
/// entries that are plainly stored or deflated where their local headers say. Nothing for any other,
/// which the library then reads, or refuses, as it does.
std::optional<std::vector<PlainListed>> ListPlainDirectory(std::string_view zip) {
  const std::optional<size_t> found = EndOfDirectoryOf(zip);
  if (!found) return std::nullopt;
  const size_t end = *found;
  const size_t searched = zip.size() - std::min(zip.size(), c_EndSearch);
  const bool isOnlyEnd =
      zip.substr(searched, end - searched + 3).find(std::string_view("PK\5\6", 4)) == std::string_view::npos;
  const uint32_t onDisk = LittleEndianAt(zip, end + 8, 2), count = LittleEndianAt(zip, end + 10, 2);
  const uint32_t size = LittleEndianAt(zip, end + 12, 4), offset = LittleEndianAt(zip, end + 16, 4);
  const bool hasLocator =
      end >= c_Zip64LocatorSize && LittleEndianAt(zip, end - c_Zip64LocatorSize, 4) == c_Zip64Locator;
  if (!isOnlyEnd || hasLocator ||
      end + c_EndOfDirectorySize + LittleEndianAt(zip, end + 20, 2) != zip.size() ||
      LittleEndianAt(zip, end + 4, 4) != 0 || onDisk != count || count == UINT16_MAX || size == c_Unknown32 ||
      offset == c_Unknown32 || uint64_t{offset} + size != end) {
    return std::nullopt;
  }
  std::vector<Listed> listed = ListDirectory(zip, end);
  if (listed.size() != count) return std::nullopt;
  std::vector<PlainListed> plain;
  plain.reserve(listed.size());
  size_t filled = 0;
  for (const Listed& entry : listed) {
    const std::optional<size_t> storedAt = PlainStoredBytesOf(zip, entry);
    if (!storedAt) return std::nullopt;
    plain.push_back({.listed = entry, .storedAt = *storedAt});
    filled += c_DirectoryEntrySize + entry.name.size() + entry.extra.size() + entry.comment.size();
  }
  if (filled != size) return std::nullopt;
  return plain;
}

/// A raw inflate stream, kept by each thread that reads, so that an entry costs no set-up.
class Inflater {
 public:
  Inflater() {
    if (inflateInit2(&m_Stream, -MAX_WBITS) != Z_OK) throw Error("out of memory");
  }
  Inflater(const Inflater&) = delete;
  ~Inflater() { inflateEnd(&m_Stream); }

  /// The entry that `stored` inflates to, when it is exactly `size` bytes.
  std::optional<std::string> Inflate(std::string_view stored, size_t size) {
    if (size > c_MaxScratch - c_FastRoom) {
      std::string bytes(size, '\0');
      if (!Inflate(stored, bytes, 0)) return std::nullopt;
      return bytes;
    }
    // Inflated into room to spare, every code takes the library's fast path, where an entry of its own
    // size would go the slow way through its last few hundred bytes.
    if (m_Scratch.empty()) m_Scratch.resize(c_MaxScratch);
    if (!Inflate(stored, std::span(m_Scratch).first(size + c_FastRoom), c_FastRoom)) return std::nullopt;
    return std::string(m_Scratch.data(), size);
  }

  static Inflater& OfThisThread() {
    thread_local Inflater inflater;
    return inflater;
  }

 private:
  /// The room the library's fast path needs left over: its longest match.
  static constexpr size_t c_FastRoom = 258;
  static constexpr size_t c_MaxScratch = size_t{64} << 10;

  /// Whether `stored` ends exactly `room` bytes short of filling `out`.
  bool Inflate(std::string_view stored, std::span<char> out, size_t room) {
    if (inflateReset(&m_Stream) != Z_OK) return false;
    m_Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.data()));
    m_Stream.avail_in = static_cast<uInt>(stored.size());
    m_Stream.next_out = reinterpret_cast<Bytef*>(out.data());
    m_Stream.avail_out = static_cast<uInt>(out.size());
    return inflate(&m_Stream, Z_FINISH) == Z_STREAM_END && m_Stream.avail_out == room;
  }

  z_stream m_Stream{};
  std::vector<char> m_Scratch;
};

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
  explicit ZipArchive(std::string bytes) : m_Bytes(std::move(bytes)) {
    if (const std::optional<std::vector<PlainListed>> plain = ListPlainDirectory(ZipBytes())) {
      for (size_t index = 0; index < plain->size(); ++index) ListPlainEntry(index, (*plain)[index]);
      return;
    }
    OpenLibrary();
    const zip_int64_t count = zip_get_num_entries(m_Zip.get(), 0);
    const std::vector<Listed> directory = ListDirectory(ZipBytes());
    for (zip_int64_t index = 0; index < count; ++index)
      ListEntry(index, std::cmp_equal(directory.size(), count) ? &directory[index] : nullptr);
  }

  std::string Read(size_t index) const override {
    const Place& place = m_Places[index];
    if (place.storedAt) {
      if (std::optional<std::string> bytes = ReadStored(place)) return std::move(*bytes);
    }
    // The library has the last word, on a damaged entry too.
    return ReadThroughLibrary(place);
  }

 private:
  struct Place {
    zip_uint64_t index;
    zip_uint64_t size;
    /// Where its stored bytes lie in the archive, when they can be read from there without the
    /// library: stored or deflated, not encrypted, and in agreement with what the library lists.
    std::optional<size_t> storedAt;
    size_t storedSize = 0;
    uint32_t crc = 0;
    bool deflated = false;
  };

  std::string_view ZipBytes() const { return std::string_view(m_Bytes).substr(c_BundleSignature.size()); }

  /// Nothing when they do not give exactly the entry. Needs no lock: the bytes do not change, and each
  /// thread inflates with a stream of its own.
  std::optional<std::string> ReadStored(const Place& place) const {
    const std::string_view stored = ZipBytes().substr(*place.storedAt, place.storedSize);
    std::optional<std::string> bytes =
        place.deflated ? Inflater::OfThisThread().Inflate(stored, place.size) : std::string(stored);
    if (!bytes || Crc32(*bytes) != place.crc) return std::nullopt;
    return bytes;
  }

  // A plain archive opens the library only for an entry that does not read as it should.
  void OpenLibrary() const {
    if (!m_Zip) m_Zip = OpenZip(SourceOf(ZipBytes()), ZIP_RDONLY);
  }

  std::string ReadThroughLibrary(const Place& place) const {
    // A byte more than it should hold: the library checks the entry's CRC on meeting its end.
    std::string bytes(place.size + 1, '\0');
    const std::lock_guard lock(m_Mutex);
    OpenLibrary();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_Zip.get(), place.index, 0), &zip_fclose);
    if (!file) throw Error(zip_strerror(m_Zip.get()));
    const zip_int64_t length = zip_fread(file.get(), bytes.data(), bytes.size());
    if (std::cmp_not_equal(length, place.size) || zip_fread(file.get(), &bytes.back(), 1) != 0) {
      throw Error("the entry is damaged");
    }
    bytes.pop_back();
    return bytes;
  }

  void ListEntry(zip_uint64_t index, const Listed* listed) {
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
    m_Places.push_back(PlaceOf(index, stat, listed));
  }

  void ListPlainEntry(size_t index, const PlainListed& plain) {
    const Listed& listed = plain.listed;
    if (listed.name.ends_with('/')) return;
    Entry& entry = m_Entries.emplace_back(std::string(listed.name));
    if (!listed.comment.empty()) entry.references = Split(listed.comment, c_ReferenceSeparator);
    m_Places.push_back({.index = index,
                        .size = listed.size,
                        .storedAt = plain.storedAt,
                        .storedSize = listed.storedSize,
                        .crc = listed.crc,
                        .deflated = listed.method == c_Deflated});
  }

  Place PlaceOf(zip_uint64_t index, const zip_stat_t& stat, const Listed* listed) const {
    Place place{.index = index, .size = stat.size};
    const bool agrees =
        listed && (stat.valid & ZIP_STAT_CRC) != 0 && listed->name == stat.name &&
        listed->size == stat.size && listed->storedSize == stat.comp_size && listed->crc == stat.crc &&
        (listed->flags & c_Encrypted) == 0 &&
        (listed->method == c_Deflated || (listed->method == c_Stored && listed->storedSize == listed->size));
    if (!agrees) return place;
    place.storedAt = StoredBytesOf(ZipBytes(), *listed);
    place.storedSize = listed->storedSize;
    place.crc = listed->crc;
    place.deflated = listed->method == c_Deflated;
    return place;
  }

  std::string m_Bytes;
  /// Opened under the lock, and then only read.
  mutable Zip m_Zip{nullptr, &zip_discard};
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
