/*
 * Computes MD5 through OpenSSL and CRC-32 through zlib. An Md5 holds one digest context from its
 * constructor through its Add calls to a single Finish, and Of and OfFile run that sequence for a
 * text or a file.
 */
#include "engine/base/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <fstream>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {

struct Md5::State {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Md5::Md5() : m_State(std::make_unique<State>()) {
  if (EVP_DigestInit(m_State->context.get(), EVP_md5()) != 1) throw Error("MD5 is not available");
}

// Defined here because destroying the unique_ptr needs the complete State.
Md5::~Md5() = default;

void Md5::Add(std::string_view data) { EVP_DigestUpdate(m_State->context.get(), data.data(), data.size()); }

std::string Md5::Finish() {
  std::array<uint8_t, 16> digest{};
  EVP_DigestFinal_ex(m_State->context.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Md5::Of(std::string_view data) {
  Md5 md5;
  md5.Add(data);
  return md5.Finish();
}

std::string Md5::OfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  Md5 md5;
  std::array<char, 65536> block;
  // The last, short read ends the loop, but its bytes are still added, as gcount tells how many
  // came. A file that did not open skips the loop without reaching its end, and so throws below.
  while (file) {
    file.read(block.data(), block.size());
    md5.Add({block.data(), static_cast<size_t>(file.gcount())});
  }
  if (!file.eof()) throw Error("cannot read {0}", path);
  return md5.Finish();
}

uint32_t Crc32(std::string_view data) {
  return static_cast<uint32_t>(crc32_z(0, AsBytes(data).data(), data.size()));
}

}  // namespace waystone
