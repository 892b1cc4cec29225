/*
 * Computes MD5 digests of files, text and byte arrays through one digest class. Bytes are viewed
 * as text and hashed like it, while a failure to read a file is rethrown as the engine's Error.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {

/// MD5 digests as 32 lower-case hexadecimal digits. Any thread.
class MD5Utility {
 public:
  static std::string FileMd5(const std::filesystem::path& file) {
    try {
      return Md5::OfFile(file);
    } catch (const std::exception& cause) {
      throw Error("md5file() fail, error:{0}", cause.what());
    }
  }
  static std::string StringMd5(std::string_view source) { return Md5::Of(source); }
  static std::string ByteMd5(const Bytes& bt) { return Md5::Of(AsText(bt)); }
};

}  // namespace waystone
