#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace waystone {

/// How a file of the list reaches the player.
struct Delivery {
  /// The installed package carries it; otherwise it is downloaded.
  bool builtIn = true;
  /// It must be there before the game starts.
  bool launch = false;
  int8_t tag = -1;
  int8_t priority = -1;
};

/// The optional "pack.json" of a content folder.
struct PackSettings {
  static constexpr std::string_view c_FileName = "pack.json";

  struct Rule {
    std::string prefix;
    Delivery delivery;
  };

  /// Throws when the file is there and malformed.
  static PackSettings Read(const std::filesystem::path& source);
  /// By the rule with the longest prefix of the name.
  Delivery DeliveryOf(std::string_view bundleName) const;

  std::string codeVersion = "1";
  std::string artVersion = "1";
  std::string buildDate;
  std::vector<Rule> rules;
  /// Prefixes of the names of the modules that travel in the bundle inside the code bundle.
  std::vector<std::string> tempcode;
};

}  // namespace waystone
