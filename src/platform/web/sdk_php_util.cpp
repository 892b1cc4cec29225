/*
 * Finds this device's IPv4 address and converts text to and from Base64 in a given character set,
 * with no shared state; a failure gives back the empty text or the input.
 */
#include "platform/web/sdk_php_util.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <array>
#include <climits>

#include "platform/web/web_text.h"

namespace waystone {

std::string SdkPhpUtil::GetAddressIP() {
  // Zeroed and one longer than the length passed to gethostname, so a name that fills it still
  // ends in a zero.
  std::array<char, HOST_NAME_MAX + 1> host{};
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (gethostname(host.data(), HOST_NAME_MAX) != 0 || getaddrinfo(host.data(), nullptr, &wanted, &found) != 0)
    return "";
  std::array<char, INET_ADDRSTRLEN> text{};
  for (const addrinfo* each = found; each; each = each->ai_next) {
    // Each pass overwrites the text, so the last address in the list wins.
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(each->ai_addr)->sin_addr, text.data(),
              text.size());
  }
  freeaddrinfo(found);
  return text.data();
}

std::string SdkPhpUtil::PickIPAddress(const std::string& text) {
  const std::string line = text.substr(0, text.size() - text.ends_with('\n'));
  in_addr address{};
  return inet_pton(AF_INET, line.c_str(), &address) == 1 ? line : text;
}

std::string SdkPhpUtil::EncodeBase64(const std::string& codeType, const std::string& code) {
  // The character set is applied before Base64, and DecodeBase64 undoes the two steps in reverse.
  const std::optional<std::string> bytes = ConvertCharset(code, "UTF-8", codeType);
  return bytes ? ToBase64(*bytes) : code;
}

std::string SdkPhpUtil::DecodeBase64(const std::string& codeType, const std::string& code) {
  const std::optional<std::string> bytes = FromBase64(code);
  return bytes ? ConvertCharset(*bytes, codeType, "UTF-8").value_or(code) : code;
}

}  // namespace waystone
