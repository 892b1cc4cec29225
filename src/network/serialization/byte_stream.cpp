/*
 * Holds the parts of the stream that are too large or too rare to be inline: growth, range checks,
 * the end of a view, and texts. Values are read through Consume and written through Produce, which
 * move the positions. Reads follow m_Data, which points to the storage or to viewed bytes. So code
 * that needs the storage calls Own first, and code that replaces or resizes it ends with Rebase,
 * or reads would go on in freed memory.
 */
#include "network/serialization/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace waystone {
namespace {

constexpr int c_WriteGrowth = 512;
/// Far above any message; it only keeps a script's mistake from exhausting the memory.
constexpr int64_t c_MaxCapacity = 256 << 20;

// For sizes from 0 and steps above 0: 600 in steps of 512 gives 1111 / 512 * 512 = 1024, while 0
// and 512 stay as they are.
int64_t RoundUp(int64_t size, int64_t step) { return (size + step - 1) / step * step; }

size_t CheckedCapacity(int64_t capacity) {
  if (capacity < 0 || capacity > c_MaxCapacity) throw Error("a stream cannot hold {0} bytes", capacity);
  return static_cast<size_t>(capacity);
}

void CheckRange(int64_t offset, int64_t size, const Bytes& bytes) {
  // Added in 64 bits, so that two large ints cannot wrap. An empty range right at the end passes.
  if (offset < 0 || size < 0 || offset + size > Count(bytes)) {
    throw Error("{0} bytes at {1} lie outside a buffer of {2}", size, offset, bytes.size());
  }
}

/// Most texts are, and this is quicker to tell than whether they are valid UTF-8: two words a step,
/// and the last ones overlapping those before them.
bool IsAscii(std::string_view text) {
  constexpr uint64_t c_HighBits = 0x8080'8080'8080'8080;
  constexpr size_t c_Word = sizeof c_HighBits;
  const size_t size = text.size();
  const auto word = [&](size_t at) {
    uint64_t bits = 0;
    std::memcpy(&bits, text.data() + at, c_Word);
    return bits;
  };
  if (size < c_Word) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  }
  if (size < 2 * c_Word) return ((word(0) | word(size - c_Word)) & c_HighBits) == 0;
  // The last 16 bytes come first, as the loop takes only whole steps: of 20 bytes this covers 4 to
  // 19 and the loop 0 to 15.
  uint64_t high = word(size - 2 * c_Word) | word(size - c_Word);
  for (size_t at = 0; at + 2 * c_Word <= size; at += 2 * c_Word) high |= word(at) | word(at + c_Word);
  return (high & c_HighBits) == 0;
}

}  // namespace

ByteStream::ByteStream(int capacity) : m_Buffer(CheckedCapacity(capacity)) { Rebase(); }

ByteStream::ByteStream(const ByteStream& other)
    : growthCell(other.growthCell),
      max_message_size(other.max_message_size),
      m_Buffer(other.buffer()),
      m_Readpos(other.m_Readpos),
      m_Writepos(other.m_Writepos),
      m_Repaired(other.m_Repaired) {
  Rebase();
}

ByteStream& ByteStream::operator=(const ByteStream& other) {
  if (this == &other) return *this;
  growthCell = other.growthCell;
  max_message_size = other.max_message_size;
  m_Buffer = other.buffer();
  m_Readpos = other.m_Readpos;
  m_Writepos = other.m_Writepos;
  m_Repaired = other.m_Repaired;
  Rebase();
  return *this;
}

void ByteStream::ThrowTooLarge(size_t viewed) const {
  throw Error("a view of {0} bytes is larger than a buffer of {1}", viewed, m_Buffer.size());
}

void ByteStream::OwnView() const {
  // Fits, because View refuses more bytes than the capacity. What lies behind them in the storage
  // stays.
  std::memcpy(m_Buffer.data(), m_Data, m_Readable);
  Rebase();
}

void ByteStream::ThrowOutside(int position) const {
  // Throws for every position that CheckedPosition rejects; the throw below keeps the promise not
  // to return.
  CheckRange(position, 0, m_Buffer);
  throw Error("the position {0} lies outside a buffer of {1}", position, m_Buffer.size());
}

