#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace waystone {

/// MD5 of data that arrives in pieces. Digests are 32 lower-case hexadecimal digits.
class Md5 {
 public:
  Md5();
  ~Md5();

  void Add(std::string_view data);
  /// Ends the digest; nothing may be added afterwards.
  std::string Finish();

  static std::string Of(std::string_view data);
  /// Reads the file in blocks. Throws when it cannot be read.
  static std::string OfFile(const std::filesystem::path& path);

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

uint32_t Crc32(std::string_view data);

}  // namespace waystone
