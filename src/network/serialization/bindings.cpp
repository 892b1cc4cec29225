/*
 * Makes ByteStream available to the scripts as Network.ByteStream, so that they can write and read
 * messages with the same methods as the C++ code. View, storage and WriteSpace are not bound: they
 * deal in raw memory whose lifetime the caller has to watch.
 */
#include "engine/reflect/describe.h"
#include "network/serialization/byte_stream.h"

namespace waystone {

// The quoted names are what scripts use, so a C++ member can be renamed without touching them as
// long as its string stays.
BINDINGS(Serialization) {
  // The positions go through setters that throw outside 0 to the capacity, while growthCell and
  // max_message_size are plain fields that count only once adjustSize reads them. WriteBytes is
  // overloaded, so Taking names the parameter list of each version that is bound; the one for
  // spans is left out.
  registry.Class<ByteStream>("Network.ByteStream")
      .Constructor<int>(Defaults(ByteStream::BUFFER_MAX))
      .StaticField("BUFFER_MAX", &ByteStream::BUFFER_MAX)
      .Field("growthCell", &ByteStream::growthCell)
      .Field("max_message_size", &ByteStream::max_message_size)
      .Property("readpos", &ByteStream::readpos, &ByteStream::set_readpos)
      .Property("writepos", &ByteStream::writepos, &ByteStream::set_writepos)
      .Property("buffer", &ByteStream::buffer)
      .Method("ReadInt8", &ByteStream::ReadInt8)
      .Method("ReadUint8", &ByteStream::ReadUint8)
      .Method("ReadInt16", &ByteStream::ReadInt16)
      .Method("ReadUint16", &ByteStream::ReadUint16)
      .Method("ReadInt32", &ByteStream::ReadInt32)
      .Method("ReadUint32", &ByteStream::ReadUint32)
      .Method("ReadInt64", &ByteStream::ReadInt64)
      .Method("ReadUint64", &ByteStream::ReadUint64)
      .Method("ReadFloat", &ByteStream::ReadFloat)
      .Method("ReadDouble", &ByteStream::ReadDouble)
      .Method("ReadSize", &ByteStream::ReadSize)
      .Method("ReadString", &ByteStream::ReadString)
      .Method("WriteInt8", &ByteStream::WriteInt8)
      .Method("WriteUint8", &ByteStream::WriteUint8)
      .Method("WriteInt16", &ByteStream::WriteInt16)
      .Method("WriteUint16", &ByteStream::WriteUint16)
      .Method("WriteInt32", &ByteStream::WriteInt32)
      .Method("WriteUint32", &ByteStream::WriteUint32)
      .Method("WriteInt64", &ByteStream::WriteInt64)
      .Method("WriteUint64", &ByteStream::WriteUint64)
      .Method("WriteFloat", &ByteStream::WriteFloat)
      .Method("WriteDouble", &ByteStream::WriteDouble)
      .Method("WriteSize", &ByteStream::WriteSize)
      .Method("WriteString", &ByteStream::WriteString)
      .Method("WriteBytes", Taking<const Bytes&, int, int>(&ByteStream::WriteBytes))
      .Method("WriteBytes", Taking<const ByteStream&, int, int>(&ByteStream::WriteBytes))
      .Method("Space", &ByteStream::Space)
      .Method("Length", &ByteStream::Length)
      .Method("Clear", &ByteStream::Clear)
      .Method("GetBuffer", &ByteStream::GetBuffer)
      .Method("ToString", &ByteStream::ToString)
      .Method("adjustSize", &ByteStream::adjustSize);
}

}  // namespace waystone
