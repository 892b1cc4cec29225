#pragma once

#include <string>
#include <utility>

#include "engine/base/byte_order_mark.h"
#include "engine/objects/asset.h"

namespace waystone {

/// A file as it stands: what ".txt", and every extension without an importer, loads as.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string bytes) : m_Bytes(std::move(bytes)) {}

  const std::string& bytes() const { return m_Bytes; }
  /// The bytes without a leading byte-order mark.
  std::string text() const { return std::string(WithoutByteOrderMark(m_Bytes)); }

 private:
  std::string m_Bytes;
};

}  // namespace waystone
