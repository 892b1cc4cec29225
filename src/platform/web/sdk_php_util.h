#pragma once

#include <string>

namespace waystone {

/// Small network helpers for the scripts.
class SdkPhpUtil {
 public:
  /// The last IPv4 address that this device's name resolves to, or the empty text. Blocks.
  static std::string GetAddressIP();
  /// The address that the text is, without a closing line feed; any other text unchanged.
  static std::string PickIPAddress(const std::string& text);

  // `codeType` names a character set, such as "utf-8" or "gbk". On any failure `code` comes back.
  static std::string EncodeBase64(const std::string& codeType, const std::string& code);
  static std::string DecodeBase64(const std::string& codeType, const std::string& code);
};

}  // namespace waystone
