#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/checked.h"
#include "engine/base/text.h"

namespace waystone {

/// The growable buffer in which values travel to and from the game servers: little-endian, with
/// separate read and write positions. Main thread only.
///
/// Reads are checked against the capacity, not against the write position: beyond that they give
/// whatever the buffer holds.
///
/// A stream may read a frame where it lies, as if it held it (see View); the first use that needs
/// the storage itself copies it in, so that no caller can tell.
class ByteStream {
 public:
  /// The default capacity, and the one that Clear shrinks back to.
  static constexpr int BUFFER_MAX = 5840;
  /// The first byte of a size that takes 32 bits more.
  static constexpr uint8_t c_LongSizeMarker = 0xFF;

  explicit ByteStream(int capacity = BUFFER_MAX);
  ByteStream(const ByteStream& other);
  ByteStream& operator=(const ByteStream& other);
  ~ByteStream() = default;

  int readpos() const { return m_Readpos; }
  void set_readpos(int position) { m_Readpos = CheckedPosition(position); }
  int writepos() const { return m_Writepos; }
  void set_writepos(int position) { m_Writepos = CheckedPosition(position); }
  /// The whole storage; its size is the capacity.
  const Bytes& buffer() const {
    Own();
    return m_Buffer;
  }
  std::span<uint8_t> storage() {
    Own();
    return m_Buffer;
  }
  /// Reads `bytes`, which stand for positions 0 on, in place of the storage until Clear or EndView.
  /// They stay as they are meanwhile, and are no more than the capacity.
  void View(std::span<const uint8_t> bytes) {
    if (std::cmp_greater(bytes.size(), m_Buffer.size())) ThrowTooLarge(bytes.size());
    m_Data = bytes.data();
    m_Readable = std::ssize(bytes);
  }
  /// Stops reading the viewed bytes, keeping the positions. The storage holds what it held before.
  void EndView() { Rebase(); }
  /// The byte at a position, which lies inside the capacity.
  uint8_t At(int position) const {
    if (position >= 0 && position < m_Readable) return m_Data[position];
    Own();
    return m_Buffer.at(position);
  }

  int8_t ReadInt8() { return Read<int8_t>(); }
  uint8_t ReadUint8() { return Read<uint8_t>(); }
  int16_t ReadInt16() { return Read<int16_t>(); }
  uint16_t ReadUint16() { return Read<uint16_t>(); }
  int32_t ReadInt32() { return Read<int32_t>(); }
  uint32_t ReadUint32() { return Read<uint32_t>(); }
  int64_t ReadInt64() { return Read<int64_t>(); }
  uint64_t ReadUint64() { return Read<uint64_t>(); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  int ReadSize() {
    const uint8_t first = ReadUint8();
    return first == c_LongSizeMarker ? ReadInt32() : first;
  }
  /// How many bytes a size takes that begins with `first`.
  static int WidthOfSize(uint8_t first);
  /// Good until the stream is next used.
  std::string_view ReadString();

  void WriteInt8(int8_t value) { Write(value); }
  void WriteUint8(uint8_t value) { Write(value); }
  void WriteInt16(int16_t value) { Write(value); }
  void WriteUint16(uint16_t value) { Write(value); }
  void WriteInt32(int32_t value) { Write(value); }
  void WriteUint32(uint32_t value) { Write(value); }
  void WriteInt64(int64_t value) { Write(value); }
  void WriteUint64(uint64_t value) { Write(value); }
  void WriteFloat(float value) { Write(value); }
  void WriteDouble(double value) { Write(value); }
  /// One byte below 255, else 0xFF and 32 bits.
  void WriteSize(int size);
  void WriteString(std::string_view text);
  void WriteBytes(const Bytes& bytes, int offset, int size);
  /// Bytes that lie outside this stream.
  void WriteBytes(std::span<const uint8_t> bytes) {
    if (!bytes.empty()) std::memcpy(Produce(Saturate(bytes.size())), bytes.data(), bytes.size());
  }
  /// Advances the write position over `size` bytes and returns where they go, for a caller that
  /// fills them at once.
  uint8_t* WriteSpace(int size) { return Produce(size); }
  /// From the other stream's storage; its positions play no part.
  void WriteBytes(const ByteStream& stream, int offset, int size) {
    WriteBytes(stream.buffer(), offset, size);
  }

  int capacity() const { return Saturate(m_Buffer.size()); }
  uint32_t Space() const { return static_cast<uint32_t>(Count(m_Buffer) - m_Writepos); }
  uint32_t Length() const { return static_cast<uint32_t>(m_Writepos - m_Readpos); }
  void Clear() {
    Rebase();
    m_Readpos = m_Writepos = 0;
    if (Count(m_Buffer) > BUFFER_MAX) Reallocate(BUFFER_MAX);
  }
  std::span<const uint8_t> unread() const;
  /// A copy of the unread bytes.
  Bytes GetBuffer() const;
  /// The unread bytes in decimal, a blank behind each.
  std::string ToString() const;
  /// Grows by enough cells for a frame body of `size` bytes. Throws above `max_message_size`.
  void adjustSize(int size);

  int growthCell = 512;
  int max_message_size = 1048576;

 private:
  static_assert(std::endian::native == std::endian::little);

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Consume(sizeof value), sizeof value);
    return value;
  }
  template <class T>
  void Write(T value) {
    std::memcpy(Produce(sizeof value), &value, sizeof value);
  }

  /// Advances the read position over `size` bytes and returns where they lie.
  const uint8_t* Consume(int size) {
    const int start = m_Readpos;
    if (size < 0 || start < 0 || int64_t{start} + size > m_Readable) return ConsumeOutside(size);
    m_Readpos = start + size;
    return m_Data + start;
  }
  /// Consume for bytes that do not all lie in what is read: beyond a view it copies that in and
  /// reads on, beyond the storage it throws.
  [[gnu::noinline]] const uint8_t* ConsumeOutside(int size);
  /// Ends a view, copying the viewed bytes into the storage.
  void Own() const {
    if (m_Data != m_Buffer.data()) OwnView();
  }
  [[gnu::noinline]] void OwnView() const;
  /// Reads from the storage again.
  void Rebase() const {
    m_Data = m_Buffer.data();
    m_Readable = Count(m_Buffer);
  }
  /// Makes room for `size` bytes, advances the write position and returns where they go.
  uint8_t* Produce(int size);
  /// Keeps only what lies before the write position.
  void Reallocate(int64_t capacity);
  int CheckedPosition(int position) const {
    if (position < 0 || position > std::ssize(m_Buffer)) ThrowOutside(position);
    return position;
  }
  [[noreturn, gnu::noinline]] void ThrowOutside(int position) const;
  [[noreturn, gnu::noinline]] void ThrowTooLarge(size_t viewed) const;

  // Mutable for Own, which changes where the bytes lie but not what they are.
  mutable Bytes m_Buffer;
  /// What reads take: the storage, or the viewed bytes.
  mutable const uint8_t* m_Data = nullptr;
  mutable int64_t m_Readable = 0;
  int m_Readpos = 0;
  int m_Writepos = 0;
  /// The last text read that was not valid UTF-8, with its bad bytes replaced.
  std::string m_Repaired;
};

}  // namespace waystone