const uint8_t* ByteStream::ConsumeOutside(int size) {
  if (m_Data != m_Buffer.data()) {
    // The retry measures against the whole storage and cannot come back here. Reading 4 bytes at 8
    // of a 10-byte view gives the last 2 viewed bytes and 2 from the storage behind them.
    OwnView();
    return Consume(size);
  }
  const int start = m_Readpos;
  // The position advances even when the read fails.
  m_Readpos = Saturate(int64_t{start} + std::max(size, 0));
  CheckRange(start, size, m_Buffer);
  return m_Buffer.data() + start;
}

uint8_t* ByteStream::Produce(int size) {
  Own();
  const int64_t missing = int64_t{size} - Space();
  // With a capacity of 5840 and the write position at 5838, 4 bytes lack 2, and the buffer grows
  // by 512 to 6352.
  if (missing > 0) Reallocate(Count(m_Buffer) + RoundUp(missing, c_WriteGrowth));
  return m_Buffer.data() + std::exchange(m_Writepos, m_Writepos + size);
}

void ByteStream::Reallocate(int64_t capacity) {
  Bytes grown(CheckedCapacity(capacity));
  std::copy_n(m_Buffer.begin(), m_Writepos, grown.begin());
  m_Buffer = std::move(grown);
  Rebase();
}

int ByteStream::WidthOfSize(uint8_t first) { return first == c_LongSizeMarker ? 1 + sizeof(int32_t) : 1; }

std::string_view ByteStream::ReadString() {
  const int size = ReadSize();
  // Consume runs first in the braces and throws on a negative size, before the cast could turn it
  // into a huge one.
  const std::string_view text = AsText({Consume(size), static_cast<size_t>(size)});
  return IsAscii(text) || IsValidUtf8(text) ? text : m_Repaired = ValidUtf8(text);
}

void ByteStream::WriteSize(int size) {
  WriteUint8(static_cast<uint8_t>(std::min<int>(size, c_LongSizeMarker)));
  // 254 takes one byte; 300 takes FF and then 2C 01 00 00.
  if (size >= c_LongSizeMarker) WriteInt32(size);
}

// A short text and its size take one step.
void ByteStream::WriteString(std::string_view text) {
  const int size = Saturate(text.size());
  if (size >= c_LongSizeMarker) {
    WriteSize(size);
    std::ranges::copy(text, Produce(size));
    return;
  }
  uint8_t* at = Produce(1 + size);
  *at = static_cast<uint8_t>(size);
  std::ranges::copy(text, at + 1);
}

void ByteStream::WriteBytes(const Bytes& bytes, int offset, int size) {
  CheckRange(offset, size, bytes);
  Own();
  if (size == 0) return;
  // Room is made beforehand, so that Produce does not reallocate below. The order in which
  // arguments are evaluated is open, and a pointer into this stream's own storage could otherwise
  // be stale.
  if (std::cmp_less(Space(), size)) Reallocate(Count(m_Buffer) + int64_t{2} * size);
  // `bytes` may be this stream's own storage.
  std::memmove(Produce(size), bytes.data() + offset, size);
}

std::span<const uint8_t> ByteStream::unread() const {
  Own();
  // Rejects a read position beyond the write position, which the setters allow and which would
  // make the length negative.
  CheckRange(m_Readpos, m_Writepos - m_Readpos, m_Buffer);
  return std::span(m_Buffer).subspan(m_Readpos, Length());
}

Bytes ByteStream::GetBuffer() const { return ToBytes(AsText(unread())); }

std::string ByteStream::ToString() const {
  Own();
  std::string text;
  for (int i = m_Readpos; i < m_Writepos; ++i) text += std::to_string(m_Buffer[i]) + ' ';
  return text;
}

void ByteStream::adjustSize(int size) {
  if (size < 0) return;
  if (growthCell <= 0) throw Error("growthCell must be above 0");
  // Cells are added to the full capacity, whatever room is free: 5840 and a size of 600 give 5840
  // + 1024 = 6864.
  const int64_t capacity = Count(m_Buffer) + RoundUp(size, growthCell);
  if (capacity > max_message_size) throw Error("序列化错误，数组过大 {0}", capacity);
  Own();
  // Unlike Reallocate, resize also keeps the bytes behind the write position.
  m_Buffer.resize(CheckedCapacity(capacity));
  Rebase();
}

}  // namespace waystone
